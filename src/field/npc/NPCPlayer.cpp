/*
 * Turns another player's online snapshot into a friend record, then hands that one record to both
 * the NPC's dialogue step and its figure, so that the two agree on who is shown.
 */
#include "field/npc/NPCPlayer.h"

#include <algorithm>

#include "data/master/MEquipment.h"
#include "data/save/TFriedDataLocal.h"
#include "online/web/PlayerOnlineData.h"
#include "presentation/actor/CharacterAnimation4LegFriend.h"

namespace gf {
namespace {

TFriedDataLocal FriendFrom(const PlayerOnlineData& snapshot) {
    TFriedDataLocal record;
    record.userId = snapshot.userData.userId;
    record.name = snapshot.userData.userName;
    const auto main = std::ranges::find(snapshot.characters, 1, &PlayerOnlineData::Character::isEquip);
    // Without a character marked as equipped, the record keeps its default stats and only the
    // user's id and name are filled in.
    if (main != snapshot.characters.end()) {
        record.monId = main->monsterId;
        record.Str = main->STR;
        record.Vit = main->VIT;
        record.Dex = main->DEX;
        record.Agi = main->AGI;
        record.Int = main->INT;
        record.Luk = main->LUK;
        record.level = main->level;
        record.reborn = main->reborn;
    }
    for (const PlayerOnlineData::Equipment& worn : snapshot.equipments) {
        // The other player may have a newer version, with equipment that this one lacks.
        const std::shared_ptr<MEquipment> row = MEquipment::Get(worn.equipmentId);
        if (!row) continue;
        // Types other than these three are passed over. If two pieces share a type, the later one
        // wins.
        switch (static_cast<EQUIPMENT_TYPE>(static_cast<int>(row->type))) {
            case EQUIPMENT_TYPE::WEAPON: record.weaponId = worn.equipmentId; break;
            case EQUIPMENT_TYPE::GUARD: record.shieldId = worn.equipmentId; break;
            case EQUIPMENT_TYPE::HAT: record.headId = worn.equipmentId; break;
            default: break;
        }
    }
    return record;
}

}  // namespace

void NPCPlayer::LocalStart() {
    // Steps are shared between copies of a template, so this NPC takes its own first step before
    // friendData is written to it. The steps that follow stay shared.
    npcData = std::make_shared<NPCData>(npcData ? *npcData : NPCData());
    npcData->friendData = std::make_shared<TFriedDataLocal>(FriendFrom(*friendOnlineData));
    const Ref<CharacterAnimation4LegFriend> figure = object().GetInChildren<CharacterAnimation4LegFriend>();
    // Must be set before InitSprite, which draws from the figure's data.
    figure->friendData = npcData->friendData;
    figure->InitSprite();
}

}  // namespace gf
