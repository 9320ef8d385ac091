/*
 * Plays synthesized clips through an AudioSource and checks the outcome by whether the source
 * still plays, or by measuring what a back end recorded to a file. A test picks its back end with
 * UseBackEnd() before it creates the AudioDevice, since the settings reach the device through a
 * configuration file and the environment. Where the sound itself matters, the device must be gone
 * before Heard() reads the recording and splits it into tones.
 */
#include <chrono>
#include <cstring>
#include <thread>

#include "content/sound/Studio.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSource.h"
#include "support/TempFolder.h"
#include "support/WorldTest.h"

namespace gf {
namespace {

constexpr int kRate = content::Wave::kRate;

AudioClipPtr MakeClip(const char* recipe) {
    const content::Studio studio;
    return std::make_shared<AudioClip>("clip", studio.EncodeOgg(studio.Synthesize(recipe)));
}

class Audio : public WorldTest {
protected:
    /// The device reads its settings once in a process.
    void UseBackEnd(const std::string& name) {
        // Heard() relies on this format: one channel of 16-bit samples at kRate, so that an index
        // divided by kRate is a time in seconds.
        WriteFileSafely(folder_ / "audio.conf", "drivers=" + name + "\nchannels=mono\nsample-type=int16\nfrequency=" +
                                                    std::to_string(kRate) + "\n[wave]\nfile=" + WaveFile().string());
        setenv("ALSOFT_CONF", (folder_ / "audio.conf").c_str(), 1);
        // OpenAL Soft lets this variable override the drivers named in the file.
        unsetenv("ALSOFT_DRIVERS");
    }

    // Sleeps between frames because an open device plays by the real clock. 1.5 seconds make 90
    // frames of at least 16,666 microseconds each.
    static void RunInRealTime(float seconds) {
        for (int frame = 0; frame < seconds * 60; ++frame) {
            RunFrames();
            std::this_thread::sleep_for(std::chrono::microseconds(1000000 / 60));
        }
    }

    struct Tone {
        float seconds, hertz;
        int peak;
    };

    /// The stretches of sound in the recording. A hundredth of a second of silence ends one.
    std::vector<Tone> Heard() const {
        const std::string file = ReadFile(WaveFile()).value_or("");
        // In a WAV file the samples follow the tag "data" and a four-byte length, 8 bytes in all.
        const size_t start = file.find("data") + 8;
        std::vector<int16_t> samples((file.size() - start) / 2);
        std::memcpy(samples.data(), file.data() + start, samples.size() * 2);

        std::vector<Tone> tones;
        for (size_t i = 0; i < samples.size(); ++i) {
            int peak = 0, crossings = 0;
            const size_t first = i;
            size_t last = i;
            if (std::abs(samples[i]) < kFaint) continue;
            // The limit moves along with `last`, so the faint samples where a wave passes through
            // zero don't end the tone.
            for (; i < samples.size() && i < last + kRate / 100; ++i) {
                if (std::abs(samples[i]) < kFaint) continue;
                // Compared with the last loud sample, not the one before, as faint ones in between
                // are skipped.
                if ((samples[i] < 0) != (samples[last] < 0)) ++crossings;
                peak = std::max(peak, std::abs(samples[i]));
                last = i;
            }
            const float seconds = static_cast<float>(last - first) / kRate;
            // A wave crosses zero twice a cycle: about 160 crossings in 0.2 seconds give 160 / 2 /
            // 0.2 = 400 hertz.
            tones.push_back({seconds, crossings / 2.f / seconds, peak});
        }
        return tones;
    }

    const Ref<AudioSource> source = Object::Create("source")->Add<AudioSource>();

private:
    static constexpr int kFaint = 500;

    Path WaveFile() const { return folder_ / "heard.wav"; }

    const TempFolder folder_;
};

TEST_F(Audio, WithoutASoundCardPlayingFollowsTheClock) {
    UseBackEnd("none");
    const AudioDevice device;
    EXPECT_FALSE(AudioDevice::IsOpen());

    source->clip = MakeClip("synth 1 sin 440");
    // At double pitch the clip of one second lasts half of one, so it still plays at 0.45 seconds
    // and has ended at 0.55.
    source->SetPitch(2);
    source->PlayOneShot(source->clip);
    RunSeconds(0.45f);
    EXPECT_TRUE(source->IsPlaying());
    RunSeconds(0.1f);
    EXPECT_FALSE(source->IsPlaying());

    source->loop = true;
    source->Play();
    RunSeconds(3);
    EXPECT_TRUE(source->IsPlaying());
    source->Stop();
    source->PlayOneShot(std::make_shared<AudioClip>("damaged", "OggS, but no more"));
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(Audio, ShotsAndLoopsAreHeardAtTheirVolumeAndPitch) {
    UseBackEnd("wave");
    {
        const AudioDevice device;
        ASSERT_TRUE(AudioDevice::IsOpen());
        source->PlayOneShot(MakeClip("synth .2 sin 400"));
        // Outlasts the shot by half a second, a silence that keeps the two tones apart in Heard().
        RunInRealTime(0.7f);

        // Longer than what is queued at the start, so it has to be refilled.
        source->clip = MakeClip("synth .25 sin 400");
        source->loop = true;
        source->SetVolume(0.5f);
        source->SetPitch(2);
        source->Play();
        RunInRealTime(1.5f);
        source->Stop();
    }
    const std::vector<Tone> tones = Heard();
    ASSERT_EQ(tones.size(), 2u);
    EXPECT_NEAR(tones[0].seconds, 0.2f, 0.01f);
    EXPECT_NEAR(tones[0].hertz, 400, 10);
    // One pass takes 0.125 seconds at this pitch, so a tone this long has looped many times
    // without a gap of a hundredth of a second.
    EXPECT_GT(tones[1].seconds, 1.2f);
    EXPECT_NEAR(tones[1].hertz, 800, 10);
    EXPECT_NEAR(tones[1].peak, tones[0].peak / 2, tones[0].peak / 10);
}

TEST_F(Audio, MusicPlaysOnThroughFramesThatStallForSeconds) {
    UseBackEnd("wave");
    {
        const AudioDevice device;
        ASSERT_TRUE(AudioDevice::IsOpen());
        source->clip = MakeClip("synth 4 sin 300");
        source->Play();
        RunInRealTime(0.5f);
        // Held up for longer than the sound queued ahead of the device.
        std::this_thread::sleep_for(std::chrono::seconds(3));
        RunInRealTime(1);
    }
    const std::vector<Tone> tones = Heard();
    // A pause in the music would have split it into several tones.
    ASSERT_EQ(tones.size(), 1u);
    EXPECT_NEAR(tones[0].seconds, 4, 0.01f);
    EXPECT_NEAR(tones[0].hertz, 300, 10);
}

TEST_F(Audio, MusicStoppedWhileItIsBeingDecodedIsLetGo) {
    UseBackEnd("null");
    const AudioDevice device;
    ASSERT_TRUE(AudioDevice::IsOpen());
    source->clip = MakeClip("synth .5 sin 300");
    source->loop = true;
    for (int tries = 0; tries < 200; ++tries) {
        source->Play();
        // Waits 0, 100, 200 or 300 microseconds in turn, so that Stop() comes at different moments
        // of the decoding.
        std::this_thread::sleep_for(std::chrono::microseconds(tries % 4 * 100));
        source->Stop();
    }
    EXPECT_FALSE(source->IsPlaying());
}

}  // namespace
}  // namespace gf
