#pragma once

#include <cstdint>
#include <functional>

namespace gf {

/// A stream of random numbers. Not for secrets.
class RandomStream {
public:
    /// A stream that gives the same numbers in every run.
    explicit RandomStream(uint64_t seed) : state_(seed) {}
    /// One of the game's own streams: it differs from the others, and starts again at SeedRandom.
    explicit RandomStream(const char* name);

    /// From `low` up to but without `high`; `low` when the range is empty.
    int Range(int low, int high);
    /// From `low` to `high`, both included.
    float Range(float low, float high);
    uint64_t Next();

    /// Lets a test dictate the draws: the function gets each range and gives the result. Empty restores chance.
    void Rig(std::function<double(double low, double high)> draw) { rigged_ = std::move(draw); }

private:
    uint64_t state_ = 0;
    const char* name_ = nullptr;
    int seeding_ = 0;
    std::function<double(double, double)> rigged_;
};

/// The stream that rolls of play draw from.
RandomStream& GameRandom();

/// Fixes every named stream. Without this call they differ from run to run.
void SeedRandom(uint64_t seed);

}  // namespace gf
