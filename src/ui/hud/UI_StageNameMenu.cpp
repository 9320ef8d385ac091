/*
 * Writes the current map's name and a line of detail when it opens, then closes two seconds after
 * the fade-in. An ordinary map gets a monster level and its enum name in lower case. A boss map
 * gets the boss's level and species name instead.
 */
#include "ui/hud/UI_StageNameMenu.h"

#include "core/ExClass.h"
#include "data/master/DbHelperMaster.h"
#include "data/master/MMonster.h"
#include "data/master/MStage.h"
#include "data/save/PlayingDataSaveManager.h"
#include "data/sheets/MDailyBosses.h"
#include "engine/base/Format.h"
#include "engine/base/Strings.h"
#include "engine/canvas/Label.h"
#include "features/boss/UI_BossMenu.h"
#include "field/map/MapData.h"
#include "field/map/WarpPoint.h"

namespace gf {
namespace {

constexpr float kBannerSeconds = 2;

}  // namespace

void UI_StageNameMenu::InitParts() {
    stname = Part<Label>("name");
    detail = Part<Label>("detail");
}

Routine UI_StageNameMenu::InitFn() {
    const MAPENUM map = MapData::Instance()->CurrentMap->currentMap;
    stname->SetText(DbHelperMaster::Instance()->GetText(MStage::Get(map)->stageNameId));
    if (!ExClass::IsBoss(map)) {
        // A base of 20 with 5 added gives "Monster Lv 25". A sum of zero or less leaves that line
        // blank, with the enum name still below it.
        const int level = WarpPoint::NextMapLv + PlayingDataSaveManager::Instance()->pData.dugeonLvPlus;
        detail->SetText((level > 0 ? Format("Monster Lv {0}", level) : "") +
                        Format("\n<size=8>({0})</size>", ToLower(EnumName(map))));
    } else if (const auto boss = UI_BossMenu::bossData) {
        const auto species = MMonster::Get(boss->useMonsterId);
        detail->SetText(Format("LV.{0} {1}", boss->currentLv, species ? species->name() : ""));
    }
    co_await NextFrame();
}

Routine UI_StageNameMenu::AfterFadeInFn() {
    co_await Seconds(kBannerSeconds);
    Close();
}

}  // namespace gf
