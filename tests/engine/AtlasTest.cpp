#include "engine/assets/Resources.h"
#include "engine/draw/Camera.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/object/World.h"
#include "engine/window/Window.h"
#include "support/WorldTest.h"

namespace gf {
namespace {

/// A page of sprites as it starts, 256 rows of 2048 texels.
constexpr size_t kLowestPage = size_t{2} << 20;

struct AtlasTest : WorldTest {
    AtlasTest() { Object::Create("camera")->Add<Camera>(); }

    /// A picture of one colour, drawn one world unit wide at that place.
    static Ref<Object> Place(int width, int height, Pixel color, Vec2 position) {
        Bitmap bitmap(width, height);
        std::ranges::fill(bitmap.pixels, color);
        return Place(std::move(bitmap), position);
    }
    /// One world unit wide at that place; as if read from a file, unless `madeInMemory`.
    static Ref<Object> Place(Bitmap bitmap, Vec2 position, bool madeInMemory = true) {
        const Rect whole{0, 0, static_cast<float>(bitmap.width), static_cast<float>(bitmap.height)};
        const auto texture = madeInMemory ? std::make_shared<Texture>("", std::move(bitmap))
                                          : Texture::FromPng("picture", bitmap.ToPng());
        return Place(texture, whole, position);
    }
    /// The sprite of `area` of the texture, one world unit wide at that place.
    static Ref<Object> Place(const std::shared_ptr<Texture>& texture, Rect area, Vec2 position) {
        const auto sprite = std::make_shared<Sprite>("picture", texture, area);
        sprite->pixelsPerUnit = area.width;
        const Ref<Object> object = Object::Create("picture");
        object->Add<SpriteRenderer>()->sprite = sprite;
        object->SetPosition(Vec3(position, 0));
        return object;
    }

    /// A square picture as from the package, which reads the file again at each decoding, counted in `reads`.
    static std::shared_ptr<Texture> File(int side, int& reads) {
        Bitmap bitmap(side, side);
        std::ranges::fill(bitmap.pixels, Pixel{200, 100, 50, 255});
        return Texture::FromPng("file", bitmap.ToPng(), [png = bitmap.ToPng(), &reads] {
            ++reads;
            return std::optional(png);
        });
    }

    /// The colour shown at the object's place.
    static Pixel At(const Bitmap& shown, const Ref<Object>& object) {
        const Vec2 share = Camera::Main()->ToScreen(object->position()) / Screen::kBounds.Size();
        return shown.At(ToInt(share.x * shown.width), ToInt((1 - share.y) * shown.height));
    }

