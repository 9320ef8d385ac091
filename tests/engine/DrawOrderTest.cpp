/*
 * Builds small scenes, turns them into a DrawList with BuildDrawList and reads the order and
 * content of the quads back. Sprites carry an identifying number in their colour, which comes out
 * in the quad's tint, so a test can tell which sprite a quad belongs to. The later tests change a
 * scene step by step and build the list again after each step, to check that nothing stale is
 * drawn. For still sprites they also count how many pieces were worked out again.
 */
#include "engine/Frame.h"
#include "engine/base/Random.h"
#include "engine/draw/Camera.h"
#include "engine/draw/ParticleEmitter.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/draw/WorldPass.h"
#include "engine/text/WorldLabel.h"
#include "support/WorldTest.h"

namespace gf {
namespace {

using DrawOrder = WorldTest;

// The rows are created almost in the reverse of their drawing order, so creation order alone
// cannot pass. Each row beats a later criterion with an earlier one: ground at sorting order 900
// still comes before floor at -3, and floor at -3 comes first in its layer although its z of -9 is
// the nearest.
TEST_F(DrawOrder, IsByLayerThenSortingOrderThenDistanceThenAge) {
    using enum DrawLayer;
    const struct {
        DrawLayer layer;
        int sortingOrder;
        float z;
        // The expected place, from 0 to 9, stored in the red channel as drawnAs / 255 so that the
        // tint gives the same digit back. The rows at z 0 and -0 compare equal, so the older one
        // gets 4 and the younger 5.
        int drawnAs;
    } oldestFirst[] = {{effect, -900, 9, 9}, {floor, 3, 9, 8},    {floor, 0, -5, 7},   {floor, 0, -0.1f, 6},
                       {floor, 0, 0, 4},     {floor, 0, -0.f, 5}, {floor, 0, 0.1f, 3}, {floor, 0, 5, 2},
                       {floor, -3, -9, 1},   {ground, 900, -9, 0}};
    Object::Create("camera")->Add<Camera>();
    for (const auto& each : oldestFirst) {
        SpriteRenderer& drawable = *Object::Create("dot")->Add<SpriteRenderer>();
        drawable.sprite = Sprite::White();
        drawable.color.r = each.drawnAs / 255.f;
        drawable.layer = each.layer;
        drawable.sortingOrder = each.sortingOrder;
        drawable.object().SetPosition({0, 0, each.z});
    }
    DrawList list;
    BuildDrawList(list);
    std::string drawn;
    for (const Quad& quad : list.quads()) drawn += std::to_string(quad.tint.r);
    EXPECT_EQ(drawn, "0123456789");
}

// Compares the list with a plain sort of 2000 dots. Two layers, six sorting orders and four depths
// make only 48 combinations, so some 40 dots share each one and age has to settle many ties.
TEST_F(DrawOrder, HoldsForACrowd) {
    struct Dot {
        DrawLayer layer;
        int sortingOrder;
        float z;
        int age;
        auto operator<=>(const Dot&) const = default;
    };
    Object::Create("camera")->Add<Camera>();
    std::vector<Dot> dots;
    RandomStream random("dots");
    for (int age = 0; age < 2000; ++age) {
        const Dot dot{random.Range(0, 3) == 0 ? DrawLayer::effect : DrawLayer::movingobj, random.Range(-3, 3) * 1000,
                      random.Range(-2, 2) * 0.5f, age};
        dots.push_back(dot);
        SpriteRenderer& drawable = *Object::Create("dot")->Add<SpriteRenderer>();
        drawable.sprite = Sprite::White();
        // One channel holds only 256 values, so the age is split over two: 1000 becomes red 232
        // and green 3, and 232 + 256 * 3 gives 1000 again.
        drawable.color.r = static_cast<float>(age % 256) / 255.f;
        drawable.color.g = static_cast<float>(age / 256) / 255.f;
        drawable.layer = dot.layer;
        drawable.sortingOrder = dot.sortingOrder;
        drawable.object().SetPosition({0, 0, dot.z});
    }
    // z is negated because the farther dot is drawn first. Age is unique, so no two dots compare
    // equal and the unstable sort has just one possible result.
    std::ranges::sort(dots, [](const Dot& a, const Dot& b) {
        return std::tuple(a.layer, a.sortingOrder, -a.z, a.age) < std::tuple(b.layer, b.sortingOrder, -b.z, b.age);
    });
    DrawList list;
    BuildDrawList(list);
    // Must stop the test on a mismatch, since the loop below indexes the quads by the number of
    // dots.
    ASSERT_EQ(list.quads().size(), dots.size());
    for (size_t i = 0; i < dots.size(); ++i) {
        const Pixel tint = list.quads()[i].tint;
        ASSERT_EQ(tint.r + 256 * tint.g, dots[i].age) << i;
    }
}

TEST_F(DrawOrder, AnEmitterIsDrawnWhileItHasParticles) {
    Object::Create("camera")->Add<Camera>();
    ParticleEmitter& sparks = *Object::Create("sparks")->Add<ParticleEmitter>();
    sparks.sprites = {Sprite::White()};
    sparks.burst = 3;
    // Sets both components, so every particle lives half a second and one second of running
    // outlasts them all.
    sparks.lifetime = Vec2(0.5f);
    const auto drawn = [] {
        DrawList list;
        BuildDrawList(list);
        return list.quads().size();
    };
    // The steps build on one another and must stay in this order: each starts from the emitter as
    // the previous one left it.
    const struct {
        const char* when;
        std::function<void()> make;
        size_t drawn;
    } steps[] = {
        {"it has burst", [] { RunFrames(1); }, 3},
        {"its particles have died", [] { RunSeconds(1); }, 0},
        {"it has burst again", [&] { sparks.Play(), RunFrames(1); }, 3},
        {"it was switched off", [&] { sparks.object().SetActive(false); }, 0},
        {"it was switched on", [&] { sparks.object().SetActive(true), RunFrames(1); }, 3},
    };
    for (const auto& step : steps) {
        step.make();
        EXPECT_EQ(drawn(), step.drawn) << step.when;
    }
}

TEST_F(DrawOrder, ALabelsGlyphsFollowItsColoursAndPlaceFromFrameToFrame) {
    Object::Create("camera")->Add<Camera>();
    WorldLabel& label = *Object::Create("label")->Add<WorldLabel>();
    label.SetText("<color=#ff0000>4</color>2");
    label.outline = 1;
    // Returns the quads by value, as the list they come from ends with the call.
    const auto frame = [] {
        DrawList list;
        BuildDrawList(list);
        return list.quads();
    };
    // The "4" keeps the red of its tag while the "2" follows the label's colour. The label's alpha
    // of 0.5 applies to everything, the tagged letter and the opaque outline included, hence 128
    // in each tint.
    const struct {
        const char* when;
        std::function<void()> make;
        /// The outlines first, then the letters.
        std::vector<Pixel> tints;
    } steps[] = {
        {"it is first drawn", [] {}, {{0, 0, 0, 255}, {0, 0, 0, 255}, {255, 0, 0, 255}, {255, 255, 255, 255}}},
        {"its colours have changed",
         [&] { label.color = {0, 0, 1, 0.5f}, label.outlineColor = {0, 1, 0, 1}; },
         {{0, 255, 0, 128}, {0, 255, 0, 128}, {255, 0, 0, 128}, {0, 0, 255, 128}}},
        {"it has moved",
         [&] { label.object().Translate({1, 0, 0}); },
         {{0, 255, 0, 128}, {0, 255, 0, 128}, {255, 0, 0, 128}, {0, 0, 255, 128}}},
        {"its outline has gone", [&] { label.outline = 0; }, {{255, 0, 0, 128}, {0, 0, 255, 128}}},
        {"its text has changed", [&] { label.SetText("7"); }, {{0, 0, 255, 128}}},
    };
    // A frame from before the first step, so that this step, which changes nothing, is checked for
    // staying put.
    std::vector<Quad> before = frame();
    for (const auto& step : steps) {
        step.make();
        const std::vector<Quad> quads = frame();
        std::vector<Pixel> tints;
        for (const Quad& quad : quads) tints.push_back(quad.tint);
        EXPECT_EQ(tints, step.tints) << step.when;
        if (quads.size() == before.size()) {  // Every glyph moves with the label, and only then.
            // The first corner of the first quad gives the shift, and every other corner must have
            // moved by the same amount. Steps that change the number of quads, from four to two
            // and from two to one, have nothing to be paired with and skip this.
            const Vec2 moved = quads[0].screen[0] - before[0].screen[0];
            EXPECT_EQ(glm::length(moved) > 0, std::string_view(step.when) == "it has moved") << step.when;
            for (size_t i = 0; i < quads.size(); ++i) {
                for (const size_t corner : {0, 1, 2, 3}) {
                    const Vec2 off = quads[i].screen[corner] - before[i].screen[corner] - moved;
                    EXPECT_LT(glm::length(off), 1e-3f) << step.when << " " << i;
                }
            }
        }
        before = quads;
    }
}

/// A tree, still, with its trunk and its crown a row apart, and someone who walks among them.
class StillDrawables : public WorldTest {
protected:
    // The ids 1, 2 and 0 of trunk, crown and walker end up in the red channel and are the digits
    // that the sorting test reads. The walker is not marked still, so it is no part of the rebuild
    // counts.
    StillDrawables() {
        camera_ = Object::Create("camera")->Add<Camera>();
        tree_ = Object::Create("tree");
        Part("trunk", kTreeRow, 1, tree_).SetStill(true);
        Part("crown", kTreeRow + 1, 2, tree_).SetStill(true);
        walker_ = Part("walker", 0, 0, Object::Create("walkers"));
    }

