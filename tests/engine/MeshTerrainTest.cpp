#include "engine/Frame.h"
#include "engine/base/Random.h"
#include "engine/draw/Camera.h"
#include "engine/draw/MeshTerrain.h"
#include "engine/window/Window.h"
#include "support/WorldTest.h"

namespace gf {
namespace {

class MeshTerrainTest : public WorldTest {
protected:
    /// Three columns by three rows, a cell 2 wide and 3 deep, with its near left corner at (-2, 1, 10).
    static Ref<MeshTerrain> SmallHill() {
        return Spawn(R"(
position: [-2, 1, 10]
MeshTerrain:
  size: [4, 6]
  heights: [[0, 1, 2],
            [0, 4, 0],
            [2, 0, 0]])")
            ->Get<MeshTerrain>();
    }

    /// The corners of the triangle that starts there.
    static std::array<Vec3, 3> Triangle(const MeshTerrain::Mesh& mesh, size_t first) {
        return {mesh.vertices[mesh.triangles[first]].position, mesh.vertices[mesh.triangles[first + 1]].position,
                mesh.vertices[mesh.triangles[first + 2]].position};
    }
    /// Twice the area of a triangle seen from above, x to the right and z up: negative when it runs clockwise.
    static float Turn(Vec3 a, Vec3 b, Vec3 c) { return (b.x - a.x) * (c.z - a.z) - (c.x - a.x) * (b.z - a.z); }
};

TEST_F(MeshTerrainTest, HeightIsOnTheTriangleDrawnThereAndLevelBeyondTheEdge) {
    const Ref<MeshTerrain> hill = SmallHill();
    const struct {
        float x, z, height;
    } cases[] = {
        {-2, 10, 1},    {0, 13, 5},       {2, 16, 1},     {-2, 16, 3},   // Corners of cells.
        {-1, 10, 1.5f}, {0, 11.5f, 3.5f}, {-1, 11.5f, 3},                // Along edges and the diagonal.
        {-1, 11, 2.5f},                                                  // Near right triangle: ½·(1 − 0) + ⅓·(4 − 1).
        {-1.5f, 12, 2},                                                  // Far left triangle: ⅔·(0 − 0) + ¼·(4 − 0).
        {-9, 10, 1},    {9, 10, 3},       {0, 99, 1},     {-9, -99, 1},  // Beyond the grid.
    };
    for (const auto& c : cases) EXPECT_FLOAT_EQ(hill->HeightAt({c.x, 50, c.z}), c.height) << c.x << ", " << c.z;
}

TEST_F(MeshTerrainTest, MeshCoversEachCellOnceFarRowsFirstWithTheSpriteStretchedOverIt) {
    const Ref<MeshTerrain> hill = SmallHill();
    const MeshTerrain::Mesh mesh = hill->BuildMesh();
    ASSERT_EQ(mesh.vertices.size(), 9u);
    ASSERT_EQ(mesh.triangles.size(), 2u * 4 * 3);
    EXPECT_EQ(mesh.vertices[4].position, Vec3(2, 4, 3));
    EXPECT_EQ(mesh.vertices[6].position, Vec3(0, 2, 6));
    EXPECT_EQ(mesh.vertices[5].source, Vec2(1, 0.5f));
    EXPECT_EQ(mesh.vertices[6].source, Vec2(0, 1));

    float area = 0;
    float lastNearEdge = 99;
    for (size_t first = 0; first < mesh.triangles.size(); first += 3) {
        const auto [a, b, c] = Triangle(mesh, first);
        // Seen from above: every triangle wound the same way, none overlapping, so the areas add up to the grid.
        const float turn = Turn(a, b, c);
        EXPECT_LT(turn, 0) << first;
        area -= turn / 2;
        const float nearEdge = std::min({a.z, b.z, c.z});
        EXPECT_LE(nearEdge, lastNearEdge) << first;
        lastNearEdge = nearEdge;
        // The mesh's surface is the one that the height lookup reads.
        const Vec3 middle = (a + b + c) / 3.f;
        EXPECT_FLOAT_EQ(hill->HeightAt(middle + Vec3(-2, 0, 10)), middle.y + 1) << first;
    }
    EXPECT_FLOAT_EQ(area, 4 * 6);
}

TEST_F(MeshTerrainTest, HeightAnywhereLiesOnTheMesh) {
    const Ref<MeshTerrain> hill = SmallHill();
    const MeshTerrain::Mesh mesh = hill->BuildMesh();
    RandomStream random(7);
    for (int i = 0; i < 200; ++i) {
        const Vec2 point{random.Range(0.f, 4.f), random.Range(0.f, 6.f)};
        int found = 0;
        for (size_t first = 0; first < mesh.triangles.size(); first += 3) {
            const auto [a, b, c] = Triangle(mesh, first);
            const Vec3 p{point.x, 0, point.y};
            const float whole = Turn(a, b, c), u = Turn(p, b, c) / whole, v = Turn(p, c, a) / whole;
            if (u < 0 || v < 0 || u + v > 1) continue;
            ++found;
            const float height = u * a.y + v * b.y + (1 - u - v) * c.y;
            EXPECT_NEAR(hill->HeightAt({point.x - 2, 0, point.y + 10}), height + 1, 1e-5f)
                << point.x << ", " << point.y;
            break;
        }
        EXPECT_EQ(found, 1) << point.x << ", " << point.y;
    }
}

TEST_F(MeshTerrainTest, ARaggedGridIsRefusedAndLiesFlat) {
    const struct {
        const char* yaml;
    } cases[] = {
        {"{size: [4, 4], heights: [[1, 2], [3]]}"},    {"{size: [4, 4], heights: [[1, 2]]}"},
        {"{size: [4, 4], heights: [[1], [2]]}"},       {"{size: [4, 4]}"},
        {"{size: [0, 4], heights: [[1, 2], [3, 4]]}"},
    };
    for (const auto& c : cases) {
        const Ref<Object> ground = Spawn(std::string("position: [0, 5, 0]\nMeshTerrain: ") + c.yaml);
        EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("a terrain needs"))) << c.yaml;
        EXPECT_EQ(ground->Get<MeshTerrain>()->HeightAt({1, 0, 1}), 5) << c.yaml;
        EXPECT_EQ(ground->Get<MeshTerrain>()->BuildMesh().triangles.size(), 6u) << c.yaml;
    }
}

