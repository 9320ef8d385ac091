/*
 * Marks the map the player is on among the icons of the world map. InitParts collects and prepares
 * the icons, InitFn has SetArrow enlarge the matching one and put the arrow beside it, and
 * BeforeDeactive has RestTarget bring it back to its resting look. targetIcon carries the choice
 * from one to the other, and is empty when no icon matches.
 */
#include "features/worldmap/UI_WorldMapMenu.h"

#include <algorithm>

#include "core/ExClass.h"
#include "engine/canvas/Box.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Image.h"
#include "features/worldmap/WorldMapIcon.h"
#include "field/map/Map.h"
#include "field/map/MapData.h"

namespace gf {
namespace {

constexpr Vec3 kTargetScale{1.7f, 1.7f, 1};
constexpr Vec3 kArrowOffset{3, 3, 0};
constexpr float kRestingAlpha = 0.7f;

}  // namespace

void UI_WorldMapMenu::InitParts() {
    arrow = Part<Image>("arrow");
    icon = Part("main_box")->GetAllInChildren<WorldMapIcon>(Inactive::Include);
    for (const auto& one : icon) one->Init();
    for (const char* key : {"close_btn", "close_bg"}) OnClick(key, [this] { Close(); });
    OnClick("swap_info", [this] {
        for (const auto& one : icon) one->SwapInfo();
    });
}

Routine UI_WorldMapMenu::InitFn() {
    SetArrow();
    co_await NextFrame();
}

Routine UI_WorldMapMenu::BeforeDeactive() {
    RestTarget();
    co_await NextFrame();
}

void UI_WorldMapMenu::SetArrow() {
    // The search goes by the root of the current map, so a map without an icon of its own can
    // still be shown through its root.
    const MAPENUM root = ExClass::GetRootMap(MapData::Instance()->CurrentMap->currentMap);
    const auto found = std::ranges::find_if(icon, [root](const auto& one) { return one->map == root; });
    targetIcon = found == icon.end() ? nullptr : *found;
    arrow->object().SetActive(static_cast<bool>(targetIcon));
    if (!targetIcon) return;

    Object& target = targetIcon->object();
    target.SetAsFirstSibling();  // Enlarged, it reaches under its neighbours' levels, which stay readable.
    target.SetLocalScale(kTargetScale);
    target.Get<CanvasGroup>()->alpha = 1;
    // The layout is brought up to date before the position is read, or the arrow could be placed
    // by the old one.
    target.Get<Box>()->LayOutNow();
    arrow->object().SetPosition(target.position() + kArrowOffset);
}

// Puts back the opacity and the scale, but not the place among the siblings.
void UI_WorldMapMenu::RestTarget() {
    if (!targetIcon) return;
    targetIcon->object().Get<CanvasGroup>()->alpha = kRestingAlpha;
    targetIcon->object().SetLocalScale(Vec3(1));
}

}  // namespace gf
