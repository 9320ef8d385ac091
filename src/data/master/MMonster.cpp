/*
 * Answers questions about a monster row: its tags, texts, spawn places and drops. Tags, attack
 * sound, spawn places and the hat are worked out on first use and kept in mutable fields, so the
 * row and the tables they come from must be loaded by then. Drops take two steps: InitDropData()
 * collects the matching drop rows into two lists, and GetDropHat() and GetDropItem() then read
 * those lists. DropOdds holds the bonuses of one kill, which apply to all of its rolls.
 */
#include "data/master/MMonster.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/ExClass.h"
#include "data/master/DbHelperMaster.h"
#include "data/master/IdList.h"
#include "data/master/MDrop.h"
#include "data/master/MEquipment.h"
#include "data/master/MItem.h"
#include "data/master/MSpawn.h"
#include "data/master/MStage.h"
#include "data/master/RankTable.h"
#include "engine/base/Random.h"
#include "engine/base/Strings.h"
#include "features/boss/UI_BossMenu.h"
#include "online/web/WebApiManager.h"
#include "presentation/sprite/SpriteStore.h"
#include "rules/boost/Products.h"

namespace gf {
namespace {

struct RaceLabel {
    TAG race;
    MTEXT_NUM text;
};
// The order here is the order in which GetMonTypeText() joins the races.
constexpr RaceLabel kRaceLabels[] = {
    {TAG::animal, MTEXT_NUM::UI_MENU_CHARACTER_animal}, {TAG::devil, MTEXT_NUM::UI_MENU_CHARACTER_devil},
    {TAG::elf, MTEXT_NUM::UI_MENU_CHARACTER_elf},       {TAG::ghost, MTEXT_NUM::UI_MENU_CHARACTER_ghost},
    {TAG::god, MTEXT_NUM::UI_MENU_CHARACTER_god},       {TAG::human, MTEXT_NUM::UI_MENU_CHARACTER_human},
    {TAG::man, MTEXT_NUM::UI_MENU_CHARACTER_men},       {TAG::woman, MTEXT_NUM::UI_MENU_CHARACTER_women},
    {TAG::undead, MTEXT_NUM::UI_MENU_CHARACTER_undead},
};

constexpr RankTable<std::string_view> kPowerSkillSizes = {"S", "M", "L", "XL", "XXL", "MAX"};
constexpr RankTable<float> kCoinsPerLevel = {1, 1.2f, 1.3f, 1.4f, 1.5f, 2};
constexpr int kMostRandomCoinsPerLevel = 5;
constexpr size_t kMostEquipmentPerDrop = 2;

/// The odds of one kill's drop rolls.
class DropOdds {
public:
    DropOdds(int rank, int level, bool isBoss) {
        // Lower ranks weigh more. With a top rank of 6, a rank 1 monster at level 500 weighs 6 *
        // 500 / 5000 = 0.6, which gives a level bonus of 12; from a weight of 1 the bonus stays at
        // 20. The 64-bit product avoids overflow at high levels.
        const float weight = static_cast<float>((kTopRank + 1 - rank) * int64_t{level}) / kFullWeight;
        levelBonus_ = std::min(kMostLevelBonus, kMostLevelBonus * weight);
        // This replaces the multiplier, so it has to come before the additions below.
        if (NonProductDropPlus::Instance()->HasEffect()) multiplier_ = kBoostedMultiplier;
        // At a weight of 0.2 a boss adds 0.5 + 0.4, making 1.9 without the boost. The part that
        // depends on weight stops growing at 1.
        if (isBoss) multiplier_ = multiplier_ + kBossBonus + std::min(1.f, 2 * weight);
        if (const auto web = WebApiManager::Instance(); web && web->BonusExtraDrop() >= 1) {
            // The bonus is a percentage: 50 adds 0.5 to the multiplier.
            multiplier_ += static_cast<float>(web->BonusExtraDrop()) / 100;
        }
    }

