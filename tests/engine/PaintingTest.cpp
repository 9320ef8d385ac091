#include "engine/draw/Camera.h"
#include "engine/draw/Drawable.h"
#include "engine/draw/Painting.h"
#include "engine/window/Window.h"
#include "support/WorldTest.h"

namespace gf {
namespace {

/// A few pictures over each other, drawn straight on or through one painting of them.
class Pictures : public Drawable {
public:
    bool painted = false;

protected:
    bool MayShowIn(const Rect&) const override { return true; }

    void Draw(DrawList& list, const WorldView& view) const override {
        const Affine toScreen = view.toScreen * LocalToWorld();
        if (!painted) {
            for (const auto& [sprite, area, tint] : parts_) list.Add(*sprite, toScreen, area, tint);
            return;
        }
        if (!painting_) {
            painting_.emplace(kSize, [this](DrawList& content) {
                for (const auto& [sprite, area, tint] : parts_) content.Add(*sprite, Affine{}, area, tint);
            });
        }
        const Corners screen{toScreen.Apply({0, 0}), toScreen.Apply({kSize.x, 0}), toScreen.Apply(kSize),
                             toScreen.Apply({0, kSize.y})};
        list.Add(*painting_, screen, {{{0, 0}, {1, 0}, {1, 1}, {0, 1}}});
    }

private:
    static constexpr Vec2 kSize{3, 2};

    static SpritePtr Stripes() {
        Bitmap stripes(24, 6);
        for (int x = 0; x < stripes.width; ++x) {
            for (int y = 0; y < stripes.height; ++y) {
                stripes.At(x, y) = {static_cast<uint8_t>(x * 10), static_cast<uint8_t>(x % 3 * 120), 90, 255};
            }
        }
        return Sprite::FromBitmap(std::move(stripes));
    }

    struct Part {
        SpritePtr sprite;
        Rect area;
        Color tint;
    };
    const std::vector<Part> parts_{{Sprite::White(), {0, 0, kSize.x, kSize.y}, {0.2f, 0.5f, 0.3f, 1}},
                                   {Stripes(), {0.3f, 0.2f, 2.3f, 1.1f}, kWhite},
                                   {Sprite::White(), {1.1f, 0.7f, 1.6f, 0.9f}, {1, 0, 0, 0.5f}}};
    mutable std::optional<Painting> painting_;
};

struct PaintingTest : WorldTest {
    PaintingTest() { Object::Create("camera")->Add<Camera>(); }

    static Ref<Pictures> Place(Vec2 position) {
        const Ref<Object> object = Object::Create("pictures");
        object->SetPosition(Vec3(position, 0));
        return object->Add<Pictures>();
    }

    /// The most that a channel of a pixel differs between the pictures drawn straight on and painted.
    static int PaintedDifference(const std::vector<Ref<Pictures>>& pictures) {
        for (const auto& each : pictures) each->painted = false;
        const Bitmap straight = Window::Capture();
        for (const auto& each : pictures) each->painted = true;
        const Bitmap painted = Window::Capture();
        int most = 0;
        for (size_t i = 0; i < straight.pixels.size(); ++i) {
            const Pixel a = straight.pixels[i], b = painted.pixels[i];
            most = std::max({most, std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
        }
        return most;
    }

    Window window{"", Window::Display::None};
};

TEST_F(PaintingTest, LooksAsWhatItHoldsWouldWhereverAndAtWhateverSizeItIsShown) {
    const struct {
        Vec2 position;
        float cameraSize;
    } cases[] = {{{0, 0}, 10}, {{0.013f, -0.29f}, 10}, {{-1.37f, 0.51f}, 7.3f}, {{2.05f, 3.3f}, 23.9f}};
    const Ref<Pictures> pictures = Place({0, 0});
    for (const auto& [position, cameraSize] : cases) {
        SCOPED_TRACE(cameraSize);
        pictures->object().SetPosition(Vec3(position, 0));
        Camera::Main()->size = cameraSize;
        EXPECT_LE(PaintedDifference({pictures}), 2);
    }
}

TEST_F(PaintingTest, ManyOfThemArePaintedInOneDrawCallAndShownInAnother) {
    std::vector<Ref<Pictures>> pictures;
    for (int i = 0; i < 40; ++i) pictures.push_back(Place({i % 5 * 3.1f - 7, i / 5 * 2.1f - 8}));
    Camera::Main()->size = 20;
    EXPECT_LE(PaintedDifference(pictures), 2);
    EXPECT_EQ(window.drawCalls(), 1 + 1);
    Window::Capture();
    EXPECT_EQ(window.drawCalls(), 1);
    EXPECT_EQ(window.triangles(), 2 * 40);
}

TEST_F(PaintingTest, ItsPagesGrowToWhatAFrameShowsAndNoFurther) {
    std::vector<Ref<Pictures>> pictures;
    for (int i = 0; i < 12; ++i) pictures.push_back(Place({i % 4 * 3.1f - 6, i / 4 * 2.1f - 3}));
    for (const auto& each : pictures) each->painted = true;
    // As when a camera moves in on a new scene: each size needs the room of the last one, which is given back.
    for (const float cameraSize : {16.f, 11.f, 7.3f, 16.f, 7.3f}) {
        Camera::Main()->size = cameraSize;
        window.Show();
    }
    // A page of paintings took 8 MB, and the sprites' 16 MB. What is shown here is 12 paintings of about 200 x 130.
    EXPECT_LT(window.textureBytes(), size_t{6} << 20);
    EXPECT_LE(PaintedDifference(pictures), 2);
}

TEST_F(PaintingTest, OneNotShownForAWhileGivesUpItsPlaceAndIsPaintedAgainWhenItComesBack) {
    const Ref<Pictures> stays = Place({-4, 0}), leaves = Place({2, 0});
    stays->painted = leaves->painted = true;
    window.Show();
    const struct {
        int framesAway;
        int drawCalls;  // Of the frame that shows it again: a painting pass and the frame's own.
    } cases[] = {{5, 1}, {40, 2}, {1, 1}, {60, 2}};
    for (const auto& [framesAway, drawCalls] : cases) {
        SCOPED_TRACE(framesAway);
        leaves->object().SetActive(false);
        for (int frame = 0; frame < framesAway; ++frame) window.Show();
        EXPECT_EQ(window.drawCalls(), 1);
        leaves->object().SetActive(true);
        window.Show();
        EXPECT_EQ(window.drawCalls(), drawCalls);
        window.Show();
        EXPECT_EQ(window.drawCalls(), 1);
    }
}

// As when a camera moves in close and back: at a camera size of 1 each is 1,440 by 960 pixels, and a page of 2,048 by
// 1,024 holds only one of them. Those that find no room are left out, and the background shows in their place.
TEST_F(PaintingTest, ThoseThatFindNoRoomAreLeftOutUntilThereIsRoomAgain) {
    std::vector<Ref<Pictures>> pictures;
    for (int i = 0; i < 7; ++i) pictures.push_back(Place({i * 0.3f - 1.5f, -1}));
    for (const auto& each : pictures) each->painted = true;
    const struct {
        float cameraSize;
        int shown;
    } views[] = {{2, 7}, {1, 4}, {2, 7}};
    for (const auto& [cameraSize, shown] : views) {
        SCOPED_TRACE(cameraSize);
        Camera::Main()->size = cameraSize;
        for (int frame = 0; frame < 3; ++frame) window.Show();  // The pages grow over a frame or two.
        EXPECT_EQ(window.triangles(), 2 * shown);
    }
    EXPECT_LE(PaintedDifference(pictures), 2);
}

}  // namespace
}  // namespace gf
