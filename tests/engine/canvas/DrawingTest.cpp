/*
 * Looks at what the canvases hand over for drawing, and in what order. A frame can be written out
 * as text, one string for each quad, and the order is read from the list of shown boxes.
 */
#include <functional>

#include "engine/Frame.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/Mask.h"
#include "engine/canvas/layout/LayoutElement.h"
#include "support/CanvasTest.h"

namespace gf {
namespace {

class Drawing : public CanvasTest {
protected:
    /// Every quad of a frame, each as its sprite, corners, source, tint and clip.
    static std::vector<std::string> Drawn();
};

// Frames run first so that layout has settled. Sprites are written as addresses, so the strings
// compare only within one run of the program.
std::vector<std::string> Drawing::Drawn() {
    RunFrames();
    DrawList list;
    BuildDrawList(list);
    std::vector<std::string> quads;
    for (const Quad& q : list.quads()) {
        std::string one = fmt::format("{} ", static_cast<const void*>(q.sprite));
        for (const Corners* corners : {&q.screen, &q.source}) {
            // The shortest text that reads back as the same float, so even a tiny difference in a
            // corner shows.
            for (const Vec2& corner : *corners) one += fmt::format("{},{} ", corner.x, corner.y);
        }
        const Rect& clip = list.ClipOf(q);
        one += fmt::format("{} {} {} {} {} {} {} {}", q.tint.r, q.tint.g, q.tint.b, q.tint.a, clip.x, clip.y,
                           clip.width, clip.height);
        quads.push_back(std::move(one));
    }
    return quads;
}

TEST_F(Drawing, CanvasesInFrontComeAfterThoseBehindAndEachKeepsItsOwnOrder) {
    Show(R"({a: {}, up: {Canvas: {order: 2}, children: {b: {}, down: {Canvas: {order: -1}, children: {c: {}}}, d: {}}},
        e: {}, level: {Canvas: {order: 2}, children: {f: {}}}, g: {}})");
    std::string order;
    for (const ShownBox& shown : Canvas::Shown()) {
        // One-letter names mark the boxes under test; up, down and level are left out.
        if (const std::string& name = shown.box->object().name(); name.size() == 1) order += name;
    }
    // Order counts across all canvases, not within the parent: c is first through its -1, although
    // it lies inside up. The outer canvas follows with a, e and g, then up and level, which share
    // order 2 and keep the order of the tree.
    EXPECT_EQ(order, "caegbdf");
}

}  // namespace
}  // namespace gf
