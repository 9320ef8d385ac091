#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/db/DbHelper.h"
#include "data/gift/TUserGift.h"

namespace gf {

/// The gift box.
class DbHelperGift : public DbHelper<DbHelperGift> {
public:
    /// Replaces any gift with the same id. False when it is not valid or could not be written.
    bool AddTUserGift(const TUserGift& gift);
    /// True when it was granted. After a failed write the gift stays in the box.
    bool TakeGift(int giftId);
    /// Forgets the received gifts that cannot be offered again. `currentId` lists those that the sheet still has.
    void DeleteTUserGift(const std::vector<int>& currentId);

    /// The gifts that wait, highest id first. Removes the expired ones.
    Rows<TUserGift> GetTUserGiftList();
    bool AnyGift();

    // These count received gifts too.
    const Rows<TUserGift>& GetGiftFullList();
    std::vector<int> GetGiftIdList();
    bool HasGiftWithExtraValidate(const std::string& key);

    // The key of a one-time reward. Empty when it has been given, or the time is not trusted.
    std::string GetBonus(int bossId, int bossLv) { return UnusedKey("bossjoin", bossId, bossLv); }
    std::string GetRankingBonus(int bossId, int rank) { return UnusedKey("bossrank", bossId, rank); }

private:
    void DropCaches() override;
    std::string UnusedKey(std::string_view kind, int bossId, int number);

    std::optional<Rows<TUserGift>> bufferGiftIdList;
    std::optional<bool> AnyGift_;
};

}  // namespace gf
