#include "engine/Frame.h"
#include "engine/draw/Camera.h"
#include "engine/draw/MeshTerrain.h"
#include "field/camera/Lookatcamera.h"
#include "support/PlayTest.h"

namespace gf {
namespace {

/// The landscape behind the lobby, as the player sees it there.
class TitleLandscape : public PlayTest {
protected:
    TitleLandscape() { Play("include steps/lobby.play\nwait 1"); }
};

TEST_F(TitleLandscape, EveryBillboardStandsOnTheHillsAndFacesTheCamera) {
    const Ref<MeshTerrain> ground = MeshTerrain::Active();
    const Ref<Object> camera = Object::FindActive("terrianCamera");
    ASSERT_TRUE(ground && camera);
    const std::vector<Ref<Lookatcamera>> billboards = Object::FindComponents<Lookatcamera>();
    ASSERT_GE(billboards.size(), 40u);
    for (const Ref<Lookatcamera>& billboard : billboards) {
        const Object& standing = billboard->object();
        const Vec3 at = standing.position();
        EXPECT_FLOAT_EQ(at.y, ground->HeightAt(at) - 0.2f) << standing.name();
        const Vec3 toCamera = Normalized(Vec3(camera->position().x - at.x, 0, camera->position().z - at.z));
        EXPECT_NEAR(glm::distance(-Vec3(standing.WorldMatrix()[2]) / standing.localScale().z, toCamera), 0, 1e-4f)
            << standing.name();
    }
}

TEST_F(TitleLandscape, TheMeadowDoesNotBendWithinATriangle) {
    // Moved a little, the lens draws the ground triangle by triangle. The meadow runs evenly over x and z, so each of
    // its points lies on the ground over its place; each piece drawn shows its middle within half a pixel of there.
    const Ref<MeshTerrain> ground = MeshTerrain::Active();
    const Ref<Camera> camera = Object::FindActive("terrianCamera")->Get<Camera>();
    camera->object().SetPosition(camera->object().position() + Vec3(0.001f, 0, 0));
    const auto onTheGround = [&](Vec2 source) {
        const Vec3 at = ground->object().position() + Vec3(source.x * ground->size.x, 0, source.y * ground->size.y);
        return *camera->Project({at.x, ground->HeightAt(at), at.z});
    };
    DrawList list;
    BuildDrawList(list);
    float worst = 0;
    size_t pieces = 0;
    for (const Quad& piece : list.quads()) {
        if (piece.sprite != ground->sprite.get()) continue;
        ++pieces;
        const Vec2 source = (piece.source[0] + piece.source[1] + piece.source[2]) / 3.f;
        const Vec2 middle = (piece.screen[0] + piece.screen[1] + piece.screen[2]) / 3.f;
        worst = std::max(worst, Distance(middle, onTheGround(source)) * Screen::pixelsPerUnit);
    }
    EXPECT_GT(pieces, 600u);
    EXPECT_LT(worst, 0.5f);
}

}  // namespace
}  // namespace gf
