#pragma once

#include <functional>

#include "core/GlobalEnum.h"
#include "engine/FreshStart.h"

namespace gf {

class SqliteDatabase;

/// Makes the writes of a scope all-or-nothing:
///     Transaction transaction;
///     if (!player.UseCoin(kWalletId, price)) return false;
///     player.GetCard(cardId, false);
///     return transaction.Commit();
/// Leaving the scope without a commit undoes its writes, and the repositories drop their caches; rows fetched before
/// that must be fetched again. Scopes nest, and only the outermost commit is final. None may be open across a wait.
class Transaction {
public:
    explicit Transaction(DB_LIST db = DB_LIST::Player);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    /// False, with everything undone, when the commit or any statement since the scope began has failed.
    [[nodiscard]] bool Commit();

    /// Called after a write outside any scope has failed, as on a full disk, or after an outermost scope has been
    /// undone because one of its writes did: the player must be told that what they did was not kept.
    static inline std::function<void()> onFailedWrite;
    static inline const KeptForGood keptForGood_{[] { onFailedWrite = {}; }};

private:
    void RollBack();

    SqliteDatabase& database_;
    const int failuresBefore_;
    const bool isOutermost_;
    bool isOpen_ = true;
};

}  // namespace gf
