/*
 * Checks billboards that turn towards a perspective camera, sort their parts by distance and
 * settle on the terrain. The fixture creates the camera, Billboard builds an object with the part
 * names that matter, and running frames lets the component act on them. Tests then read sorting
 * orders, the world matrix or scales. Turning happens on alternate frames, so the number of frames
 * run before a check matters.
 */
#include "engine/base/Random.h"
#include "engine/draw/Camera.h"
#include "engine/draw/SpriteRenderer.h"
#include "field/camera/Lookatcamera.h"
#include "support/WorldTest.h"

namespace gf {
namespace {

class LookatcameraTest : public WorldTest {
protected:
    LookatcameraTest() {
        Object::Create("frames")->Add<CorutineManager>();
        camera_ = Object::Create("terrianCamera");
        Camera& lens = *camera_->Add<Camera>();
        lens.perspective = true;
        lens.drawsWorld = false;
    }
    // The generator is shared, so a rigged draw has to be taken out before the next test.
    ~LookatcameraTest() override { GameRandom().Rig({}); }

    /// A tree and a monster in one: every name that sorts, and two that keep their order.
    static Ref<Object> Billboard(Vec3 at) {
        const Ref<Object> billboard = Spawn(R"(
Lookatcamera:
children:
  shadow: {SpriteRenderer: {perspective: true}}
  down: {SpriteRenderer: {perspective: true}}
  body: {SpriteRenderer: {perspective: true}}
  tail: {children: {tailSprite: {SpriteRenderer: {perspective: true}}}}
  head: {children: {headSprite: {SpriteRenderer: {perspective: true}}, eye: {SpriteRenderer: {perspective: true}}}}
  top: {SpriteRenderer: {sortingOrder: 5, perspective: true}, children: {img: {SpriteRenderer: {perspective: true}}}}
  flag: {SpriteRenderer: {sortingOrder: 7, perspective: true}})");
        for (const Ref<SpriteRenderer>& part : billboard->GetAllInChildren<SpriteRenderer>()) {
            part->sprite = Sprite::White();
        }
        billboard->SetPosition(at);
        return billboard;
    }

    // Lists parts in the order the hierarchy is searched, so the text pins down that order too.
    static std::string Orders(const Ref<Object>& billboard) {
        std::string orders;
        for (const Ref<SpriteRenderer>& part : billboard->GetAllInChildren<SpriteRenderer>()) {
            orders += part->object().name() + " " + std::to_string(part->sortingOrder) + ", ";
        }
        return orders;
    }