TEST_F(MeshTerrainTest, TheActiveOneIsTheLastEnabled) {
    const Ref<MeshTerrain> first = SmallHill(), second = SmallHill();
    EXPECT_EQ(MeshTerrain::Active(), second);
    second->SetEnabled(false);
    EXPECT_EQ(MeshTerrain::Active(), first);
    first->object().Destroy();
    RunFrames();
    EXPECT_EQ(MeshTerrain::Active(), nullptr);
}

/// Rolling ground, every height below the camera, seen through a perspective camera over a black sky.
class TerrainLook : public WorldTest {
protected:
    TerrainLook() {
        Spawn(R"(
position: [-6, 0, 2]
MeshTerrain:
  size: [12, 30]
  heights: [[0, 0, 0, 0], [0, 1, 2, 0.5], [1, 3, 0, 2], [0, 1, 2.5, 1], [2, 0, 1, 0], [0.5, 2, 0, 1.5]]
  perspective: true
  layer: ground)")
            ->Get<MeshTerrain>()
            ->sprite = Stripes();
        camera_ = Object::Create("lens")->Add<Camera>();
        camera_->perspective = true;
        camera_->fieldOfView = 60;
        camera_->object().SetPosition({0, 3.5f, 0});
    }

    /// Bright and dark stripes across the grid, so that a texture that jumped would show.
    static SpritePtr Stripes() {
        Bitmap stripes(8, 64);
        for (int y = 0; y < stripes.height; ++y) {
            for (int x = 0; x < stripes.width; ++x)
                stripes.At(x, y) = y / 4 % 2 ? Pixel{255, 230, 90, 255} : Pixel{90, 40, 200, 255};
        }
        return Sprite::FromBitmap(std::move(stripes));
    }

    static bool IsSky(Pixel pixel) { return pixel.r + pixel.g + pixel.b == 0; }

    /// Ground seen from above it shows, in each column of the screen, as one run up from the bottom: sky below ground
    /// is a crack between triangles. Gives the ground's share of the picture.
    static float GroundWithoutCracks(const Bitmap& picture) {
        int ground = 0, cracks = 0;
        for (int x = 0; x < picture.width; ++x) {
            bool skySeen = false;
            for (int y = picture.height - 1; y >= 0; --y) {
                const bool sky = IsSky(picture.At(x, y));
                if (!sky && skySeen) ++cracks;
                skySeen |= sky;
                ground += !sky;
            }
        }
        EXPECT_EQ(cracks, 0);
        return static_cast<float>(ground) / static_cast<float>(picture.pixels.size());
    }

