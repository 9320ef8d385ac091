#include "engine/Frame.h"
#include "engine/draw/Camera.h"
#include "engine/draw/SpriteRenderer.h"
#include "support/WorldTest.h"

namespace gf {
namespace {

using DrawOrder = WorldTest;

TEST_F(DrawOrder, IsByLayerThenSortingOrderThenDistanceThenAge) {
    using enum DrawLayer;
    const struct {
        DrawLayer layer;
        int sortingOrder;
        float z;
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

}  // namespace
}  // namespace gf