    Window window{"", Window::Display::None};
};

TEST_F(AtlasTest, SmallPicturesFillTheRoomBesideATallOneWithoutTouching) {
    Place(60, 1900, {255, 255, 255, 255}, {0, -7});  // Narrow enough to be packed with the rest.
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
    // Small enough each to be packed, together more than the first page holds, once it has grown.
    std::vector<Ref<Object>> backdrop;
    for (int i = 0; i < 80; ++i) backdrop.push_back(Place(250, 250, {0, 255, 0, 255}, {1, 0}));
    for (int frame = 0; frame < 5; ++frame) window.Show();
    Place(200, 200, {0, 0, 255, 255}, {2, 0});
    window.Show();
    for (const Ref<Object>& tile : backdrop) tile->DestroyNow();
    window.Show();
    EXPECT_EQ(window.drawCalls(), 2);

    World::Get().AddScene("next");
    window.Show();
    EXPECT_EQ(window.drawCalls(), 1);
}

TEST_F(AtlasTest, ALargePictureHasATextureOfItsOwnWhileItIsDrawn) {
    const Ref<Object> small = Place(100, 100, {255, 0, 0, 255}, {-3, 0});
    const Ref<Object> backdrop = Place(1200, 1600, {0, 255, 0, 255}, {1, 0});
    window.Show();
    const Bitmap shown = Window::Capture();
    EXPECT_EQ(window.drawCalls(), 2);
    EXPECT_EQ(At(shown, small), (Pixel{255, 0, 0, 255}));
    EXPECT_EQ(At(shown, backdrop), (Pixel{0, 255, 0, 255}));
    // The page stays as low as it starts.
    EXPECT_EQ(window.textureBytes(), kLowestPage + sizeof(Pixel) * 1202 * 1602);

    backdrop->DestroyNow();
    for (int frame = 0; frame < 299; ++frame) window.Show();
    EXPECT_GT(window.textureBytes(), kLowestPage);  // Kept a moment, in case it comes back.
    window.Show();
    EXPECT_EQ(window.textureBytes(), kLowestPage);
}

TEST_F(AtlasTest, ANewSceneLetsGoAtOnceOfTheLargePicturesThatItsFirstFrameDoesNotDraw) {
    const Ref<Object> backdrop = Place(1200, 1600, {0, 255, 0, 255}, {-1, 0});
    const Ref<Object> curtain = Place(1200, 1600, {0, 0, 255, 255}, {1, 0});
    window.Show();
    backdrop->DestroyNow();
    World::Get().AddScene("next");
    window.Show();
    EXPECT_EQ(window.textureBytes(), sizeof(Pixel) * 1202 * 1602);
    EXPECT_EQ(At(Window::Capture(), curtain), (Pixel{0, 0, 255, 255}));
}

/// A ring in a wide clear margin, off its centre, with a soft pixel beside it and one on the bottom edge.
Bitmap Ring() {
    Bitmap ring(64, 48);
    for (int y = 0; y < ring.height; ++y) {
        for (int x = 0; x < ring.width; ++x) {
            const float distance = glm::distance(Vec2(x, y), Vec2(40, 14));
            if (distance > 5 && distance < 9) ring.At(x, y) = {200, 80, static_cast<uint8_t>(x * 4), 255};
        }
    }
    ring.At(31, 14) = {255, 255, 255, 60};
    ring.At(40, 47) = {0, 0, 255, 255};
    return ring;
}

TEST_F(AtlasTest, AClearMarginIsNotDrawnAndThePictureStaysAsItWas) {
    const struct {
        const char* what;
        Vec3 rotation, scale;
    } cases[] = {{"upright", Vec3(0), Vec3(1)},
                 {"turned and mirrored", {0, 180, 30}, Vec3(1)},
                 {"stretched unevenly", Vec3(0), {2.5f, 0.7f, 1}}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.what);
        std::vector<Bitmap> shown;
        for (const bool madeInMemory : {true, false}) {  // Those made in memory are drawn whole.
            const Ref<Object> ring = Place(Ring(), {0.3f, -0.2f}, madeInMemory);
            ring->SetRotation(each.rotation);
            ring->SetLocalScale(each.scale);
            shown.push_back(Window::Capture());
            EXPECT_EQ(window.triangles(), 2);
            ring->DestroyNow();
        }
        int differing = 0;
        for (size_t i = 0; i < shown[0].pixels.size(); ++i) {
            const Pixel a = shown[0].pixels[i], b = shown[1].pixels[i];
            const int most = std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
            EXPECT_LE(most, 2) << i % shown[0].width << ", " << i / shown[0].width;
            differing += most > 0;
        }
        EXPECT_LT(differing, 40);
    }
}

TEST_F(AtlasTest, AnUprightPictureOverTheWindowsEdgeIsCutToItAndLooksAsItDidInside) {
    Bitmap shades(64, 32);
    for (int y = 0; y < shades.height; ++y) {
        for (int x = 0; x < shades.width; ++x)
            shades.At(x, y) = {static_cast<uint8_t>(4 * x), static_cast<uint8_t>(8 * y), 90, 255};
    }
    const Ref<Object> picture = Place(std::move(shades), {0, 0});
    const Bitmap inside = Window::Capture();
    // Moved left by a whole number of pixels, to half over the window's edge.
    const float pixelsPerUnit = Camera::Main()->ToScreen(Vec3(1, 0, 0)).x - Camera::Main()->ToScreen(Vec3(0)).x;
    const float perPixel = Screen::kBounds.width / inside.width / pixelsPerUnit;
    const int moved = ToInt(Camera::Main()->ToScreen(Vec3(0)).x / Screen::kBounds.width * inside.width);
    picture->SetPosition(Vec3(-moved * perPixel, 0, 0));
    const Bitmap over = Window::Capture();
    EXPECT_EQ(window.triangles(), 2);
    int differing = 0;
    for (int y = 0; y < over.height; ++y) {
        for (int x = 0; x + moved < over.width; ++x) {
            const Pixel a = over.At(x, y), b = inside.At(x + moved, y);
            differing += std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)}) > 1;
        }
    }
    EXPECT_EQ(differing, 0);
}