    Ref<Camera> camera_;
};

TEST_F(TerrainLook, ShowsNoCrackBetweenItsTriangles) {
    const struct {
        Vec3 at, turn;
    } views[] = {{{0, 3.5f, 0}, {0, 0, 0}}, {{-2, 3.8f, 1}, {0, 20, 0}}, {{3, 3.2f, 4}, {0, -30, 0}}};
    for (const auto& view : views) {
        camera_->object().SetPosition(view.at);
        camera_->object().SetRotation(view.turn);
        EXPECT_GT(GroundWithoutCracks(Window::Capture()), 0.3f) << view.turn.x << " " << view.turn.y;
    }
}

TEST_F(TerrainLook, WhatCrossesTheNearPlaneIsCutThereAndNotTornAcrossTheSky) {
    // Standing over the middle of it, low: the cells behind and beside are cut by the near plane. Everything lies
    // below the camera, so nothing may show above the middle of the screen, which is level with it.
    camera_->nearClip = 0.5f;
    for (const Vec3& at : {Vec3(0, 3.1f, 12), Vec3(-4, 3.4f, 20), Vec3(5, 3.2f, 8)}) {
        camera_->object().SetPosition(at);
        const Bitmap picture = Window::Capture();
        int aboveTheMiddle = 0;
        for (int y = 0; y < picture.height / 2 - 1; ++y) {
            for (int x = 0; x < picture.width; ++x) aboveTheMiddle += !IsSky(picture.At(x, y));
        }
        EXPECT_EQ(aboveTheMiddle, 0) << at.x << " " << at.z;
        EXPECT_GT(GroundWithoutCracks(picture), 0.2f) << at.x << " " << at.z;
    }
}

TEST_F(TerrainLook, DoesNotFlickerAsTheCameraEases) {
    // Steps of a hundredth of a pixel or so move every edge by as much, which may turn the pixels along it from one
    // colour to the other; anywhere else, a pixel that did so would be flicker.
    const auto differ = [](Pixel a, Pixel b, int by) {
        return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)}) > by;
    };
    Bitmap before = Window::Capture();
    for (int frame = 1; frame <= 6; ++frame) {
        camera_->object().SetPosition({0.002f * static_cast<float>(frame), 3.5f, 0.003f * static_cast<float>(frame)});
        Bitmap after = Window::Capture();
        int flickered = 0;
        for (int y = 1; y < after.height - 1; ++y) {
            for (int x = 1; x < after.width - 1; ++x) {
                if (!differ(before.At(x, y), after.At(x, y), 100)) continue;
                bool onAnEdge = false;
                for (int dy = -1; dy <= 1; ++dy) {
                    for (int dx = -1; dx <= 1; ++dx) onAnEdge |= differ(before.At(x, y), before.At(x + dx, y + dy), 40);
                }
                flickered += !onAnEdge;
            }
        }
        EXPECT_EQ(flickered, 0) << frame;
        before = std::move(after);
    }
}

TEST_F(TerrainLook, OnceTheLensRestsItIsPaintedAndLooksTheSame) {
    // Each capture is a frame. The first draws triangle by triangle, the next paints, and from then on a few bands of
    // painting show, and every frame looks as the first.
    const Bitmap drawn = Window::Capture();
    for (int frame = 1; frame <= 4; ++frame) {
        const Bitmap shown = Window::Capture();
        int differ = 0;
        for (size_t i = 0; i < drawn.pixels.size(); ++i) {
            const Pixel a = drawn.pixels[i], b = shown.pixels[i];
            differ += std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)}) > 2;
        }
        EXPECT_LT(differ, static_cast<int>(drawn.pixels.size() / 1000)) << frame;
    }
    DrawList list;
    const auto quads = [&] {
        BuildDrawList(list);
        return list.quads().size();
    };
    EXPECT_LE(quads(), 4u);
    camera_->object().SetPosition({0, 3.5f, 0.5f});
    EXPECT_GT(quads(), 200u);
}

}  // namespace
}  // namespace gf