    static SpriteRenderer& Part(const std::string& name, int order, int id, const Ref<Object>& parent) {
        SpriteRenderer& part = *Object::Create(name)->Add<SpriteRenderer>();
        part.object().SetParent(parent);
        part.sprite = Sprite::White();
        part.color.r = static_cast<float>(id) / 255.f;
        part.sortingOrder = order;
        return part;
    }

    SpriteRenderer& crown() const { return *tree_->Find("crown")->Get<SpriteRenderer>(); }

    /// The quads of a frame, and how many still pieces it worked out again.
    std::pair<std::vector<Quad>, size_t> Frame() const {
        // The counter runs on across frames, so only the difference belongs to this one.
        const size_t before = WorldPass::StillRebuilds();
        list_.Clear();
        BuildDrawList(list_);
        return {list_.quads(), WorldPass::StillRebuilds() - before};
    }

    /// What the same frame hands on when nothing is kept.
    std::vector<Quad> Unkept() const {
        // Draws the tree as ordinary sprites for one frame, then marks it still again. The extra
        // frame at the end absorbs the rebuilding which that causes; otherwise it would be counted
        // in the caller's next Frame().
        for (const Ref<SpriteRenderer>& part : tree_->GetAllInChildren<SpriteRenderer>()) part->SetStill(false);
        std::vector<Quad> quads = Frame().first;
        for (const Ref<SpriteRenderer>& part : tree_->GetAllInChildren<SpriteRenderer>()) part->SetStill(true);
        Frame();  // Takes the tree back.
        return quads;
    }

