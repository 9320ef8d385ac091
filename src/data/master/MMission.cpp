/*
 * Interprets a mission row: its goal as text, its reward as a name or an inventory cell, whether a
 * kill counts, and where to send the player. The meaning of the condition columns depends on the
 * mission type, so the methods check that type first. ValidateKillMonster() and the warp search
 * read the same conditions and must agree on them, or players would be sent to maps where their
 * kills do not count. WarpTarget() runs the search and also sets warpTargetPlusLevel, so call it
 * before reading that field.
 */
#include "data/master/MMission.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/ExClass.h"
#include "core/GameMainController.h"
#include "data/gift/TUserGift.h"
#include "data/master/DbHelperMaster.h"
#include "data/master/MCard.h"
#include "data/master/MEquipment.h"
#include "data/master/MItem.h"
#include "data/master/MMissionText.h"
#include "data/master/MMonster.h"
#include "data/master/MSpawn.h"
#include "data/master/MStage.h"
#include "data/player/DbHelperPlayer.h"
#include "data/player/DbHelperPlayer2.h"
#include "data/player/ItemData.h"
#include "data/player/TPlayerItem.h"
#include "engine/base/Strings.h"
#include "field/actor/Player.h"
#include "inventory/InventoryDataConnector.h"
#include "rules/CharacterParameter.h"

