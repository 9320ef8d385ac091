/*
 * Plays music, effects and ambient loops through the real sound service and looks at the audio
 * sources to see whether they run and how loud. The volume of a source is the requested volume
 * times the player's setting, and the tests change that setting directly. Most tests load the
 * clips with InitSound first. Effects are tried through Sounds, which makes a request, looks after
 * two frames and then silences everything.
 */
#include "data/save/PlayingDataSaveManager.h"
#include "engine/object/Clock.h"
#include "online/InternetStatus.h"
#include "presentation/sound/SoundPlayer.h"
#include "support/AssetServices.h"
#include "support/DatabaseTest.h"

namespace gf {
namespace {

class SoundService : public DatabaseTest {
protected:
    SoundService() {
        launch->Add<InternetStatus>()->Trust(DateTime(2030, 5, 1));
        options = &launch->Add<PlayingDataSaveManager>()->pData;
    }

    /// Whether it makes an effect sound, after which all is quiet again.
    bool Sounds(const std::function<void()>& request) {
        request();
        RunFrames(2);
        const bool sounding = First(eSoundType::SE).IsPlaying();
        sound->StopAllSe();
        // The pause also keeps requests apart, since a quick repeat of the same clip is dropped.
        RunSeconds(0.1f);
        return sounding;
    }

    // Looks at the first source of a type only, and there must be at least one.
    AudioSource& First(eSoundType type) const { return sound->FindByType(type).front()->source(); }

    // Fields are set up in the order they are declared, so the launch object exists before the
    // sound service is asked for.
    const Ref<Object> launch = MakeLaunchObjectWithAssets();
    const Ref<Sound> sound = Sound::Instance();
    // Points into the save manager's own data, so a change made here is what the service reads.
    PlayingDataSave* options;
};

TEST_F(SoundService, EveryClipLoadsWellWithinTheTimeLimit) {
    const float start = Clock::Now();
    RunToEnd(sound->InitSound());
    EXPECT_TRUE(sound->IsInitSound);
    EXPECT_LT(Clock::Now() - start, 1.5f);
    EXPECT_EQ(sound->FindSoundKeyByName("atk_normal"), 1);
    EXPECT_EQ(sound->FindSoundKeyByName("wind"), 1205);

    for (const BGM tune : EnumValues<BGM>()) {
        // NONE stands for no music, so it has no clip to check.
        if (tune == BGM::NONE) continue;
        RunToEnd(sound->PlayBgm(tune, 1));
        const AudioClipPtr clip = First(eSoundType::BGM).clip;
        ASSERT_TRUE(clip) << EnumName(tune);
        EXPECT_EQ(clip->name(), EnumName(tune));
        EXPECT_THAT(clip->Length(), testing::AllOf(testing::Ge(20), testing::Le(45))) << clip->name();
    }
}

TEST_F(SoundService, EachSwitchSilencesItsOwnEffects) {
    RunToEnd(sound->InitSound());
    const struct {
        std::function<void()> request;
        bool* gate;
    } cases[] = {
        {[&] { sound->PlaySe(SE_ATK::atk_normal); }, &options->atkse},
        {[&] { sound->PlaySe(SE_SKILL::heal); }, &options->atkse},
        {[&] { sound->PlaySe(SE_ITEM::drop_coin); }, &options->itemse},
        {[&] { sound->PlaySe(SE_GAME::player_jump); }, &options->jumpse},
        {[&] { sound->PlaySe(SE_GAME::warp); }, nullptr},
        {[&] { sound->PlaySe(SE_UI::ui_open); }, nullptr},
    };
    // One switch is off at a time, and exactly the effects behind it must fall silent. A case with
    // a null gate belongs to no switch and must sound in every round.
    for (bool* off : {&options->atkse, &options->itemse, &options->jumpse}) {
        *off = false;
        for (const auto& c : cases) EXPECT_EQ(Sounds(c.request), c.gate != off) << &c - cases;
        *off = true;
    }
    // A volume of 0 silences all of them, including those that have no switch.
    options->se = 0;
    for (const auto& c : cases) EXPECT_FALSE(Sounds(c.request));
}

TEST_F(SoundService, AQuickRepeatIsDroppedAndADelayWaits) {
    RunToEnd(sound->InitSound());
    EXPECT_FALSE(Sounds([&] {
        sound->PlaySe(SE_ATK::atk_normal);
        RunFrames(1);
        ASSERT_TRUE(First(eSoundType::SE).IsPlaying());
        // The clip sounds for at least two frames after a request, as the switches show. Silence
        // two frames after this repeat therefore means that the repeat never started.
        sound->PlaySe(SE_ATK::atk_normal);
    }));
    // Nothing sounds yet after two frames. The StopAllSe inside Sounds does not cancel the waiting
    // effect, which starts when its half second is over.
    EXPECT_FALSE(Sounds([&] { sound->PlaySe(SE_GAME::dead, 1, 0.5f); }));
    RunSeconds(0.5f);
    EXPECT_TRUE(First(eSoundType::SE).IsPlaying());
}

TEST_F(SoundService, MusicFadesAndOnlyAnotherTuneReplacesIt) {
    options->bgm = 0.5f;
    AudioSource& music = First(eSoundType::BGM);
    RunToEnd(sound->PlayBgm(BGM::pud_town, 0.8f));
    // The request of 0.8 is scaled by the setting of 0.5, which gives 0.4.
    EXPECT_FLOAT_EQ(music.volume(), 0.4f);

    sound->FadeOutBgm();
    RunSeconds(0.5f);
    // Half way through, the music is at half of the setting, 0.25, and not at half of the 0.4 it
    // had before.
    EXPECT_NEAR(music.volume(), 0.25f, 0.02f);
    RunSeconds(0.6f);
    // The same tune is still running, only unheard, so asking for it neither restarts it nor
    // brings its volume back.
    RunToEnd(sound->PlayBgm(BGM::pud_town, 1));
    EXPECT_TRUE(music.IsPlaying());
    EXPECT_EQ(music.volume(), 0);

    sound->FadeInBgm();
    // Loading the clips while music plays must not stop the music or disturb its fade.
    RunToEnd(sound->InitSound());
    RunSeconds(1.1f);
    EXPECT_TRUE(music.IsPlaying());
    EXPECT_EQ(music.volume(), 0.5f);
    RunToEnd(sound->PlayBgm(BGM::NONE, 1));
    EXPECT_FALSE(music.IsPlaying());
}

TEST_F(SoundService, AmbientLoopsFollowTheirVolumeAndRestartAtTheSameOne) {
    RunToEnd(sound->InitSound());
    options->se = 0.5f;
    AudioSource& river = First(eSoundType::AMB);
    sound->PlayAMB(AMBIENT::river, 0.2f);
    sound->PlayAMB(AMBIENT::wind, 0.3f);
    // The river is already running, so only its volume changes: 0.4 times the setting of 0.5 is
    // 0.2.
    sound->PlayAMB(AMBIENT::river, 0.4f);
    EXPECT_FLOAT_EQ(river.volume(), 0.2f);

    sound->StopAllAmb();
    // The volume is the same as before the stop. It must not be taken for no change, or the river
    // would stay silent.
    sound->PlayAMB(AMBIENT::river, 0.4f);
    EXPECT_TRUE(river.IsPlaying());
    // A volume below 0 stops the loop.
    sound->PlayAMB(AMBIENT::river, -0.1f);
    EXPECT_FALSE(river.IsPlaying());
}

}  // namespace
}  // namespace gf
