#include <fmt/format.h>

#include "core/GameMainController.h"
#include "data/save/PlayingDataSaveManager.h"
#include "engine/Frame.h"
#include "engine/draw/Camera.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/window/Window.h"
#include "field/actor/Player.h"
#include "field/camera/CameraController.h"
#include "field/map/Map.h"
#include "field/map/MapData.h"
#include "field/movement/MovementController.h"
#include "support/FieldTest.h"

namespace gf {
namespace {

/// The leaning obstacles of the field, as the scenery camera draws them.
class SceneryTest : public FieldTest {
protected:
    struct Heights {
        float trunk = 0, crown = 0, whole = 0;
    };

    /// The obstacles: the children of "ground" beside the map's own copy.
    static std::vector<Ref<Object>> Obstacles() {
        std::vector<Ref<Object>> found;
        for (const Ref<Object>& child : GameMainController::Instance()->object().Find("ground")->Children()) {
            if (child && child->name() != "stageobj") found.push_back(child);
        }
        return found;
    }

    /// The crowned obstacle whose foot is nearest that cell.
    static Object& TreeNearest(Vec2 cell) {
        std::vector<Ref<Object>> trees = Obstacles();
        std::erase_if(trees, [](const Ref<Object>& each) { return !each->Find("top"); });
        return *std::ranges::min(trees, {},
                                 [&](const Ref<Object>& each) { return Distance(Vec2(each->position()), cell); });
    }

    /// Puts the main character on that cell, and gives the camera the time to come to rest; where it rests.
    Vec2 StandOn(Vec2 cell) {
        Hero().movementController()->Teleport(static_cast<int>(cell.x), static_cast<int>(cell.y));
        Wait(6);
        return Camera::Main()->object().position();
    }

    /// How tall its trunk, its crown and the two together are drawn, in screen units: from the quads of this frame's
    /// draw list that go when it is hidden.
    static Heights DrawnHeights(Object& obstacle) {
        static DrawList with, without;
        BuildDrawList(with);
        obstacle.SetActive(false);
        BuildDrawList(without);
        obstacle.SetActive(true);
        const Sprite* trunk = obstacle.Find("img")->Get<SpriteRenderer>()->sprite.get();
        const Sprite* crown = obstacle.Find("top")->GetInChildren<SpriteRenderer>()->sprite.get();
        std::vector<bool> matched(without.quads().size());
        const auto same = [](const Quad& a, const Quad& b) { return a.sprite == b.sprite && a.screen == b.screen; };
        struct Span {
            float low = std::numeric_limits<float>::max(), high = std::numeric_limits<float>::lowest();
            void Take(const Quad& quad) {
                for (const Vec2& corner : quad.screen) low = std::min(low, corner.y), high = std::max(high, corner.y);
            }
            float Length() const { return high - low; }
        } trunkSpan, crownSpan, wholeSpan;
        for (const Quad& quad : with.quads()) {
            bool gone = true;
            for (size_t i = 0; i < matched.size() && gone; ++i) {
                if (!matched[i] && same(quad, without.quads()[i])) gone = !(matched[i] = true);
            }
            if (!gone || (quad.sprite != trunk && quad.sprite != crown)) continue;
            (quad.sprite == trunk ? trunkSpan : crownSpan).Take(quad);
            wholeSpan.Take(quad);
        }
        return {trunkSpan.Length(), crownSpan.Length(), wholeSpan.Length()};
    }

    /// The pixels of the window that the obstacles cover: those that change when they are hidden.
    static int CoveredPixels(const std::vector<Ref<Object>>& obstacles) {
        const Bitmap shown = Window::Capture();
        for (const Ref<Object>& each : obstacles) each->SetActive(false);
        const Bitmap hidden = Window::Capture();
        for (const Ref<Object>& each : obstacles) each->SetActive(true);
        int covered = 0;
        for (size_t i = 0; i < shown.pixels.size(); ++i) covered += shown.pixels[i] != hidden.pixels[i];
        return covered;
    }
};

TEST_F(SceneryTest, AnObstacleIsDrawnAsTallHighAndLowInBothViewsAsInTheMiddle) {
    // The widest field leaves the camera room to show one tree near the top and near the bottom of the far view.
    Enter(MAPENUM::PUD_FLD_002);
    // One of the map's own trees, on a row where the camera, which keeps 8 rows from the bottom and 12 from the top,
    // can show it both high and low in the far view.
    const std::vector<ForceTreeData>& planted = MapData::Instance()->CurrentMap->treeData;
    const auto onRow = std::ranges::find_if(
        planted, [](const ForceTreeData& each) { return each.posi[1] >= 28 && each.posi[1] <= 31; });
    ASSERT_NE(onRow, planted.end());
    Object& tree = TreeNearest(onRow->vec());
    const Vec2 foot(tree.position());
    const struct {
        bool zoom;
        float size;
        /// Where its foot is shown, from -1 at the bottom of the view to 1 at the top, with all of it in view.
        std::vector<float> places;
    } views[] = {{true, 14, {0.65f, 0.3f, -0.5f, -0.9f}}, {false, 24, {0.8f, 0.4f, -0.5f, -0.85f}}};
    for (const auto& view : views) {
        Saved().ZoomOn = view.zoom;
        CameraController::Instance()->SwitchMode();
        ASSERT_NEAR(StandOn(foot).y, foot.y, 0.01f);
        PlayUntil([&] { return tree.IsActive(); });  // Shown once the character has come near.
        const Heights middle = DrawnHeights(tree);
        ASSERT_GT(middle.trunk, 0);
        ASSERT_GT(middle.crown, 0);
        for (const float place : view.places) {
            const Vec2 camera = StandOn({foot.x, std::round(foot.y - place * view.size)});
            const std::string at =
                fmt::format("{} view, at {:.2f}", view.zoom ? "near" : "far", (foot.y - camera.y) / view.size);
            ASSERT_NEAR((foot.y - camera.y) / view.size, place, 0.05f) << at;
            const Heights there = DrawnHeights(tree);
            fmt::print("{}: trunk {:.2f} crown {:.2f} whole {:.2f}\n", at, there.trunk / middle.trunk,
                       there.crown / middle.crown, there.whole / middle.whole);
            for (const auto [drawn, inMiddle] :
                 {std::pair{there.trunk, middle.trunk}, {there.crown, middle.crown}, {there.whole, middle.whole}}) {
                EXPECT_GT(drawn / inMiddle, 0.9f) << at;
                EXPECT_LT(drawn / inMiddle, 1.1f) << at;
            }
        }
    }
}

TEST_F(SceneryTest, ThePondsTreesCoverAsMuchOfTheFarViewHighInItAsLowInIt) {
    Enter(MAPENUM::PUD_FLD_001);
    // The two trees on the shore of the pond west of the crossroads.
    const std::vector<Ref<Object>> trees = {&TreeNearest({16, 23}), &TreeNearest({19, 23})};
    ASSERT_LT(Distance(StandOn({23, 10}), {23, 10}), 0.01f);
    const int high = CoveredPixels(trees);
    ASSERT_LT(Distance(StandOn({23, 40}), {23, 40}), 0.01f);  // As low in the view as from the map's top rows.
    const int low = CoveredPixels(trees);
    fmt::print("the pond's trees cover {} pixels high in the far view and {} low in it\n", high, low);
    EXPECT_GT(high, 1000);
    EXPECT_NEAR(static_cast<float>(low) / static_cast<float>(high), 1, 0.1f);
}

}  // namespace
}  // namespace gf
