#include "engine/base/Random.h"
#include "engine/draw/MeshTerrain.h"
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
    ASSERT_EQ(mesh.uvs.size(), 9u);
    ASSERT_EQ(mesh.triangles.size(), 2u * 4 * 3);
    EXPECT_EQ(mesh.vertices[4], Vec3(2, 4, 3));
    EXPECT_EQ(mesh.vertices[6], Vec3(0, 2, 6));
    EXPECT_EQ(mesh.uvs[5], Vec2(1, 0.5f));
    EXPECT_EQ(mesh.uvs[6], Vec2(0, 1));

    float area = 0;
    float lastNearEdge = 99;
    for (size_t first = 0; first < mesh.triangles.size(); first += 3) {
        const Vec3 a = mesh.vertices[mesh.triangles[first]], b = mesh.vertices[mesh.triangles[first + 1]];
        const Vec3 c = mesh.vertices[mesh.triangles[first + 2]];
        // Seen from above: every triangle wound the same way, none overlapping, so the areas add up to the grid.
        const float turn = (b.x - a.x) * (c.z - a.z) - (c.x - a.x) * (b.z - a.z);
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
            const Vec3 a = mesh.vertices[mesh.triangles[first]], b = mesh.vertices[mesh.triangles[first + 1]];
            const Vec3 c = mesh.vertices[mesh.triangles[first + 2]];
            const float whole = (b.x - a.x) * (c.z - a.z) - (c.x - a.x) * (b.z - a.z);
            const float u = ((b.x - point.x) * (c.z - point.y) - (c.x - point.x) * (b.z - point.y)) / whole;
            const float v = ((c.x - point.x) * (a.z - point.y) - (a.x - point.x) * (c.z - point.y)) / whole;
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

}  // namespace
}  // namespace gf
