/*
 * Cuts triangles and a square to a 100 by 50 window and checks what is left by its area, place,
 * picture points and tags. Each case gives its corners their source through SourceAt, clips the
 * polygon in place and measures it with Area, so no case has to spell out the corners it expects.
 */
#include "engine/window/ClipPolygon.h"

#include <gtest/gtest.h>

namespace gf {
namespace {

struct Corner {
    Vec2 position, source;
    int tag = 7;
};

/// What the picture looks up at each point, so that a cut corner can be checked against it.
Vec2 SourceAt(Vec2 position) { return position * 0.01f + Vec2(0.2f, 0.3f); }

// Shoelace formula: the cross products add up to twice the signed area, the modulo joins the last
// corner to the first, and the absolute value makes the winding irrelevant.
float Area(const std::vector<Corner>& polygon) {
    float twice = 0;
    for (size_t i = 0; i < polygon.size(); ++i) {
        const Vec2 a = polygon[i].position, b = polygon[(i + 1) % polygon.size()].position;
        twice += a.x * b.y - b.x * a.y;
    }
    return std::abs(twice) / 2;
}

TEST(ClipPolygon, KeepsThePartInsideWithItsPictureInPlace) {
    constexpr Rect kWindow{0, 0, 100, 50};
    const struct {
        const char* what;
        std::vector<Vec2> corners;
        float area;
    } cases[] = {
        {"inside", {{10, 10}, {40, 10}, {10, 40}}, 450},
        {"over the right edge", {{80, 10}, {120, 10}, {80, 30}}, 400 - 100},
        {"over a corner", {{90, -10}, {110, -10}, {110, 10}, {90, 10}}, 100},
        {"around it all", {{-500, -500}, {500, -500}, {0, 500}}, 100 * 50},
        {"beyond it", {{120, 10}, {150, 10}, {120, 40}}, 0},
        {"touching an edge from outside", {{100, 10}, {130, 10}, {100, 40}}, 0},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.what);
        std::vector<Corner> polygon;
        for (const Vec2& p : each.corners) polygon.push_back({p, SourceAt(p)});
        ClipPolygon(polygon, kWindow);

        EXPECT_NEAR(polygon.size() < 3 ? 0 : Area(polygon), each.area, 0.01f);
        for (const Corner& corner : polygon) {
            EXPECT_TRUE(kWindow.Contains(corner.position)) << corner.position.x << ", " << corner.position.y;
            // SourceAt is linear, so a corner cut at (100, 10) must carry (1.2, 0.4), the source
            // interpolated along with the position.
            EXPECT_NEAR(glm::distance(corner.source, SourceAt(corner.position)), 0, 1e-5f);
            EXPECT_EQ(corner.tag, 7);
        }
    }
}

}  // namespace
}  // namespace gf
