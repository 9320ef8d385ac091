// What comes out of eggs, boxes and gachas.
#include <algorithm>
#include <ranges>

#include "core/Define.h"
#include "core/ExClass.h"
#include "data/master/DbHelperMaster.h"
#include "data/master/MasterRecords.h"
#include "data/player/DbHelperPlayer.h"
#include "data/sheets/MPickupGachas.h"
#include "engine/base/Strings.h"
#include "features/item/ItemHelper.h"
#include "features/item/UseItemManager.h"
#include "rules/StoreHelper.h"
#include "ui/hud/SubMenuManager.h"
#include "ui/overlay/GlobalMenuManager.h"

namespace gf {
namespace {

using TARGET = UI_OpenItem::TARGET;
using Ids = std::vector<int>;

/// The species that the first egg may hatch into.
const Ids tutorialEgg = {235, 270, 276, 206, 226};

DbHelperMaster& Master() { return *DbHelperMaster::Instance(); }
DbHelperPlayer& Owned() { return *DbHelperPlayer::Instance(); }

template <class Row, class Id>
Ids IdsOf(const Rows<Row>& rows, Id id) {
    Ids ids;
    // std::invoke lets `id` be a member pointer that is read through the row's pointer.
    for (const auto& row : rows) ids.push_back(std::invoke(id, row));
    return ids;
}

/// Characters, cards or equipment.
struct PrizeKind {
    // Pointers in place of values let the functions below serve all three kinds. This one picks
    // the box's text of odds.
    std::string MItem::* odds;
    // The list of permitted master ids. PickFromBox tells a missing list from an empty one.
    const MItem::AllowList& (MItem::*allowed)() const;
    Ids (*idsOfRank)(int rank);
    /// Gives the owned row's id, or 0.
    int (*grant)(int masterId);
    // Used by BestOf on rows that have just been granted, so the row is expected to exist.
    int (*rankOfRow)(int rowId);
};

// GetCharacter gives an optional, so a missing value is turned into the 0 that `grant` promises on
// failure.
constexpr PrizeKind kCharacters = {
    &MItem::charRandom,
    &MItem::GetAllowChar,
    [](int rank) { return IdsOf(Master().GetMMonster({.rank = rank}), &MMonster::id); },
    [](int id) { return Owned().GetCharacter(id).value_or(0); },
    [](int row) { return Owned().GetPlayerData(row)->baseMonsterData->rank; },
};
constexpr PrizeKind kCards = {
    &MItem::cardRandom,
    &MItem::GetAllowCard,
    [](int rank) { return IdsOf(Master().GetMCard({.rank = rank}), &MCard::id); },
    [](int id) { return Owned().GetCard(id, /*showMsg=*/false); },
    [](int row) { return Owned().GetSkillDataByTPlayerCardtId(row)->GetRank(); },
};
constexpr PrizeKind kEquipment = {
    &MItem::equipRandom,
    &MItem::GetAllowEquip,
    [](int rank) { return IdsOf(Master().GetMEquipment({.rank = rank}), &MEquipment::equipmentId); },
    [](int id) { return Owned().GetEquipment(id, /*showMsg=*/false); },
    [](int row) { return Owned().GetEquipmentDataByTPlayerEquipmentId(row)->GetRank(); },
};

struct GachaKind {
    GACHA_TYPE type;
    const PrizeKind& prizes;
    // DirectEgg and its siblings are overloaded, and this pointer type selects the version that
    // draws a series.
    Ids (*draw)(const MPickupGachas& gacha, int count, int forceMax);
    TARGET target;
};

// A gacha type without a row here is not found by DoDirectGacha, which then neither draws nor
// charges.
constexpr GachaKind kGachas[] = {
    {GACHA_TYPE::EGG, kCharacters, UseItemManager::DirectEgg, TARGET::MONSTER},
    {GACHA_TYPE::CARD, kCards, UseItemManager::DirectCard, TARGET::CARD},
    {GACHA_TYPE::EQUIPMENT, kEquipment, UseItemManager::DirectBox, TARGET::EQUIP},
};

std::optional<int> AnyOf(const Ids& ids) { return ids.empty() ? std::nullopt : std::optional(ExClass::Random(ids)); }

// A table without usable pairs rolls 0, which is raised to 1 so that there is a rank to look up.
int RollRank(const PrizeKind& kind, const MItem& box) {
    return std::max(1, UseItemManager::GetRandomResultRank(box.*kind.odds));
}

/// The master id of one of the box's prizes of that rank.
std::optional<int> PickFromBox(const PrizeKind& kind, const MItem& box, int rank) {
    // Three cases: no list means no prize of this kind, an empty list permits everything of the
    // rank, and a filled one narrows it. Candidates 11, 12 and 13 with 12 and 20 allowed leave
    // only 12.
    const MItem::AllowList& allowed = (box.*kind.allowed)();
    if (!allowed) return std::nullopt;
    const Ids candidates = kind.idsOfRank(rank);
    return AnyOf(allowed->empty() ? candidates : ExClass::MyIntersect(candidates, *allowed));
}

// Unreadable pieces are skipped, so "12|x|15" features 12 and 15. Only those of the rolled rank
// count, and when none fits, DrawOne falls back on the box.
std::optional<int> PickFeatured(const PrizeKind& kind, const MPickupGachas& gacha, int rank) {
    Ids featured;
    for (const std::string& piece : Split(gacha.pickupData, '|')) {
        if (const std::optional<int> id = ParseInt(piece)) featured.push_back(*id);
    }
    return AnyOf(ExClass::MyIntersect(kind.idsOfRank(rank), featured));
}

/// Trades one item of the stack for the prize that `choose` finds in it.
std::optional<int> Trade(int stackId, const PrizeKind& kind,
                         const std::function<std::optional<int>(const MItem&)>& choose) {
    // The prize is chosen before anything is taken, so a stack that yields none loses no item.
    const auto stack = FirstOf(Owned().GetAllItem(stackId));
    const std::optional<int> prize = stack ? choose(*stack->item) : std::nullopt;
    if (!prize) return std::nullopt;
    Transaction transaction;
    // Nothing is granted unless the item could be taken. A row id of 0 skips the commit on the
    // next line, which leaves the transaction uncommitted.
    const int rowId = Owned().UseItem(stackId, 1) ? kind.grant(*prize) : 0;
    return rowId != 0 && transaction.Commit() ? std::optional(rowId) : std::nullopt;
}

std::optional<int> OpenBox(int stackId, const PrizeKind& kind) {
    return Trade(stackId, kind, [&](const MItem& box) { return PickFromBox(kind, box, RollRank(kind, box)); });
}

// Neither charges nor opens a transaction of its own. For paid draws, DrawAndPay wraps the whole
// series in one.
std::optional<int> DrawOne(const PrizeKind& kind, const MPickupGachas& gacha, bool forced) {
    const auto box = MItem::Get(gacha.baseGachaItemId);
    if (!box) return std::nullopt;
    const int rank = forced ? ToInt(Define::MAX_EQUIP_RANK) : RollRank(kind, *box);
    std::optional<int> prize;
    // Featured prizes are tried only when pickupRate comes up. A miss falls back on the box at the
    // same rank, so neither path changes the rolled or forced rank.
    if (ExClass::CheckPercent(gacha.pickupRate)) prize = PickFeatured(kind, gacha, rank);
    if (!prize) prize = PickFromBox(kind, *box, rank);
    const int rowId = prize ? kind.grant(*prize) : 0;
    return rowId != 0 ? std::optional(rowId) : std::nullopt;
}

Ids DrawSeries(std::optional<int> (*drawOne)(const MPickupGachas&, bool), const MPickupGachas& gacha, int count,
               int forceMax) {
    Ids rowIds;
    // Draws count from 0, so with 10 draws and a forceMax of 1 the first is forced and the other
    // nine are rolled. A draw without a prize is left out, which can make the result shorter than
    // `count`.
    for (int draw = 0; draw < count; ++draw) {
        if (const std::optional<int> rowId = drawOne(gacha, draw < forceMax)) rowIds.push_back(*rowId);
    }
    return rowIds;
}

/// Empty, with nothing changed, when there was no prize or a write failed.
Ids DrawAndPay(const GachaKind& kind, const MPickupGachas& gacha, int draws, int forceMax, int gems) {
    // Covers the grants and the payment together, so the rows drawn first are not committed if the
    // gems cannot be taken. With a price of 0, UseGem is not called at all.
    Transaction transaction;
    const Ids rowIds = kind.draw(gacha, draws, forceMax);
    if (rowIds.empty() || (gems > 0 && !StoreHelper::Instance()->UseGem(gems))) return {};
    return transaction.Commit() ? rowIds : Ids();
}

/// The oldest row of the highest rank.
int BestOf(const PrizeKind& kind, Ids rowIds) {
    // Sorting puts the lowest id first, and max_element returns the first of equals. Rows 41 of
    // rank 4, 45 of rank 5 and 38 of rank 5 give 38. The list must not be empty, and being a copy
    // it leaves the caller's order alone.
    std::ranges::sort(rowIds);
    return *std::ranges::max_element(rowIds, {}, kind.rankOfRow);
}

}  // namespace

// With "5:3;4:12", rank 5 is tried at 3 percent, then rank 4 at 12 percent of the remaining 97,
// which is 11.64. If both miss, the pass starts again, so over all passes rank 5 wins about 20
// percent of the time and rank 4 about 80. GetRandomBase drops percents below 1, so no pass is
// without a chance.
int UseItemManager::GetRandomResultRank(std::string_view table) {
    const std::map<int, int> percents = ItemHelper::GetRandomBase(table);
    while (!percents.empty()) {
        for (const auto& [rank, percent] : percents | std::views::reverse) {
            if (ExClass::CheckPercent(percent)) return rank;
        }
    }
    return 0;
}

std::optional<int> UseItemManager::OpenEgg(int TPlayerItemId) {
    // An egg names one fixed species and rolls nothing. If that species is not in the master data,
    // the egg stays in the stack.
    return Trade(TPlayerItemId, kCharacters, [](const MItem& egg) {
        return egg.charId > 0 && MMonster::Get(egg.charId) ? std::optional<int>(egg.charId) : std::nullopt;
    });
}

// Training ignores the box's odds and its list of permitted characters, and picks from the fixed
// species instead. The item is still taken from the stack.
std::optional<int> UseItemManager::UseEgg(int TPlayerItemId, bool istraining) {
    if (!istraining) return OpenBox(TPlayerItemId, kCharacters);
    return Trade(TPlayerItemId, kCharacters, [](const MItem&) { return AnyOf(tutorialEgg); });
}

std::optional<int> UseItemManager::UseCard(int TPlayerItemId) { return OpenBox(TPlayerItemId, kCards); }
std::optional<int> UseItemManager::UseBox(int TPlayerItemId) { return OpenBox(TPlayerItemId, kEquipment); }

std::optional<int> UseItemManager::DirectEgg(const MPickupGachas& gacha, bool forced) {
    return DrawOne(kCharacters, gacha, forced);
}

std::optional<int> UseItemManager::DirectCard(const MPickupGachas& gacha, bool forced) {
    return DrawOne(kCards, gacha, forced);
}

std::optional<int> UseItemManager::DirectBox(const MPickupGachas& gacha, bool forced) {
    return DrawOne(kEquipment, gacha, forced);
}

Ids UseItemManager::DirectEgg(const MPickupGachas& gacha, int count, int forceMax) {
    // The parameter type of DrawSeries selects the single-draw overload here, so this does not
    // call itself.
    return DrawSeries(DirectEgg, gacha, count, forceMax);
}

Ids UseItemManager::DirectCard(const MPickupGachas& gacha, int count, int forceMax) {
    return DrawSeries(DirectCard, gacha, count, forceMax);
}

Ids UseItemManager::DirectBox(const MPickupGachas& gacha, int count, int forceMax) {
    return DrawSeries(DirectBox, gacha, count, forceMax);
}

void UseItemManager::DirectGacha(const MPickupGachas& gacha, int count, int free, int forceMax) {
    StartRoutine(DoDirectGacha(gacha, count, free, forceMax));
}

// Takes the gacha by value, because the coroutine can outlive the reference that DirectGacha was
// given.
Routine UseItemManager::DoDirectGacha(MPickupGachas gacha, int count, int free, int forceMax) {
    // Widened before multiplying, so a large price times the count does not overflow an int. Free
    // draws are not priced: at 300 gems, 10 draws and 1 free cost 3000 and make 11.
    const int64_t gems = int64_t{gacha.price} * count;
    if (StoreHelper::Instance()->GetCurrentGem() < gems) {
        GlobalMenuManager::Instance()->ShowNotEnoughAlert(MTEXT_NUM::UI_Gem);
        co_return;
    }
    const GachaKind* kind = std::ranges::find(kGachas, gacha.GachaType(), &GachaKind::type);
    if (kind != std::end(kGachas)) {
        // The reveal opens on the best row but receives all of them. When the draw or the payment
        // fails the list is empty, and no reveal opens.
        const Ids rowIds = DrawAndPay(*kind, gacha, count + free, forceMax, Saturate(gems));
        if (!rowIds.empty()) co_await ShowGacha(BestOf(kind->prizes, rowIds), kind->target, /*skip=*/false, rowIds);
    }
    // Reached whether or not a draw was made. The hub may be absent, hence the test.
    if (const auto hub = SubMenuManager::Instance()) hub->UpdateGachaMenuGemText();
}

}  // namespace gf
