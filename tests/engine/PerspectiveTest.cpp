#include "engine/Frame.h"
#include "engine/draw/Blur.h"
#include "engine/draw/Camera.h"
#include "engine/draw/MeshRenderer.h"
#include "engine/draw/SpriteRenderer.h"
#include "support/WorldTest.h"

namespace gf {
namespace {

/// A perspective camera looking along z from (0, 0, -distance), and what it draws.
class Perspective : public WorldTest {
protected:
    Camera& Lens(float fieldOfView, float distance, Vec3 turn = Vec3(0)) {
        Camera& camera = *Object::Create("lens")->Add<Camera>();
        camera.perspective = true;
        camera.fieldOfView = fieldOfView;
        camera.object().SetPosition({0, 0, -distance});
        camera.object().SetRotation(turn);
        return camera;
    }

    static SpriteRenderer& Card(Vec3 at, Vec3 rotation, Vec3 scale) {
        SpriteRenderer& card = *Object::Create("card")->Add<SpriteRenderer>();
        card.sprite = Sprite::White();
        card.object().SetPosition(at);
        card.object().SetRotation(rotation);
        card.object().SetLocalScale(scale);
        return card;
    }

    /// The point of the world that shows the sprite's point `source`.
    static Vec3 WorldOf(const SpriteRenderer& card, Vec2 source) {
        const Rect bounds = card.sprite->LocalBounds();
        return card.object().ToWorld(Vec3(bounds.Min() + source * bounds.Size(), 0));
    }

