#include "engine/assets/Resources.h"
#include "engine/draw/Camera.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/object/World.h"
#include "engine/window/Window.h"
#include "support/WorldTest.h"

namespace gf {
namespace {

struct AtlasTest : WorldTest {
    AtlasTest() { Object::Create("camera")->Add<Camera>(); }

    /// A picture of one colour, drawn one world unit wide at that place.
    static Ref<Object> Place(int width, int height, Pixel color, Vec2 position) {
        Bitmap bitmap(width, height);
        std::ranges::fill(bitmap.pixels, color);
        const Ref<Object> object = Object::Create("picture");
        object->Add<SpriteRenderer>()->sprite = Sprite::FromBitmap(std::move(bitmap), Vec2(0.5f), width);
        object->SetPosition(Vec3(position, 0));
        return object;
    }

    Window window{"", Window::Display::None};
};

TEST_F(AtlasTest, SmallPicturesFillTheRoomBesideATallOneWithoutTouching) {
    Place(600, 1900, {255, 255, 255, 255}, {0, -7});
    std::vector<std::pair<Ref<Object>, Pixel>> pictures;
    for (int i = 0; i < 60; ++i) {
        const Pixel color{static_cast<uint8_t>(4 * i), 100, 50, 255};
        pictures.emplace_back(Place(150 + i, 210 - 2 * i, color, Vec2(i % 6 - 3, i / 6 - 3) * 1.5f), color);
    }
    const Bitmap shown = Window::Capture();
    EXPECT_EQ(window.drawCalls(), 1);
    for (const auto& [object, color] : pictures) {
        const Vec2 share = Camera::Main()->ToScreen(object->position()) / Screen::kBounds.Size();
        EXPECT_EQ(shown.At(ToInt(share.x * shown.width), ToInt((1 - share.y) * shown.height)), color);
    }
}

TEST_F(AtlasTest, AFewPicturesTakeAFewMegabytes) {
    std::vector<std::pair<Ref<Object>, Pixel>> pictures;
    for (int i = 0; i < 10; ++i) {
        const Pixel color{static_cast<uint8_t>(20 * i), 200, 50, 255};
        pictures.emplace_back(Place(100, 100, color, Vec2(i % 3 - 1, i / 3 - 2) * 1.5f), color);
    }
    const Bitmap shown = Window::Capture();
    EXPECT_LE(window.textureBytes(), size_t{2} << 20);  // It was a page of 16 MB.
    for (const auto& [object, color] : pictures) {
        const Vec2 share = Camera::Main()->ToScreen(object->position()) / Screen::kBounds.Size();
        EXPECT_EQ(shown.At(ToInt(share.x * shown.width), ToInt((1 - share.y) * shown.height)), color);
    }
}

TEST_F(AtlasTest, ANewSceneTakesBackTheRoomOfPicturesThatHaveGone) {
    Place(100, 100, {255, 0, 0, 255}, {0, 0});
    const Ref<Object> backdrop = Place(1900, 1900, {0, 255, 0, 255}, {1, 0});
    Place(300, 300, {0, 0, 255, 255}, {2, 0});
    window.Show();
    backdrop->DestroyNow();
    window.Show();
    EXPECT_EQ(window.drawCalls(), 2);

    World::Get().AddScene("next");
    window.Show();
    EXPECT_EQ(window.drawCalls(), 1);
}

TEST_F(AtlasTest, AMissingPictureIsReportedOnceAndDrawsNothing) {
    const Bitmap empty = Window::Capture();
    for (int i = 0; i < 3; ++i) {
        Object::Create("picture")->Add<SpriteRenderer>()->sprite =
            Resources::LoadSprite("ui/no_such_picture#2", "the test");
    }
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("'ui/no_such_picture#2'")));
    const Bitmap shown = Window::Capture();
    EXPECT_EQ(window.drawCalls(), 0);
    EXPECT_EQ(shown.pixels, empty.pixels);
}

}  // namespace
}  // namespace gf
