/*
 * Checks that a culled object keeps its last answer for a while, longer if it was far from the
 * player, by moving the player and culling by hand.
 */
#include "field/camera/CameraController.h"
#include "field/map/culling/HideGameObjectReference.h"
#include "field/map/culling/HideNotActiveObject.h"
#include "support/WorldTest.h"

namespace gf {
namespace {

using CullingTest = WorldTest;

TEST_F(CullingTest, AnAnswerStandsLongerTheFartherTheObjectWas) {
    CameraController::camfixSize = 14;
    const Ref<Object> field = Spawn(R"(
ActiveObjectManager:
HideNotActiveObject: {enabled: false}
children:
  near: {position: [2, 0]}
  far: {position: [20, 0]}
  stageobj: {position: [90, 0]})");
    // The culls fall at 0.1, 1.5, 1.7 and 6.2 seconds. With the player at 20 from the second on,
    // near is hidden at the third, and far, though right beside him, appears only at the fourth.
    const auto shownAfter = [&](float seconds, float playerX) {
        RunSeconds(seconds);
        field->Get<HideNotActiveObject>()->CullAround({playerX, 0, 0});
        std::string shown;
        for (const Ref<Object>& child : field->Children()) shown += child->IsActiveSelf() ? child->name() + " " : "";
        return shown;
    };

    EXPECT_EQ(shownAfter(0.1f, 0), "near stageobj ");
    EXPECT_EQ(shownAfter(1.4f, 20), "near stageobj ");
    EXPECT_EQ(shownAfter(0.2f, 20), "stageobj ");
    EXPECT_EQ(field->Find("near")->Get<HideGameObjectReference>()->LastCheckDistance, 2);
    EXPECT_EQ(shownAfter(4.5f, 20), "far stageobj ");
}

}  // namespace
}  // namespace gf
