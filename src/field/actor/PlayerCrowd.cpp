#include <iterator>

#include "engine/base/Math.h"
#include "field/actor/Player.h"

namespace gf {
namespace {

// Both by the number of monsters in range; the last entry also serves every larger crowd.
constexpr float kMonsterStrength[] = {35, 0.65f, 0.65f, 0.65f, 0.65f, 0.65f, 0.65f, 0.65f, 1,  2,  2.5f,
                                      3,  3.5f,  4,     5,     6,     7.5f,  9,     12,    15, 18, 25};
constexpr float kDefenceLeft[] = {1, 1, 0.98f, 0.95f, 0.8f, 0.7f, 0.6f, 0.5f, 0.3f, 0.1f, 0.05f};

}  // namespace

float Player::MonsterPlusStatusPercent() {
    return kMonsterStrength[Clamp<int>(GettingAtkCount, 0, std::ssize(kMonsterStrength) - 1)];
}

float Player::ParameterCal() {
    constexpr int kLast = std::ssize(kDefenceLeft) - 1;
    return kDefenceLeft[GettingAtkCount < 0 || GettingAtkCount > kLast ? kLast : GettingAtkCount];
}

}  // namespace gf
