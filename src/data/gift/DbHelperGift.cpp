/*
 * Stores gift rows in the player's database and pays out what they promise. AddTUserGift puts a
 * gift in, GetTUserGiftList shows it while it waits, and TakeGift marks it as received and writes
 * its contents in one transaction. Two caches, the full list and the flag for waiting gifts, are
 * filled by reads and dropped when a gift is added or taken. Received rows stay until
 * DeleteTUserGift, because the keys of one-time rewards are checked against them.
 */
#include "data/gift/DbHelperGift.h"

#include <fmt/format.h>

#include <algorithm>

#include "data/db/Transaction.h"
#include "data/master/MItem.h"
#include "data/player/DbHelperPlayer.h"
#include "data/sheets/Schedule.h"
#include "rules/PlayingData.h"

namespace gf {
namespace {

constexpr int kDaysToTake = 90;

// A gift of exactly 90 days can still be taken; at 90.1 days it cannot.
bool IsExpired(const TUserGift& gift) {
    return !gift.noLimit && (Schedule::Now() - gift.CreateDate()).TotalDays() > kDaysToTake;
}

bool GrantOnePiece(const TUserGift& gift) {
    DbHelperPlayer& player = *DbHelperPlayer::Instance();
    switch (gift.GiftType()) {
        case GIFT_TYPE::EQUIPMENT: return player.GetEquipment(gift.targetId, false) != 0;
        case GIFT_TYPE::CARD: return player.GetCard(gift.targetId, false) != 0;
        default: return player.GetItem(gift.targetId, 1, false, false) != 0;
    }
}

/// Everything but experience, which is not written at once.
bool WriteContents(const TUserGift& gift) {
    DbHelperPlayer& player = *DbHelperPlayer::Instance();
    const GIFT_TYPE type = gift.GiftType();
    if (type == GIFT_TYPE::EXP) return true;
    // Spending a negative amount adds it: a count of 500 calls UseCoin with -500.
    if (type == GIFT_TYPE::COIN) return player.UseCoin(kWalletId, -gift.count);
    if (type == GIFT_TYPE::GEM) return player.GetGem(gift.count, /*isFree=*/true);
    if (type == GIFT_TYPE::ITEM && MItem::Get(gift.targetId)->itemType() != ITEM_TYPE::EGG) {
        return player.GetItem(gift.targetId, gift.count, false, false) != 0;
    }
    // Equipment, cards and eggs are granted one at a time, so three eggs make three GetItem calls
    // of 1. A failed piece ends the loop, and TakeGift then skips its commit.
    for (int piece = 0; piece < gift.count; ++piece) {
        if (!GrantOnePiece(gift)) return false;
    }
    return true;
}

}  // namespace

bool DbHelperGift::AddTUserGift(const TUserGift& gift) {
    if (!gift.IsValid()) return false;
    DropCaches();
    return InsertOrUpdate(gift, DB_LIST::Player);
}

bool DbHelperGift::TakeGift(int giftId) {
    const auto gift = PlayerDB().QueryFirst<TUserGift>("select * from TUserGifts where giftId = ?", {giftId});
    if (!gift || gift->isRecieved || IsExpired(*gift)) return false;

    DropCaches();
    const bool isValid = gift->IsValid();  // One that has lost its meaning still leaves the box.
    gift->isRecieved = true;
    Transaction transaction;
    if (!InsertOrUpdate(*gift, DB_LIST::Player) || (isValid && !WriteContents(*gift)) || !transaction.Commit())
        return false;
    // Experience is added only after the commit, so a failed write gives none.
    if (isValid && gift->GiftType() == GIFT_TYPE::EXP) PlayingData::AddEXP(gift->count, /*fromParty=*/false);
    return isValid;
}

void DbHelperGift::DeleteTUserGift(const std::vector<int>& currentId) {
    if (!Schedule::IsTimeTrusted()) return;
    // A gift with a key is the only record that its reward has been given.
    Execute(DB_LIST::Player,
            fmt::format("delete from TUserGifts where isRecieved = 1 and giftId not in ({}) and giftId < ? "
                        "and ifnull(extraValidate, '') = ''",
                        fmt::join(currentId, ",")),
            {Schedule::IdOfToday("yyMMdd", "00").value()});
    // Only received rows were deleted, so AnyGift_, which is about waiting ones, still holds.
    bufferGiftIdList.reset();
}

Rows<TUserGift> DbHelperGift::GetTUserGiftList() {
    Rows<TUserGift> waiting;
    std::vector<int> expired;
    for (const auto& gift :
         PlayerDB().ExecuteQuery<TUserGift>("select * from TUserGifts where isRecieved = 0 order by giftId desc")) {
        if (IsExpired(*gift)) {
            expired.push_back(gift->giftId);
        } else {
            waiting.push_back(gift);
        }
    }
    // Expired gifts are left out of the result in any case, but their rows are deleted only when
    // the time is trusted, as a wrong clock would erase them for good.
    if (!expired.empty() && Schedule::IsTimeTrusted()) {
        Execute(DB_LIST::Player, fmt::format("delete from TUserGifts where giftId in ({})", fmt::join(expired, ",")));
        bufferGiftIdList.reset();
    }
    AnyGift_ = !waiting.empty();
    return waiting;
}

bool DbHelperGift::AnyGift() { return AnyGift_ ? *AnyGift_ : !GetTUserGiftList().empty(); }

// The reference points into the cache, so it must not be kept past a call that resets it, such as
// TakeGift.
const Rows<TUserGift>& DbHelperGift::GetGiftFullList() {
    if (!bufferGiftIdList) bufferGiftIdList = PlayerDB().ExecuteQuery<TUserGift>("select * from TUserGifts");
    return *bufferGiftIdList;
}

std::vector<int> DbHelperGift::GetGiftIdList() {
    std::vector<int> ids;
    for (const auto& gift : GetGiftFullList()) ids.push_back(gift->giftId);
    return ids;
}

// Gifts without a key hold an empty string, which an empty key would match.
bool DbHelperGift::HasGiftWithExtraValidate(const std::string& key) {
    return !key.empty() && std::ranges::count(GetGiftFullList(), key, &TUserGift::extraValidate) > 0;
}

void DbHelperGift::DropCaches() {
    bufferGiftIdList.reset();
    AnyGift_.reset();
}

// GetBonus(12, 3) asks for "bossjoin_12_3" and gets it back only while no stored gift, waiting or
// received, has that key.
std::string DbHelperGift::UnusedKey(std::string_view kind, int bossId, int number) {
    const std::string key = fmt::format("{}_{}_{}", kind, bossId, number);
    return Schedule::IsTimeTrusted() && !HasGiftWithExtraValidate(key) ? key : "";
}

}  // namespace gf
