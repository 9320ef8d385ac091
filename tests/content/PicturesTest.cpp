/*
 * Composes small SVG pictures from a library of shared designs and checks the drawings and the
 * error messages. Picture wraps a body in a two by one view, and Library supplies designs at the
 * root, in art/a and in art/b. Drawings are compared as rasterised pixels, so differently written
 * markup that looks the same still passes.
 */
#include "content/art/ArtLibrary.h"
#include "content/art/Raster.h"
#include "engine/base/Value.h"

namespace gf::content {
namespace {

std::string Picture(const std::string& body) { return R"(<svg viewBox="0 0 2 1">)" + body + "</svg>"; }

// "left" exists twice: two wide at the root, and one wide with the fill $main in art/a.
// "elsewhere" exists only in art/b, out of reach of a picture in art/a.
ArtLibrary Library() {
    ArtLibrary library;
    library.Add(Svg("art/_all.svg", R"(<svg><rect id="left" width="2" height="1"/>
        <g id="nested"><use href="#left"/></g></svg>)"));
    library.Add(
        Svg("art/a/_near.svg", R"(<svg><defs><rect id="left" width="1" height="1" fill="$main"/></defs></svg>)"));
    library.Add(Svg("art/b/_far.svg", R"(<svg><g id="elsewhere"/></svg>)"));
    return library;
}

TEST(Pictures, VariantsRecolourAndDecorateTheNearestSharedDesign) {
    // "nested" comes from the root, yet the "left" inside it resolves to the one nearest the
    // picture, so the result is one wide and takes the variant's main colour. data-for lists
    // variant names, and the blue half appears only in "fancy".
    const auto drawings = Library().Compose(Svg("art/a/x.svg", Picture(R"(
        <variant name="plain" main="#ff0000"/> <variant name="fancy" main="#000000.light"/>
        <use href="#nested"/> <rect data-for="other fancy" x="1" width="1" height="1" fill="blue"/>)")));
    const std::string expected[] = {
        R"(<rect width="1" height="1" fill="red"/>)",
        R"(<rect width="1" height="1" fill="#7f7e79"/><rect x="1" width="1" height="1" fill="blue"/>)",
    };
    ASSERT_EQ(drawings.size(), 2u);
    EXPECT_EQ(drawings[1].name, "fancy");
    for (const int i : {0, 1}) EXPECT_EQ(Rasterise(drawings[i].svg, 2, 1), Rasterise(Picture(expected[i]), 2, 1)) << i;
}

TEST(Pictures, MistakesNameTheirFileAndLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"\n<use href=\"#elsewhere\"/>", "content/art/a/x.svg:2: #elsewhere is not defined"},
        {"\n\n<use href=\"#left\"/>", "content/art/a/x.svg:3: x gives no value for $main"},
        {"\n<g>", "content/art/a/x.svg:2: opening and closing tags do not pair up"},
    };
    for (const auto& [body, message] : cases) {
        EXPECT_THAT([&] { Library().Compose(Svg("art/a/x.svg", Picture(body))); },
                    testing::ThrowsMessage<ValueError>(testing::StrEq(message)));
    }
}

}  // namespace
}  // namespace gf::content
