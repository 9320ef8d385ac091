/*
 * Fills one party row from a member's record and arms its warp button. Ids that match no species
 * or stage hide the icon, or the map name and button, instead of failing.
 */
#include "online/chat/UI_OnlineChatMenuFriendtemIcon.h"

#include "core/ExClass.h"
#include "data/master/MMonster.h"
#include "data/master/MStage.h"
#include "data/player/TUserData.h"
#include "engine/base/Format.h"
#include "engine/text/RichText.h"
#include "features/item/UseItemManager.h"
#include "field/map/WarpPoint.h"
#include "online/realtime/OnlineRecords.h"

namespace gf {

void UI_OnlineChatMenuFriendtemIcon::Setup(const WorldData& member) {
    const std::shared_ptr<MMonster> species = MMonster::Get(member._monId);
    monsterIcon->object().SetActive(species != nullptr);
    if (species) monsterIcon->ShowMonster(species->id, 0, true);
    title->SetText(Format("Lv{0} {1}", member._lv, EscapeRichText(member._userName)));

    // A member who is warping is on no map.
    const std::shared_ptr<MStage> stage = MStage::Get(member._mapId);
    mapText->SetText(stage ? ExClass::Text(static_cast<MTEXT_NUM>(stage->stageNameId)) : "");
    warpButton->object().SetActive(stage && member._userKey != TUserData::UserKey());
    // The action keeps its own copy of the record, so a press warps to where the member stood at
    // the last Setup. The point is set before the warp starts.
    warpButton->pointerUpAction = [member] {
        WarpPoint::OverrideWarpPoint = Vec2(member._x, member._y);
        UseItemManager::Instance()->WarpToAny(static_cast<MAPENUM>(member._mapId), "any");
    };
}

}  // namespace gf
