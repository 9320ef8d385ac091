/*
 * Draws random numbers from streams that are either seeded directly or named. A named stream mixes
 * its name with the shared seed, and does so lazily: SeedRandom only raises gSeeding, and each
 * stream notices at its next draw.
 */
#include "engine/base/Random.h"

#include <random>

#include "engine/FreshStart.h"
#include "engine/base/Math.h"
#include "engine/base/Strings.h"

namespace gf {
namespace {

int gSeeding = 1;

uint64_t& SharedSeed() {
    static uint64_t seed = std::random_device()();
    return seed;
}

const KeptForGood kept([] { GameRandom().Rig({}); });

}  // namespace

RandomStream::RandomStream(const char* name) : name_(name) {}

uint64_t RandomStream::Next() {
    // seeding_ starts at 0 and gSeeding at 1, so the first draw of a named stream seeds it too.
    if (name_ && seeding_ != gSeeding) {
        seeding_ = gSeeding;
        state_ = StableHash(name_, SharedSeed());
    }
    uint64_t bits = state_ += 0x9e3779b97f4a7c15;  // SplitMix64
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    return bits ^ (bits >> 31);
}

int RandomStream::Range(int low, int high) {
    if (rigged_) return ToInt(rigged_(low, high));
    if (high <= low) return low;
    // Taken in 64 bits because the distance between two ints can overflow an int. Range(2, 5) has
    // a count of 3, so the remainders 0 to 2 give 2 to 4.
    const auto count = static_cast<uint64_t>(int64_t{high} - low);
    return static_cast<int>(low + static_cast<int64_t>(Next() % count));
}

float RandomStream::Range(float low, float high) {
    if (rigged_) return static_cast<float>(rigged_(low, high));
    // A float holds every integer of 24 bits exactly, so the fraction reaches both 0 and 1.
    constexpr uint64_t kSteps = (1 << 24) - 1;
    return LerpUnclamped(low, high, static_cast<float>(Next() & kSteps) / kSteps);
}

RandomStream& GameRandom() {
    static RandomStream stream("game");
    return stream;
}

void SeedRandom(uint64_t seed) {
    SharedSeed() = seed;
    ++gSeeding;
}

}  // namespace gf
