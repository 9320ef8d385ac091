/*
 * Edits and measures interleaved samples in memory. The editing methods shape a clip's ends or its
 * loop, and SetLoudness comes last, because it measures with Loudness what they left and then
 * scales it. Lengths in seconds pass through SamplesIn, which gives whole frames and so keeps the
 * channels in step.
 */
#include "content/sound/Wave.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/base/Math.h"

namespace gf::content {
namespace {

constexpr float kInaudibleShareOfPeak = 0.002f;
constexpr double kEdgeSeconds = 0.002;
constexpr double kSilentDecibels = -90;
// Compression overshoots a little, so the peaks stay well under full scale.
constexpr float kKnee = 0.6f;
constexpr float kCeiling = 0.85f;

class LowPass {
public:
    // A one-pole filter that moves its level a fixed share of the way to each sample. For 100
    // hertz at 32000 samples a second the share is about 0.019. It remembers its level, so samples
    // must come in order.
    explicit LowPass(double hertz) : share_(1 - std::exp(-2 * kPi * hertz / Wave::kRate)) {}
    double operator()(double sample) { return level_ += share_ * (sample - level_); }

private:
    double share_, level_ = 0;
};

/// The ear discounts rumble and makes the most of the treble.
struct Ear {
    LowPass rumble{100}, body{1500};

    double operator()(double sample) {
        // Taking away the low-passed part leaves what lies above it. The same trick with body then
        // adds up to 0.6 of the treble again.
        const double heard = sample - rumble(sample);
        return heard + 0.6 * (heard - body(heard));
    }
};

// Samples up to 0.6 stay as they are and louder ones bend towards 0.85 without reaching a hard
// edge: 1.0 becomes about 0.83.
float RoundOff(float sample) {
    const float over = std::abs(sample) - kKnee;
    if (over <= 0) return sample;
    constexpr float kRoom = kCeiling - kKnee;
    return std::copysign(kKnee + kRoom * std::tanh(over / kRoom), sample);
}

}  // namespace

// Rounds to frames before multiplying by the channels: 0.002 seconds is 64 frames, or 128 samples
// in stereo.
size_t Wave::SamplesIn(double seconds) const { return ToInt<size_t>(seconds * kRate + 0.5) * channels; }

double Wave::Seconds() const { return static_cast<double>(samples.size()) / (kRate * channels); }

void Wave::Mix(const Wave& other) {
    samples.resize(std::max(samples.size(), other.samples.size()));
    for (size_t i = 0; i < other.samples.size(); ++i) samples[i] += other.samples[i];
}

void Wave::TrimEdges() {
    float peak = 0;
    for (const float sample : samples) peak = std::max(peak, std::abs(sample));
    while (!samples.empty() && std::abs(samples.back()) <= peak * kInaudibleShareOfPeak) samples.pop_back();
    // Samples were dropped one by one, so half a frame may be left at the end. A silent wave ends
    // up empty here, and SetLoudness then refuses it.
    samples.resize(samples.size() / channels * channels);

    const size_t edge = std::min(SamplesIn(kEdgeSeconds), samples.size());
    for (size_t i = 0; i < edge; ++i) {
        const float share = Progress(i, edge);
        samples[i] *= share;
        samples[samples.size() - 1 - i] *= share;
    }
}

void Wave::WrapTail(double seconds) {
    const size_t length = SamplesIn(seconds);
    for (size_t i = length; i < samples.size(); ++i) {
        // The remainder lets a tail longer than the loop wrap more than once. A wave shorter than
        // the loop skips this and is filled up with silence below.
        samples[i % length] += samples[i] * (1 - Progress(i - length, samples.size() - length));
    }
    samples.resize(length);
}

void Wave::CrossfadeEnds(double seconds) {
    const size_t overlap = SamplesIn(seconds);
    if (samples.size() < 2 * overlap) throw std::runtime_error("is too short to loop");
    const size_t length = samples.size() - overlap;
    for (size_t i = 0; i < overlap; ++i) {
        // The squares of sine and cosine add up to 1, which keeps the power of unrelated noises
        // even through the blend. Ten seconds with an overlap of 2 become 8.
        const float angle = Progress(i, overlap) * kPi / 2;
        samples[i] = samples[i] * std::sin(angle) + samples[length + i] * std::cos(angle);
    }
    samples.resize(length);
}

double Wave::Loudness(double windowSeconds) const {
    const size_t window = SamplesIn(windowSeconds);
    std::vector<Ear> ears(channels);
    std::vector<double> energySoFar{0};
    double loudest = 0;
    for (size_t i = 0; i < samples.size(); ++i) {
        const double heard = ears[i % channels](samples[i]);
        energySoFar.push_back(energySoFar.back() + heard * heard);
        // Running sums give the energy of any window by one subtraction. Near the start the window
        // holds fewer samples but is still divided by its full size, so a 0.05 second effect in a
        // 0.1 second window measures 3 decibels lower.
        loudest = std::max(loudest, energySoFar.back() - energySoFar[i < window ? 0 : i + 1 - window]);
    }
    return loudest > 0 ? 10 * std::log10(loudest / window) : kSilentDecibels;
}

void Wave::SetLoudness(double decibels, double windowSeconds) {
    const double now = Loudness(windowSeconds);
    if (now <= kSilentDecibels) throw std::runtime_error("makes no sound");
    // Amplitude takes 20 per factor of ten, where energy takes 10. Going from -23 to -17 is a gain
    // of about 2.
    const auto gain = static_cast<float>(std::pow(10, (decibels - now) / 20));
    for (float& sample : samples) sample = RoundOff(sample * gain);
}

}  // namespace gf::content