    // A rate of 100 with a level bonus of 12 and a multiplier of 1.5 passes on draws up to 168 out
    // of 1001, about 17%. The level bonus is added before multiplying, so it helps rare drops most
    // in proportion, and even a rate of 0 can pass.
    bool Pass(int rate) const { return GameRandom().Range(0.f, kDrawTop) <= multiplier_ * (levelBonus_ + rate); }

private:
    static constexpr float kFullWeight = 5000;
    static constexpr float kMostLevelBonus = 20;
    static constexpr float kBossBonus = 0.5f;
    static constexpr float kBoostedMultiplier = 1.5f;
    static constexpr float kDrawTop = 1001;

    float levelBonus_ = 0;
    float multiplier_ = 1;
};

template <class T>
void AppendFirst(Rows<T>& list, const Rows<T>& found) {
    if (!found.empty()) list.push_back(found.front());
}

}  // namespace

std::shared_ptr<MMonster> MMonster::Get(int monsterId) {
    return DbHelperMaster::Instance()->GetMMonsterById(monsterId);
}

SE_ATK MMonster::GetAtkSound() const {
    // An empty or unknown name falls back to the normal sound, and that choice is kept as well.
    if (!atkSound_) atkSound_ = ParseEnum<SE_ATK>(Trim(atkSound)).value_or(SE_ATK::atk_normal);
    return *atkSound_;
}

const std::vector<TAG>& MMonster::Tags() const {
    if (!taglist) taglist = ParseTagList(tag);
    return *taglist;
}

bool MMonster::IsTag(TAG wanted) const { return std::ranges::count(Tags(), wanted) > 0; }

bool MMonster::IsTag(const std::vector<TAG>& wanted) const {
    const auto isWanted = [&](TAG own) { return std::ranges::count(wanted, own) > 0; };
    // Counts the monster's own tags that are wanted and expects as many as were asked for, so all
    // must be present. This holds as long as neither list repeats a tag. An empty request is met
    // by any monster, whereas IsAnyTagIn() then answers false.
    return std::ranges::count_if(Tags(), isWanted) == std::ssize(wanted);
}

bool MMonster::IsAnyTagIn(const std::vector<TAG>& wanted) const {
    return std::ranges::any_of(wanted, [this](TAG one) { return IsTag(one); });
}

std::string MMonster::GetPowerSkillText() const {
    if (GetPowerSkill() == PowerSkillPattern::none) return "";
    return fmt::format("{0}<size=6>({1}%)/P{2}", AtRank(kPowerSkillSizes, rank).value_or(""), powerSkillActivePercent,
                       powerPowerPercent);
}

std::string MMonster::GetMonTypeText() const {
    std::vector<std::string> races;
    for (const auto& [race, text] : kRaceLabels) {
        if (IsTag(race)) races.push_back(ExClass::Text(text));
    }
    return Join(races, "/");
}

Routine MMonster::GetIcon(std::function<void(SpritePtr)> res) const {
    return SpriteStore::Instance()->GetAllMonsterSprite(
        id, [res = std::move(res)](const SpriteList& sheet) { res(sheet.front()); });
}

std::shared_ptr<MCard> MMonster::GetCard() const {
    return FirstOf(DbHelperMaster::Instance()->GetMCard({.monsterId = id}));
}

std::shared_ptr<MItem> MMonster::GetRebirthItem() const {
    return MItem::GetRankUpMaterial(rank, UPGRADE_ITEM::CHARREBORN_LV1234, UPGRADE_ITEM::CHARREBORN_LV56);
}

std::shared_ptr<MMonster> MMonster::GetEvoTo() const {
    const int target = GetEvoToId();
    return target == 0 ? nullptr : Get(target);
}

const std::vector<MMonster::SpawnData>& MMonster::GetSpawnAt() const {
    if (spawnAt) return *spawnAt;
    // Set before the search, so a monster that spawns nowhere keeps an empty list instead of
    // searching again.
    spawnAt.emplace();
    const DbHelperMaster& master = *DbHelperMaster::Instance();
    for (const auto& group : master.GetMSpawnList()) {
        if (!group->isSpawnMonsterId(id)) continue;
        const int rootId = group->MyRootSpawn()->id;
        const auto parent = group->MyParentSpawn();
        for (const auto& stage : master.GetMStageList()) {
            if (!ExClass::IsCountKillMonster(stage->Map())) continue;
            const bool isDungeon = stage->MapType() == MAP_TYPE::DUNGEON;
            // An ordinary stage has to name the group itself. A dungeon also counts when it names
            // the root of the group's chain, since later groups are reached through extra levels.
            if (!stage->NamesSpawn(group->id) && !(isDungeon && stage->NamesSpawn(rootId))) continue;
            // The extra level starts where the parent group's levels end: a parent with maxLv 40
            // in a level 30 dungeon gives 10. It is 0 without a parent or outside dungeons.
            spawnAt->push_back({stage->id, isDungeon && parent ? std::max(0, parent->maxLv - stage->stageLv) : 0});
        }
    }
    return *spawnAt;
}

// Has to run before GetDropHat() and GetDropItem(), which find no listed drops otherwise.
// GetDropHat() even keeps such an empty answer. Clearing first lets it run again without doubling
// the rows.
void MMonster::InitDropData() {
    eqList_.clear();
    itemList_.clear();
    for (const auto& drop : DbHelperMaster::Instance()->GetMDrop()) {
        if (!drop->IsDroppedBy(id)) continue;
        if (drop->DropType() == DROPTYPE::EQUIPMENT) eqList_.push_back(drop);
        if (drop->DropType() == DROPTYPE::ITEM) itemList_.push_back(drop);
    }
}

std::shared_ptr<MEquipment> MMonster::GetDropHat() const {
    // Checked ahead of the kept value, so the null given during a boss battle is not remembered.
    if (UI_BossMenu::IsBattlingBoss) return nullptr;
    if (dropHat_) return *dropHat_;
    // Marks the search as done, so having no hat is kept as a null pointer.
    dropHat_.emplace();
    for (const auto& drop : eqList_) {
        const Rows<MEquipment> hats =
            DbHelperMaster::Instance()->GetMEquipment({.equipmentId = drop->dropId, .type = EQUIPMENT_TYPE::HAT});
        if (!hats.empty()) dropHat_ = *std::ranges::max_element(hats, {}, &MEquipment::rank);
    }
    return *dropHat_;
}

ItemParameterMsg MMonster::GetDropItem(int monLevel, bool isBoss) const {
    ItemParameterMsg result;
    if (UI_BossMenu::IsBattlingBoss) return result;
    const DbHelperMaster& master = *DbHelperMaster::Instance();
    const DropOdds odds(rank, monLevel, isBoss);
    const auto drops = [&](const MDrop& row) {
        // The roll comes last, so a row ruled out by boss or level uses up no random draw.
        return (isBoss || !row.bossOnly) && monLevel >= row.minDropLevel && odds.Pass(row.rate);
    };

    if (odds.Pass(master.BaseDropRate(DROPTYPE::CARD))) result.card = GetCard();
    if (odds.Pass(master.BaseDropRate(DROPTYPE::EGG))) {
        AppendFirst(result.itemList, master.GetMItem({.type = ITEM_TYPE::EGG, .charId = id}));
    }

    for (const auto& row : eqList_) {
        if (drops(*row)) AppendFirst(result.equipmentList, master.GetMEquipment({.equipmentId = row->dropId}));
    }
    std::ranges::stable_sort(result.equipmentList, std::greater(), &MEquipment::rank);
    // The sort above puts the highest ranks first, so the cut drops the lowest. Being stable, it
    // keeps equal ranks in the order of eqList_.
    if (result.equipmentList.size() > kMostEquipmentPerDrop) result.equipmentList.resize(kMostEquipmentPerDrop);

    for (const auto& row : itemList_) {
        if (drops(*row)) AppendFirst(result.itemList, master.GetMItem({.itemId = row->dropId}));
    }

    if (odds.Pass(master.BaseDropRate(DROPTYPE::COIN))) {
        // At level 10 and rank 2 the fixed part is 1.2 * 10 = 12 coins, and the random part is
        // drawn with a limit of 10 * 5 = 50. A rank outside the table counts as a factor of 1.
        result.coin = ExClass::RandomMeFrom0(monLevel * kMostRandomCoinsPerLevel, 0) +
                      ToInt(AtRank(kCoinsPerLevel, rank).value_or(1) * monLevel);
    }
    return result;
}

}  // namespace gf
