#pragma once

#include <cstddef>
#include <vector>

namespace gf::content {

/// Sound being worked on: samples from -1 to 1, the channels interleaved.
struct Wave {
    static constexpr int kRate = 32000;

    int channels = 1;
    std::vector<float> samples;

    size_t SamplesIn(double seconds) const;
    double Seconds() const;

    void Mix(const Wave& other);
    /// Drops the inaudible end and softens both edges, so that neither clicks.
    void TrimEdges();
    /// Cuts to `seconds` and lets whatever rang on after that ring over the start, as it would on a repeat.
    void WrapTail(double seconds);
    /// Shortens by `seconds`, fading the end into the start. For noises, which have no beat to keep.
    void CrossfadeEnds(double seconds);

    /// The loudest stretch of that length, in decibels below full scale, weighted as the ear hears it.
    double Loudness(double windowSeconds) const;
    /// Scales to that loudness, rounding off the peaks that would clip.
    void SetLoudness(double decibels, double windowSeconds);
};

}  // namespace gf::content