namespace gf {
namespace {

// An egg's item id is this base plus its monster's id: item 10,025 holds monster 25. Both bounds
// are themselves outside the egg range.
constexpr int kEggIdBase = 10'000;
constexpr int kEggIdEnd = 20'000;
constexpr float kRecommendedPowerSpan = 20'000;

std::string NameOf(const std::shared_ptr<const ModelBase>& row) { return row ? row->name() : ""; }

std::string ElementText(ELEMENT_TYPE element) {
    switch (element) {
        case ELEMENT_TYPE::NOELEMENT: return ExClass::Text(MTEXT_NUM::UI_FILTER_COMMON_NoElement);
        case ELEMENT_TYPE::FIRE: return ExClass::Text(MTEXT_NUM::UI_FILTER_COMMON_FireElement);
        case ELEMENT_TYPE::WATER: return ExClass::Text(MTEXT_NUM::UI_FILTER_COMMON_WaterElement);
        case ELEMENT_TYPE::WIND: return ExClass::Text(MTEXT_NUM::UI_FILTER_COMMON_WindElement);
        default: return "";
    }
}

bool SpawnsElement(const MStage& stage, ELEMENT_TYPE element) {
    const Rows<MSpawn> groups = {stage.GetSpawn(), stage.GetSpawnSub1(), stage.GetSpawnSub2()};
    // A stage may lack some of the three groups, so null entries are passed over.
    return std::ranges::any_of(groups,
                               [&](const auto& group) { return group && group->isSpawnMonsterElement(element); });
}

/// The smallest extra level at which the stage has that monster at `level` or above; none when it never does.
std::optional<int> ExtraLevelToMeet(const MStage& stage, int monsterId, int level) {
    std::optional<int> smallest;
    const auto monster = MMonster::Get(monsterId);
    if (!monster) return smallest;
    for (const auto& [map, plusLv] : monster->GetSpawnAt()) {
        // For a level 30 stage, a wanted level of 45 and spawns at extra levels 0 and 20, the
        // first reaches just 30 and the second 50, so the result is 20. At the first match
        // value_or() compares plusLv with itself.
        if (map == stage.id && stage.stageLv + plusLv >= level) smallest = std::min(plusLv, smallest.value_or(plusLv));
    }
    return smallest;
}

}  // namespace

Rows<MMission> MMission::GetList(int missionId) {
    return DbHelperMaster::Instance()->GetTowerMMissionListByMissionId(missionId);
}

bool MMission::isReccommendByCurrentEquippingCharacterPower() const {
    const Ref<Player> player = GameMainController::ReadyPlayer();
    // Without a ready player nothing is recommended, not even a mission with no recommended power.
    return player && IsRecommendedAt(player->charparam()->Power());
}

bool MMission::IsRecommendedAt(float power) const {
    // A recommendPower of 50,000 suits a power from 50,000 up to, but not including, 70,000. 0
    // suits any power.
    return recommendPower == 0 || (power >= recommendPower && power - recommendPower < kRecommendedPowerSpan);
}

std::shared_ptr<MMissionText> MMission::missionText() const {
    return DbHelperMaster::Instance()->GetMMissionTextByMissionId(missionId);
}

std::string MMission::Title() const {
    const auto text = missionText();
    return text ? text->title() : "";
}

std::string MMission::targetString() const {
    if (missionType() == MISSION_TYPE::KILL_MONSTER) {
        std::vector<std::string> terms;
        if (condition1 > 0) terms.push_back(fmt::format("lv{0}+", condition1.value()));
        if (RequiredElement() != ELEMENT_TYPE::NONE) terms.push_back(ElementText(RequiredElement()));
        if (condition4 > 0) terms.push_back(ExClass::Text(MTEXT_NUM::UI_MENU_Boss));
        // This term is added in either case, so a kill mission's text has at least one term.
        terms.push_back(condition3 > 0 ? NameOf(MMonster::Get(condition3))
                                       : ExClass::Text(MTEXT_NUM::UI_MENU_AnyMonster));
        return Join(terms, ",");
    }
    if (missionType() == MISSION_TYPE::BEEN_TO_MAP && condition1 > 0) {
        const auto stage = MStage::Get(condition1);
        return fmt::format("Visit {}\nMap Id:{}", stage ? DbHelperMaster::Instance()->GetText(stage->stageNameId) : "",
                           condition1.value());
    }
    return "";
}

std::shared_ptr<InventoryDataUI> MMission::RewardDataUI() const {
    switch (GiftType()) {
        case GIFT_TYPE::ITEM: {
            // A made-up stack of one feeds the converter, so the cell does not depend on what the
            // player owns.
            const auto stack = std::make_shared<TPlayerItem>();
            stack->itemId = rewardId;
            stack->count = 1;
            auto cell = InventoryDataConnector::DoConvertData(
                std::make_shared<ItemData>(ItemData{MItem::Get(rewardId), stack}));
            if (cell) cell->inventoryType = INVENTORY_TYPE::ITEM;
            return cell;
        }
        case GIFT_TYPE::EQUIPMENT: return InventoryDataConnector::DoConvertData(GACHA_TYPE::EQUIPMENT, rewardId);
        case GIFT_TYPE::CARD: return InventoryDataConnector::DoConvertData(GACHA_TYPE::CARD, rewardId);
        case GIFT_TYPE::COIN:
        case GIFT_TYPE::GEM:
        case GIFT_TYPE::EXP:
            // The amount is 1 here as well; the real count appears in RewardText().
            return InventoryDataConnector::DoConvertData(std::make_shared<TUserGift>(TUserGift::Of(GiftType(), 1)));
    }
    return nullptr;
}

std::string MMission::RewardName() const {
    switch (GiftType()) {
        case GIFT_TYPE::COIN: return ExClass::Text(MTEXT_NUM::UI_Coin);
        case GIFT_TYPE::GEM: return ExClass::Text(MTEXT_NUM::UI_Gem);
        case GIFT_TYPE::ITEM: return NameOf(MItem::Get(rewardId));
        case GIFT_TYPE::EQUIPMENT: return NameOf(MEquipment::Get(rewardId));
        case GIFT_TYPE::CARD: return NameOf(MCard::Get(rewardId));
        case GIFT_TYPE::EXP: return "Exp";
    }
    return "";
}

std::string MMission::RewardText() const { return fmt::format("{} x{}", RewardName(), rewardCount.value()); }

bool MMission::isMonsterEgg() const {
    return GiftType() == GIFT_TYPE::ITEM && rewardId > kEggIdBase && rewardId < kEggIdEnd;
}

// Meaningful only when isMonsterEgg() is true, which the caller has to check first.
int MMission::MonsterId() const { return rewardId - kEggIdBase; }

bool MMission::ValidateKillMonster(const KillMonsterData& data) const {
    // Missions of other types put no limit on kills, so they accept any.
    if (missionType() != MISSION_TYPE::KILL_MONSTER) return true;
    if (condition1 > 0 && data.level < condition1) return false;
    if (RequiredElement() != ELEMENT_TYPE::NONE) {
        const auto monster = MMonster::Get(data.monId);
        // A monster without a master row fails here, because its element cannot be compared.
        if (!monster || monster->Element() != RequiredElement()) return false;
    }
    return (condition3 <= 0 || data.monId == condition3) && (condition4 <= 0 || data.isBoss);
}

std::optional<MAPENUM> MMission::WarpTarget() {
    if (missionType() != MISSION_TYPE::KILL_MONSTER) return std::nullopt;
    // The boss condition is not part of this test, so a quest for any boss is also matched to the
    // level of the player's current character.
    if (condition1 == 0 && RequiredElement() == ELEMENT_TYPE::NONE && condition3 == 0) {
        // The answer grows with the character, so it is never kept.
        FindWarpTarget(DbHelperPlayer::Instance()->GetCurrentEquippingPlayerLevel());
    } else if (!isSetMap) {
        // A search with fixed conditions gives the same answer each time, so it runs once. The
        // flag is separate from the result so that finding no map is remembered too.
        FindWarpTarget(condition1);
        isSetMap = true;
    }
    return _warpTarget;
}

// Picks the easiest stage that meets the conditions and stores both the map and the extra level to
// enter it with. minLevel is either the quest's level or the player's, as WarpTarget() decides.
void MMission::FindWarpTarget(int minLevel) {
    const auto isDungeon = [](const MStage& stage) { return stage.MapType() == MAP_TYPE::DUNGEON; };
    const auto suits = [&](const MStage& stage) {
        if (!ExClass::IsCountKillMonster(stage.Map())) return false;
        // Dungeons are exempt from the level floor, because an extra level can make up for a low
        // stageLv.
        if (!isDungeon(stage) && stage.stageLv < minLevel) return false;
        if (condition4 == 1 && stage.bossRate <= 0) return false;
        // A named monster decides the matter by itself, so the element is not looked at for the
        // stage.
        if (condition3 > 0) return ExtraLevelToMeet(stage, condition3, condition1).has_value();
        return condition3 != 0 || RequiredElement() == ELEMENT_TYPE::NONE || SpawnsElement(stage, RequiredElement());
    };
    // false sorts before true, so a suitable ordinary map of level 60 still beats a dungeon of
    // level 10. Within each kind the lowest stageLv wins.
    const auto difficulty = [&](const MStage& stage) { return std::pair(isDungeon(stage), stage.stageLv); };

    const MStage* best = nullptr;
    for (const auto& stage : DbHelperMaster::Instance()->GetMStageList()) {
        // The strict comparison keeps the earlier stage when two are equally difficult.
        if (suits(*stage) && (!best || difficulty(*stage) < difficulty(*best))) best = stage.get();
    }
    _warpTarget = best ? std::optional(best->Map()) : std::nullopt;
    // Clears the value of an earlier search, since the branch below sets it for dungeons alone.
    warpTargetPlusLevel = 0;
    if (best && isDungeon(*best)) {
        // The dereference relies on suits() having found a value with these same arguments.
        // Without a named monster, a wanted level of 50 in a level 30 dungeon gives 20, and a
        // dungeon already above the wanted level gives 0.
        warpTargetPlusLevel =
            condition3 > 0 ? *ExtraLevelToMeet(*best, condition3, condition1) : std::max(0, condition1 - best->stageLv);
    }
}

bool MMission::DeleteMission() const { return DbHelperPlayer2::Instance()->DeleteTUserMission(missionId); }

}  // namespace gf
