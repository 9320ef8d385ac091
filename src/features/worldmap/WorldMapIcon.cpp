/*
 * Dresses one icon according to its map. Init sets the region's picture, adds at most one mark,
 * and adds the texts when the map's stage has a level above zero. The texts are a copy of the
 * menu's text group, so the icon must already sit under a UI_WorldMapMenu when Init runs. SwapInfo
 * later switches between the two texts, and does nothing on an icon that got none.
 */
#include "features/worldmap/WorldMapIcon.h"

#include <algorithm>

#include "core/ExClass.h"
#include "data/master/MStage.h"
#include "engine/base/Format.h"
#include "engine/base/Strings.h"
#include "engine/canvas/Box.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "features/worldmap/UI_WorldMapMenu.h"
#include "presentation/sprite/SpriteStore.h"

namespace gf {
namespace {

/// In the order of the pictures.
constexpr std::string_view kRegions[] = {"PUD", "COF", "CAR", "JEL", "MAR", "DRA"};
constexpr float kMarkSize = 12;

// The part before the first underscore picks the picture: JEL_FLD_002 gives JEL, which is number
// 3. An unknown region falls back to 0, the same picture as PUD.
int PictureIndex(const std::string& mapName) {
    const auto region = std::ranges::find(kRegions, Split(mapName, '_').front());
    return region == std::end(kRegions) ? 0 : static_cast<int>(region - kRegions);
}

}  // namespace

void WorldMapIcon::Init() {
    myImg = object().Get<Image>();
    ShowRegion();
    // The entrance is tested first, so a map that counts as both gets the boss mark alone.
    if (ExClass::IsDungeonEntrance(map)) {
        AddMark("boss");
    } else if (ExClass::IsInTownOrInnerTown(map)) {
        AddMark("town_icon");
    }
    const auto stage = MStage::Get(map);
    if (stage && stage->stageLv > 0) AddTexts(stage->stageLv);
}

void WorldMapIcon::ShowRegion() {
    const std::string name = EnumName(map);
    const bool isField = Contains(name, "_FLD_");
    // A map that is neither field nor town keeps the picture it came with.
    if (!isField && !Contains(name, "_TOWN_")) return;
    myImg->SetSprite(
        SpriteStore::Instance()->GetUiSprite(isField ? "worldmapfieldicon" : "worldmaptownicon", PictureIndex(name)));
}

void WorldMapIcon::AddMark(const std::string& picture) {
    const Ref<Object> mark = Object::Create(picture, object());
    mark->GetOrAdd<Box>()->SetSize({kMarkSize, kMarkSize});
    mark->Add<Image>()->SetSprite(SpriteStore::Instance()->GetUiSprite(picture));
}

void WorldMapIcon::AddTexts(int level) {
    const Ref<Object> menu = object().GetInParents<UI_WorldMapMenu>()->object();
    const Ref<Object> copy = ExClass::Parts(menu)->Get("textgroup")->Clone(object());
    const Ref<ObjectPart> texts = ExClass::Parts(copy);
    texts->Get<Label>("lv_text")->SetText(Format("lv{0}", level));
    texts->Get<Label>("map_text")->SetText(Format("Map id\n{0}", static_cast<int>(map)));
    lvObj = texts->Get("lv");
    mapObj = texts->Get("map");
    // swapFalg starts as false, so the id is hidden at first. The copy is switched on only after
    // both texts are filled in.
    mapObj->SetActive(swapFalg);
    copy->SetActive(true);
}

void WorldMapIcon::SwapInfo() {
    if (!lvObj || !mapObj) return;
    // Uses the flag before flipping it: from false, the level goes off, the id comes on, and the
    // flag becomes true.
    lvObj->SetActive(swapFalg);
    mapObj->SetActive(!swapFalg);
    swapFalg = !swapFalg;
}

}  // namespace gf
