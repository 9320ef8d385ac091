/*
 * Draws one factor from 1 to 1.8 at the start, and applies it to both the object and its shadow.
 */
#include "field/map/scenery/RandomSizeTree.h"

#include "engine/base/Random.h"

namespace gf {
namespace {

constexpr float kLargestGrowth = 1.8f;

}  // namespace

void RandomSizeTree::OnStart() {
    const float growth = GameRandom().Range(1.f, kLargestGrowth);
    // Height above the parent grows with the size, so a foot at the parent's origin stays there.
    object().SetLocalPosition(object().localPosition() * Vec3(1, growth, 1));
    object().SetLocalScale(object().localScale() * Vec3(growth, growth, 0));
    const Ref<Object> shadow = object().parent()->Find("down");
    shadow->SetLocalScale(shadow->localScale() * Vec3(growth, 1, 1));
}

}  // namespace gf
