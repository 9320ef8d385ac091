/*
 * Checks that UICameraManager sets the size of the camera beside it to ten times its scale.
 */
#include "engine/draw/Camera.h"
#include "field/camera/UICameraManager.h"
#include "support/WorldTest.h"

namespace gf {
namespace {

using UICameraTest = WorldTest;

TEST_F(UICameraTest, ItsCameraShowsTenUnitsAboveAndBelowForEachOfScale) {
    const struct {
        float scale, size;
    } cases[] = {{1, 10}, {1.5f, 15}, {0.5f, 5}};
    for (const auto& c : cases) {
        const Ref<Object> ui =
            Spawn("Camera: {drawsWorld: false, size: 3}\nUICameraManager: {scale: " + std::to_string(c.scale) + "}");
        // The frame lets the manager replace the authored size 3; a scale of 1.5 gives 15.
        RunFrames(1);
        EXPECT_EQ(ui->Get<Camera>()->size, c.size) << c.scale;
        ui->DestroyNow();
    }
}

}  // namespace
}  // namespace gf
