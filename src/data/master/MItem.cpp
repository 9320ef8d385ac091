/*
 * Looks up items and upgrade materials, and interprets the text columns of an item row: healing
 * rules, the ids a box allows, and egg names. Healing is worked out afresh at each call, while an
 * allow list is kept in the row once its text has parsed to one.
 */
#include "data/master/MItem.h"

#include "data/master/DbHelperMaster.h"
#include "data/master/Localized.h"
#include "data/master/MMonster.h"
#include "engine/base/Random.h"
#include "engine/base/Strings.h"
#include "presentation/sprite/SpriteStore.h"

namespace gf {
namespace {

constexpr float kHealSpread = 0.1f;
constexpr float kHealPerStat = 0.1f;

int HealAmount(const std::string& rule, int maximum, int stat) {
    // With "25!" and a maximum of 800 this gives 200, with no random part and no stat bonus. The
    // product is taken in 64 bits so that it cannot overflow before the division.
    if (Contains(rule, "!")) return Saturate(int64_t{maximum} * ParseInt(ReplaceAll(rule, "!", "")).value_or(0) / 100);
    const std::optional<int> amount = ParseInt(rule);
    if (!amount) return 0;
    const float spread = kHealSpread * *amount;
    // For "100" and a stat of 50, the spread is 10 and the stat adds 5, so the result lies between
    // about 95 and 115.
    return Saturate(int64_t{*amount} + ToInt(GameRandom().Range(-spread, spread)) + ToInt(stat * kHealPerStat));
}

const MItem::AllowList& ParsedOnce(MItem::AllowList& cache, const std::string& text) {
    if (!cache) cache = MItem::CheckAllowCore(text);
    return cache;
}

}  // namespace

std::shared_ptr<MItem> MItem::Get(int itemId) { return DbHelperMaster::Instance()->GetMItemByItemId(itemId); }

SpritePtr MItem::GetSprite(int itemId) { return SpriteStore::Instance()->GetItemSprite(itemId); }

std::shared_ptr<MItem> MItem::GetMaterial(int rank, const RankTable<UPGRADE_ITEM>& materials) {
    const std::optional<UPGRADE_ITEM> material = AtRank(materials, rank);
    return material ? Get(static_cast<int>(*material)) : nullptr;
}

std::shared_ptr<MItem> MItem::GetRankUpMaterial(int rank, UPGRADE_ITEM upToRank4, UPGRADE_ITEM fromRank5) {
    return GetMaterial(rank, {upToRank4, upToRank4, upToRank4, upToRank4, fromRank5, fromRank5});
}

MItem::AllowList MItem::CheckAllowCore(std::string_view args) {
    std::vector<int> ids;
    if (args.empty() || EqualsIgnoringCase(args, "ALL")) return ids;
    for (const std::string& range : Split(args, ',')) {
        // A lone "3" is both front and back, so it becomes the range 3 to 3; "10-12" adds 10, 11
        // and 12. Pieces that do not parse are skipped.
        const std::vector<std::string> ends = Split(range, '-');
        const std::optional<int> first = ParseInt(ends.front()), last = ParseInt(ends.back());
        if (ends.size() > 2 || !first || !last) continue;
        // The 64-bit counter lets the loop end even when the last id is the largest int.
        for (int64_t id = *first; id <= *last; ++id) ids.push_back(static_cast<int>(id));
    }
    // Text without a single usable id must not return an empty list, since that would allow every
    // id.
    return ids.empty() ? AllowList() : ids;
}

std::string MItem::name() const {
    const std::string text = Localized(nameJpn, nameEng, "");
    if (itemType() != ITEM_TYPE::EGG) return text;
    const auto monster = MMonster::Get(charId);
    return ReplaceAll(text, "{0}", monster ? monster->name() : "");
}

const MItem::AllowList& MItem::GetAllowCard() const { return ParsedOnce(allowCard_, allowCard); }
const MItem::AllowList& MItem::GetAllowEquip() const { return ParsedOnce(allowEquip_, allowEquip); }
const MItem::AllowList& MItem::GetAllowChar() const { return ParsedOnce(allowChar_, allowChar); }

int MItem::GetHealHpAmount(int maxHp, int vit) const { return HealAmount(healHp, maxHp, vit); }
int MItem::GetHealSpAmount(int maxSp, int intelligence) const { return HealAmount(healSp, maxSp, intelligence); }

}  // namespace gf