    static const std::vector<Quad>& Drawn() {
        static DrawList list;
        BuildDrawList(list);
        return list.quads();
    }
};

TEST_F(Perspective, MeetsAnOrthographicViewOnTheGroundAndSpreadsWhatIsRaised) {
    // A point h nearer than the ground, r from the axis, is shown r * d / (d - h) from the centre.
    const struct {
        float fieldOfView, size;
    } views[] = {{80, 14}, {110, 24}};
    for (const auto& view : views) {
        Camera& flat = *Object::Create("flat")->Add<Camera>();
        flat.size = view.size;
        flat.object().SetPosition({3, 4, -10});
        Camera& lens = *Object::Create("lens")->Add<Camera>();
        lens.perspective = true;
        lens.fieldOfView = view.fieldOfView;
        const float distance = lens.lens().DistanceShowing(view.size);
        lens.object().SetPosition({3, 4, -distance});
        const Vec2 centre = Screen::kBounds.Center();
        for (const Vec2& ground : {Vec2(3, 4), Vec2(-2, 9), Vec2(10, -15)}) {
            EXPECT_LT(Distance(*lens.Project(Vec3(ground, 0)), flat.ToScreen(ground)), 1e-3f) << view.fieldOfView;
            const Vec2 flatRaised = flat.ToScreen(ground);
            const Vec2 raised = *lens.Project(Vec3(ground, -2));
            const Vec2 expected = centre + (flatRaised - centre) * (distance / (distance - 2));
            EXPECT_LT(Distance(raised, expected), 1e-3f) << view.fieldOfView;
        }
        EXPECT_LT(Distance(lens.ToWorld(flat.ToScreen({-2, 9})), Vec2(-2, 9)), 1e-3f);
        flat.object().DestroyNow();
        lens.object().DestroyNow();
    }
}

TEST_F(Perspective, CutsAQuadThatReachesInDepthSoThatItsTextureDoesNotBend) {
    Lens(60, 10);
    const struct {
        Vec3 rotation, scale;
        size_t fewestQuads;
    } cards[] = {
        {{0, 0, 0}, {4, 6, 1}, 1},    // Facing the camera: one quad, as it would be flat.
        {{-60, 0, 0}, {4, 6, 1}, 4},  // Leaning far back toward it.
        {{0, 70, 20}, {5, 3, 1}, 4},  // Turned aside.
    };
    for (const auto& each : cards) {
        SpriteRenderer& card = Card({1, 2, 0}, each.rotation, each.scale);
        const std::vector<Quad>& quads = Drawn();
        EXPECT_GE(quads.size(), each.fewestQuads);
        if (each.fewestQuads == 1) EXPECT_EQ(quads.size(), 1u);
        const Camera& camera = *Camera::Main();
        for (const Quad& quad : quads) {
            for (size_t i = 0; i < 4; ++i) {
                EXPECT_LT(Distance(quad.screen[i], *camera.Project(WorldOf(card, quad.source[i]))), 1e-3f);
            }
            // The middle of each cell, as the texture runs evenly across it, within half a pixel of where
            // perspective puts that part of the sprite.
            const Vec2 even = (quad.screen[0] + quad.screen[2]) / 2.f;
            const Vec2 seen = *camera.Project(WorldOf(card, (quad.source[0] + quad.source[2]) / 2.f));
            EXPECT_LT(Distance(even, seen) * Screen::pixelsPerUnit, 0.5f) << each.rotation.x << " " << each.rotation.y;
        }
        card.object().DestroyNow();
    }
}

TEST_F(Perspective, AStillPieceDrawsAsAMovingOneWhereverTheLensGoes) {
    Camera& camera = Lens(80, 12);
    Card({1, 2, 0}, {-45, 0, 0}, {2, 3, 1});
    SpriteRenderer& still = Card({1, 2, 0}, {-45, 0, 0}, {2, 3, 1});
    still.sortingOrder = 1;
    still.SetStill(true);
    // Across a little, across far, and nearer.
    for (const Vec3& at : {Vec3(0, 0, -12), Vec3(0.5f, -0.3f, -12), Vec3(6, 4, -12), Vec3(6, 4, -9)}) {
        camera.object().SetPosition(at);
        const std::vector<Quad>& quads = Drawn();
        ASSERT_EQ(quads.size() % 2, 0u);
        const size_t half = quads.size() / 2;
        ASSERT_GT(half, 1u);
        for (size_t i = 0; i < half; ++i) {
            for (size_t corner = 0; corner < 4; ++corner) {
                EXPECT_LT(Distance(quads[half + i].screen[corner], quads[i].screen[corner]), 1e-3f) << at.x;
                EXPECT_LT(Distance(quads[half + i].source[corner], quads[i].source[corner]), 1e-5f) << at.x;
            }
        }
    }
}

TEST_F(Perspective, CutsWhatCrossesTheNearPlaneThere) {
    // A long strip of floor, a unit below the camera, from behind it to far ahead.
    Camera& camera = Lens(60, 4);
    camera.object().SetPosition({0, 1, -4});
    camera.nearClip = 5;
    SpriteRenderer& strip = Card({0, 0, 0}, {90, 0, 0}, {2, 60, 1});
    const std::vector<Quad>& quads = Drawn();
    ASSERT_FALSE(quads.empty());
    const ::gf::Lens lens = camera.lens();
    float nearest = 1e9f;
    for (const Quad& quad : quads) {
        for (size_t i = 0; i < 4; ++i) {
            const Vec3 eye = lens.ToEye(WorldOf(strip, quad.source[i]));
            EXPECT_GE(eye.z, camera.nearClip - 1e-3f);
            EXPECT_LT(Distance(quad.screen[i], lens.centre + Vec2(eye) * lens.focal / eye.z), 1e-2f);
            nearest = std::min(nearest, eye.z);
        }
    }
    EXPECT_NEAR(nearest, camera.nearClip, 1e-3f);  // Cut at the plane, not a cell early.
}

TEST_F(Perspective, ShowsAllThatItCanSeeAndLeavesOutTheRest) {
    Camera& camera = Lens(90, 10);
    camera.farClip = 40;
    // At depth d the view reaches d from the axis up and down, and d * 300 / 533 to the sides. What may be visible
    // is told by x and y alone, as far as the far plane reaches.
    const struct {
        Vec3 at;
        bool drawn, mayBeVisible;
    } cards[] = {
        {{0, 0, 0}, true, true},      {{0, 38, 29}, true, true}, {{21, 0, 29}, true, true},
        {{0, 42, 29}, false, false},  {{0, 0, 31}, false, true}, {{-25, 0, 29}, false, false},
        {{0, 0, -9.8f}, false, true},
    };
    for (const auto& each : cards) {
        SpriteRenderer& card = Card(each.at, Vec3(0), Vec3(1));
        EXPECT_EQ(!Drawn().empty(), each.drawn) << each.at.x << " " << each.at.y << " " << each.at.z;
        EXPECT_EQ(card.IsVisible(), each.mayBeVisible) << each.at.x << " " << each.at.y << " " << each.at.z;
        card.object().DestroyNow();
    }
}

TEST_F(Perspective, DrawsBesideTheMainCameraInTheSameOrder) {
    Camera& flat = *Object::Create("flat")->Add<Camera>();
    flat.size = 10;
    flat.object().SetPosition({0, 0, -10});
    Camera& lens = *Object::Create("lens")->Add<Camera>();
    lens.perspective = true;
    lens.drawsWorld = false;
    lens.fieldOfView = 80;
    lens.object().SetPosition({0, 0, -lens.lens().DistanceShowing(10)});
    EXPECT_EQ(Camera::Main().Get(), &flat);
    EXPECT_EQ(Camera::Perspective().Get(), &lens);
    // Sorting orders 1 to 3: the middle one flat, the others in perspective, one of them kept from frame to frame.
    for (int order = 1; order <= 3; ++order) {
        SpriteRenderer& card = Card({4, 5, order == 2 ? 0.f : -1.f}, Vec3(0), Vec3(1));
        card.sortingOrder = order;
        card.color.r = static_cast<float>(order) / 255;
        card.perspective = order != 2;
        card.SetStill(order == 3);
    }
    const std::vector<Quad>& quads = Drawn();
    ASSERT_EQ(quads.size(), 3u);
    for (int order = 1; order <= 3; ++order) {
        const Quad& quad = quads[static_cast<size_t>(order - 1)];
        EXPECT_EQ(quad.tint.r, order);
        const Vec2 middle = (quad.screen[0] + quad.screen[2]) / 2.f;
        const Vec2 flatly = flat.ToScreen({4, 5});
        // Raised one unit toward the lens, the two in perspective are pushed away from the centre.
        if (order == 2) {
            EXPECT_LT(Distance(middle, flatly), 1e-3f);
        } else {
            EXPECT_GT(glm::length(middle - Screen::kBounds.Center()),
                      glm::length(flatly - Screen::kBounds.Center()) + 1);
        }
    }
}

TEST_F(Perspective, ABlurDrawsFaintCopiesToEachSideFirstWhileEnabled) {
    Camera& camera = Lens(60, 10);
    Blur& blur = *camera.object().Add<Blur>();
    blur.radius = 2;
    Card({0, 0, 0}, Vec3(0), Vec3(1));
    const std::vector<Quad>& softened = Drawn();
    ASSERT_EQ(softened.size(), 5u);
    const Vec2 middle = (softened[4].screen[0] + softened[4].screen[2]) / 2.f;
    EXPECT_LT(Distance(middle, Screen::kBounds.Center()), 1e-3f);
    EXPECT_EQ(softened[4].tint.a, 255);
    const Vec2 moves[] = {{-2, 0}, {2, 0}, {0, -2}, {0, 2}};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_LT(Distance(softened[i].screen[0], softened[4].screen[0] + moves[i]), 1e-3f);
        EXPECT_EQ(softened[i].tint.a, Pixel::From(kWhite.WithAlpha(blur.strength)).a);
    }
    blur.SetEnabled(false);
    EXPECT_EQ(Drawn().size(), 1u);
}

TEST_F(Perspective, DrawsAMeshFlatOrInDepth) {
    MeshRenderer& mesh = *Object::Create("mesh")->Add<MeshRenderer>();
    mesh.sprite = Sprite::White();
    mesh.object().SetPosition({1, 0, 0});
    mesh.SetMesh({{{0, 0, 0}, {0, 0}}, {{2, 0, 4}, {1, 0}}, {{0, 3, 8}, {0, 1}}}, {0, 1, 2});
    EXPECT_THROW(mesh.SetMesh({{{0, 0, 0}, {0, 0}}}, {0, 0, 1}), std::out_of_range);
    EXPECT_THROW(mesh.SetMesh({{{0, 0, 0}, {0, 0}}}, {0, 0}), std::invalid_argument);
    EXPECT_EQ(mesh.triangles().size(), 3u);  // A refused mesh leaves the one before.

    Camera& flat = *Object::Create("flat")->Add<Camera>();
    flat.size = 5;
    const std::vector<Quad>& flatly = Drawn();
    ASSERT_EQ(flatly.size(), 1u);
    EXPECT_LT(Distance(flatly[0].screen[1], flat.ToScreen({3, 0})), 1e-3f);
    EXPECT_EQ(flatly[0].screen[3], flatly[0].screen[2]);

    flat.SetEnabled(false);
    const Camera& camera = Lens(60, 6);
    float drawn = 0;
    for (const Quad& quad : Drawn()) {
        for (size_t i = 0; i < 4; ++i) {
            const Vec2 s = quad.source[i];
            const Vec3 world = Vec3(1, 0, 0) + Vec3(2, 0, 4) * s.x + Vec3(0, 3, 8) * s.y;
            EXPECT_LT(Distance(quad.screen[i], *camera.Project(world)), 1e-3f);
        }
        drawn += 1;
    }
    EXPECT_GT(drawn, 1);  // It reaches from 6 to 14 units away: cut.
}

}  // namespace
}  // namespace gf