    Ref<Object> camera_;
};

TEST_F(LookatcameraTest, FacesItsCameraAboutTheUprightAloneAndSortsByDistance) {
    // The base order is 20000 minus 100 for each unit of distance, and the part's name shifts it:
    // at distance 3 the body gets 19700, the eye 19702 and the shadow 19698. Height counts as
    // well, as {1.8, 2.4, 0} is also 3 away.
    const struct {
        Vec3 camera;
        int eye, shadow;
    } cases[] = {
        {{0, 0, -3}, 19702, 19698},      {{1.8f, 2.4f, 0}, 19702, 19698}, {{-2.4f, 0, 1.8f}, 19702, 19698},
        {{0, 0.1234f, 0}, 19989, 19985},  // Truncated, not rounded: 199.8766 from the farthest.
        {{0, 0, -50.5f}, 14952, 14948},
    };
    for (const auto& c : cases) {
        const Vec3 at{2, 1, 5};
        camera_->SetPosition(at + c.camera);
        const Ref<Object> billboard = Billboard(at);
        // Two frames, because the first does not sort yet.
        RunFrames(2);
        EXPECT_EQ(billboard->FindBelow("eye")->Get<SpriteRenderer>()->sortingOrder, c.eye) << c.camera.z;
        EXPECT_EQ(billboard->FindBelow("shadow")->Get<SpriteRenderer>()->sortingOrder, c.shadow) << c.camera.z;
        if (&c == cases) {
            EXPECT_EQ(Orders(billboard),
                      "shadow 19698, down 19700, body 19700, tailSprite 19699, headSprite 19701, "
                      "eye 19702, top 5, img 19701, flag 7, ");
        }
        // Copied while the billboard still exists; it is destroyed before the checks so that it
        // does not stay for the next case.
        const glm::mat4 placement = billboard->WorldMatrix();
        billboard->Destroy();
        EXPECT_NEAR(glm::distance(Vec3(placement[1]), Vec3(0, 1, 0)), 0, 1e-6f);
        // From straight above or below there is no horizontal direction, and a zero vector cannot
        // be normalized.
        if (c.camera.x == 0 && c.camera.z == 0) continue;
        // The side that an unturned camera sees is the one toward this camera.
        const Vec3 face = -Vec3(placement[2]), toCamera = Normalized(Vec3(c.camera.x, 0, c.camera.z));
        EXPECT_NEAR(glm::distance(face, toCamera), 0, 1e-6f) << c.camera.x << ", " << c.camera.z;
    }
}

TEST_F(LookatcameraTest, TurnsOnEverySecondFrameWhileItsFirstPartShowsAndItIsEnabled) {
    const Ref<Object> billboard = Billboard({0, 0, 0});
    const Ref<SpriteRenderer> eye = billboard->FindBelow("eye")->Get<SpriteRenderer>();
    const Ref<SpriteRenderer> shadow = billboard->FindBelow("shadow")->Get<SpriteRenderer>();
    const Ref<Lookatcamera> turning = billboard->Get<Lookatcamera>();
    // Frames add up over the steps. Orders change on the second and fourth frame, so the move to
    // -4 goes unseen for one frame. Hiding the shadow, the first part found, or disabling the
    // component freezes the order at 19602 even over four frames, until both are back and distance
    // 5 gives 19502.
    const struct {
        float cameraZ;
        bool shadowShows, enabled;
        int frames, eyeOrder;
    } steps[] = {
        {-3, true, true, 1, 0},     {-3, true, true, 1, 19702},  {-4, true, true, 1, 19702},
        {-4, true, true, 1, 19602}, {-5, false, true, 4, 19602}, {-5, true, false, 4, 19602},
        {-5, true, true, 2, 19502},
    };
    for (const auto& step : steps) {
        camera_->SetPosition({0, 0, step.cameraZ});
        shadow->SetEnabled(step.shadowShows);
        turning->SetEnabled(step.enabled);
        RunFrames(step.frames);
        EXPECT_EQ(eye->sortingOrder, step.eyeOrder) << step.cameraZ << " " << step.frames;
    }
}

TEST_F(LookatcameraTest, StandsJustBelowTheTerrainAndDrawsTheSizeOfEachCrown) {
    Spawn(R"(
position: [-4, 1, 0]
MeshTerrain: {size: [8, 8], heights: [[0, 0], [4, 4]]})");
    std::vector<std::pair<double, double>> asked;
    // Records the range of each draw and returns its upper end, which makes the scale predictable.
    GameRandom().Rig([&](double low, double high) {
        asked.emplace_back(low, high);
        return high;
    });
    const Ref<Object> billboard = Billboard({1, 9, 6});
    RunFrames();
    // The ground rises from 0 to 4 over a depth of 8, so at z 6 it is 3 high, on a terrain that
    // itself stands at 1. The starting height of 9 has no effect.
    EXPECT_EQ(billboard->position(), Vec3(1, 1 + 3 - 0.2f, 6));
    // A single draw: the crown is scaled once, and its child img keeps a local scale of 1.
    EXPECT_THAT(asked, testing::ElementsAre(testing::Pair(1, testing::DoubleNear(1.4, 1e-6))));
    EXPECT_EQ(billboard->FindBelow("top")->localScale(), Vec3(1.4f, 1.4f, 1));
    EXPECT_EQ(billboard->FindBelow("img")->localScale(), Vec3(1));
}

}  // namespace
}  // namespace gf