    static constexpr int kTreeRow = 10;
    Ref<Camera> camera_;
    Ref<Object> tree_;
    Ref<SpriteRenderer> walker_;
    mutable DrawList list_;
};

// The sizes are compared first because this form of std::equal reads as many elements from b as a
// has. Positions must match exactly, without a tolerance.
bool SameQuads(const std::vector<Quad>& a, const std::vector<Quad>& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](const Quad& x, const Quad& y) {
               return x.sprite == y.sprite && x.screen == y.screen && x.source == y.source && x.tint == y.tint &&
                      x.blend == y.blend && x.clip == y.clip;
           });
}

TEST_F(StillDrawables, AreWorkedOutAgainOnlyWhenTheyChangeAndDrawAsIfNothingWereKept) {
    // Lets the still pieces be worked out for the first time, so that the next count starts from a
    // kept tree.
    Frame();
    walker_->object().SetPosition({3, 1, 0});
    camera_->object().SetPosition({1, 2, 0});
    camera_->size = 6;
    EXPECT_EQ(Frame().second, 0u) << "the walker and the camera moved, the tree did not";

    // The changes pile up on the same tree, and each is counted against the state before it.
    // Moving the tree rebuilds two pieces, since trunk and crown both move with their parent; the
    // others touch the crown alone.
    const struct {
        const char* change;
        std::function<void()> make;
        size_t rebuilt;
    } cases[] = {
        {"the crown fades", [this] { crown().color.a = 0.3f; }, 1},
        {"the crown shows another sprite", [this] { crown().sprite = Sprite::FromBitmap(Bitmap(2, 4)); }, 1},
        {"the crown is tiled", [this] { crown().tiledSize = {2.5f, 1}; }, 1},
        {"the crown is mirrored", [this] { crown().flipX = true; }, 1},
        {"the crown moves up a row", [this] { crown().sortingOrder = kTreeRow + 2; }, 1},
        {"the crown moves behind the trunk", [this] { crown().sortingOrder = kTreeRow - 1; }, 1},
        {"the crown comes nearer in the trunk's row, in front of it again",
         [this] {
             // Within one row the distance decides: at z -1 the crown is nearer than the trunk at
             // 0 and is drawn after it.
             crown().sortingOrder = kTreeRow;
             crown().object().SetPosition({0, 0, -1});
         },
         1},
        {"the crown grows", [this] { crown().object().SetLocalScale({1.5f, 2, 1}); }, 1},
        {"the tree is moved", [this] { tree_->SetPosition({-2, 4, 0}); }, 2},
        {"the crown is hidden", [this] { crown().color.a = 0; }, 1},
    };
    for (const auto& c : cases) {
        c.make();
        const auto [quads, rebuilt] = Frame();
        EXPECT_EQ(rebuilt, c.rebuilt) << c.change;
        // A second frame without a change must find everything kept.
        EXPECT_EQ(Frame().second, 0u) << c.change;
        EXPECT_TRUE(SameQuads(quads, Unkept())) << c.change;
    }
}

