#include "engine/draw/Camera.h"
#include "engine/window/Window.h"
#include "field/map/scenery/Terrain.h"
#include "support/WorldTest.h"

namespace gf {
namespace {

struct GroundTest : WorldTest {
    Window window{"", Window::Display::None};
};

// An opaque ground leaves the background unfilled, so a gap between its chunks or at the window's edge would show the
// black that the window is cleared with, and any other background would show where it is filled.
TEST_F(GroundTest, AnOpaqueGroundCoversTheWholeWindowWhereverTheCameraIs) {
    const Ref<Camera> camera = Object::Create("camera")->Add<Camera>();
    camera->background = {1, 0, 1, 1};
    const Ref<Terrain> ground = Object::Create("ground")->Add<Terrain>();
    ground->rows.assign(40, std::string(40, '.'));
    ground->base = {0.2f, 0.6f, 0.3f, 1};
    const Pixel green = Pixel::From(ground->base);
    const struct {
        Vec2 position;
        float size;
    } views[] = {{{20, 20}, 10}, {{13.37f, 21.91f}, 7.3f}, {{-3.3f, 4.05f}, 23.9f}, {{8.06f, 0.5f}, 15}};
    for (const auto& [position, size] : views) {
        SCOPED_TRACE(size);
        camera->object().SetPosition(Vec3(position, 0));
        camera->size = size;
        const Bitmap shot = Window::Capture();
        const auto other = std::ranges::count_if(
            shot.pixels, [&](Pixel pixel) { return pixel.r != green.r || pixel.g != green.g || pixel.b != green.b; });
        EXPECT_EQ(other, 0);
    }
}

TEST_F(GroundTest, AMovingCameraShowsTheChunksBeneathIt) {
    const Ref<Camera> camera = Object::Create("camera")->Add<Camera>();
    camera->size = 8;
    const auto pond = [] {
        const Ref<Object> object = Object::Create("ground");
        object->SetActive(false);  // Until its layers are set.
        const Ref<Terrain> ground = object->Add<Terrain>();
        ground->rows.assign(40, std::string(40, '.'));
        for (int row = 5; row < 12; ++row) ground->rows[row].replace(25, 7, "wwwwwww");
        ground->base = {0.2f, 0.6f, 0.3f, 1};
        ground->layers = {{.cells = "w", .bands = {{0.f, {0.1f, 0.2f, 0.9f, 1}}}}};
        object->SetActive(true);
        return ground;
    };
    Ref<Terrain> ground = pond();
    for (const Vec2& position : {Vec2(28, 31), Vec2(28, 20), Vec2(10, 31), Vec2(28.4f, 31.2f)}) {
        SCOPED_TRACE(position.x);
        camera->object().SetPosition(Vec3(position, 0));
        const Bitmap moved = Window::Capture();
        ground->object().DestroyNow();
        ground = pond();
        EXPECT_TRUE(Window::Capture().pixels == moved.pixels);
    }
}

}  // namespace
}  // namespace gf