/// In screen units: a white square, a red one turned on its corner that reaches over every side of a clip, and
/// another white square, all from one page.
class ClippedSquares : public Drawable {
public:
    static constexpr Rect kClip{100, 200, 50, 50};

protected:
    bool MayShowIn(const Rect&) const override { return true; }
    void Draw(DrawList& list, const WorldView&) const override {
        const Sprite& white = *Sprite::White();
        list.Add(white, Affine{}, {10, 10, 40, 40}, kWhite);
        list.PushClip(kClip);
        const Corners turned{Vec2(125, 185), Vec2(165, 225), Vec2(125, 265), Vec2(85, 225)};
        list.Add(white, turned, {{{0, 0}, {1, 0}, {1, 1}, {0, 1}}}, {1, 0, 0, 1});
        list.PopClip();
        list.Add(white, Affine{}, {200, 400, 40, 40}, kWhite);
    }
};

TEST_F(AtlasTest, AClipCutsWhatItHoldsWithoutEndingTheBatch) {
    Object::Create("squares")->Add<ClippedSquares>();
    const Bitmap shown = Window::Capture();
    EXPECT_EQ(window.drawCalls(), 1);
    const Pixel background = shown.At(shown.width - 1, 0), red{255, 0, 0, 255}, white{255, 255, 255, 255};
    ASSERT_NE(background, red);
    const auto at = [&](Vec2 screen) {
        const Vec2 share = screen / Screen::kBounds.Size();
        return shown.At(ToInt(share.x * shown.width), ToInt((1 - share.y) * shown.height));
    };
    EXPECT_EQ(at({30, 30}), white);
    EXPECT_EQ(at({220, 420}), white);
    EXPECT_EQ(at({125, 225}), red);
    for (const Vec2& edge : {Vec2(101, 226), Vec2(149, 226), Vec2(125, 249), Vec2(125, 201)}) {
        EXPECT_EQ(at(edge), red) << "the clip's edge at " << edge.x << ", " << edge.y;
        const Vec2 beyond = edge + 3.f * glm::sign(edge - Vec2(125, 225));
        EXPECT_EQ(at(beyond), background) << "beyond it, at " << beyond.x << ", " << beyond.y;
    }
    EXPECT_EQ(at({102, 202}), background);  // Within the clip, outside the turned square.
}

TEST_F(AtlasTest, APictureFromAFileIsDecodedOnceForItsSpritesAndSizesThatComeSecondsApart) {
    // A sheet of frames larger than a megabyte, as a pet's are, and a small picture.
    int sheetReads = 0, smallReads = 0;
    const auto sheet = File(640, sheetReads), small = File(100, smallReads);
    const Ref<Object> first = Place(sheet, {0, 0, 320, 320}, {-1, 0});
    for (int frame = 0; frame < 400; ++frame) window.Show();  // The scene has settled.
    first->SetLocalScale(Vec3(0.25f));                        // Packed again, at a smaller size.
    window.Show();
    Place(small, {0, 0, 100, 100}, {1, 0});
    window.Show();
    Place(sheet, {320, 320, 320, 320}, {0, 1});  // The sheet's next frame.
    window.Show();
    EXPECT_EQ(sheetReads, 1);
    EXPECT_EQ(smallReads, 1);
}

TEST_F(AtlasTest, AFrameThatPacksSpritesOfAPetsSheetAndOfOtherPicturesInTurnDecodesEachOnce) {
    // The scene is new, and the sheet alone is larger than what is kept of decoded pictures while it is.
    int sheetReads = 0, smallReads = 0;
    const auto sheet = File(600, sheetReads), small = File(100, smallReads);
    for (int i = 0; i < 4; ++i) {
        Place(sheet, {150.f * i, 0, 150, 150}, {i - 2.f, 1});
        Place(small, {25.f * i, 0, 25, 25}, {i - 2.f, -1});
    }
    window.Show();
    EXPECT_EQ(sheetReads, 1);
    EXPECT_EQ(smallReads, 1);
}

TEST_F(AtlasTest, APictureThatIsAllClearIsNotDrawn) {
    Place(Bitmap(30, 20), {0, 0}, false);
    Window::Capture();
    EXPECT_EQ(window.drawCalls(), 0);
}

TEST_F(AtlasTest, APictureFromThePackageKeepsNoCopyOfItsFileAndOneGoneBadIsBlank) {
    Bitmap picture(8, 6);
    std::ranges::fill(picture.pixels, Pixel{255, 0, 0, 255});
    Resources::Provide("ui/read_again.png", picture.ToPng());
    const SpritePtr sprite = Resources::LoadSprite("ui/read_again");
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->texture().Decode().pixels, picture.pixels);

    Resources::Provide("ui/read_again.png", "no picture");
    EXPECT_EQ(sprite->texture().Decode().pixels, Bitmap(8, 6).pixels);
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("Damaged picture: read_again")));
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