TEST_F(StillDrawables, SortWithWhoeverWalksAmongThem) {
    // In the expected strings 0 is the walker, 1 the trunk and 2 the crown. "102" needs the walker
    // to come between two kept pieces, so the tree cannot be handed on as one block.
    const struct {
        int row;
        float z;
        const char* drawn;
    } cases[] = {
        {kTreeRow - 1, 0, "012"},  // In the row behind: drawn first, so the tree hides it.
        {kTreeRow, 1, "012"},      // In the trunk's row, farther.
        {kTreeRow, -1, "102"},     // In the trunk's row, nearer: over the trunk, under the crown.
        {kTreeRow + 1, -1, "120"}, {kTreeRow + 5, 0, "120"},
    };
    for (const auto& c : cases) {
        walker_->sortingOrder = c.row;
        walker_->object().SetPosition({0, 0, c.z});
        std::string drawn;
        // The loop's range is a member of the returned pair, which keeps the whole temporary alive
        // until the loop ends.
        for (const Quad& quad : Frame().first) drawn += std::to_string(quad.tint.r);
        EXPECT_EQ(drawn, c.drawn) << c.row << " " << c.z;
    }
    // Switching a still piece off must take its quad out, leaving the trunk and the walker, and
    // switching it on must bring it back.
    crown().object().SetActive(false);
    EXPECT_EQ(Frame().first.size(), 2u);
    crown().object().SetActive(true);
    EXPECT_EQ(Frame().first.size(), 3u);
}

}  // namespace
}  // namespace gf
