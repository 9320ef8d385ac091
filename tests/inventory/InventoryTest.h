/*
 * Gives the inventory tests a shared way to open the list menu, run pointer scripts on it and read
 * what it lists. A test enters the field first, then calls Open, and then Do for each step; both
 * end in Settle, so the next check sees a finished list. The helpers that give equipment and cards
 * return the id of the new owned row, which CellOf turns into the name of a cell.
 */
#pragma once

#include "core/ExClass.h"
#include "data/db/DbInstance.h"
#include "data/db/SqliteDatabase.h"
#include "data/master/DbHelperMaster.h"
#include "data/player/DbHelperPlayer.h"
#include "engine/canvas/Label.h"
#include "inventory/InventoryDataUI.h"
#include "inventory/InventoryManagerBase.h"
#include "support/FieldTest.h"
#include "ui/menu/UIManager.h"
#include "ui/overlay/GlobalMenuManager.h"

namespace gf {

/// Plays the list menu in an empty town.
class InventoryTest : public FieldTest {
protected:
    /// The topmost.
    static Ref<InventoryManagerBase> Tab() {
        // The last tab found is the one drawn on top. Without an open menu this is null, so
        // readers such as Shown need a tab.
        const auto tabs = UIManager::Instance()->uiRoot->GetAllInChildren<InventoryManagerBase>();
        return tabs.empty() ? nullptr : tabs.back();
    }

    template <class Opener, class... Arguments>
    void Open(Opener opener, Arguments... arguments) {
        UIManager::Open(opener, arguments...);
        Settle();
    }

    /// Waits out a reload or a swap, and the throttles that follow.
    void Settle() {
        // The first wait lets a reload begin, since a tab that has not started yet would already
        // pass as idle.
        Wait(0.5f);
        PlayUntil([] { return Tab() && Tab()->IsIdle() && !GlobalMenuManager::Instance()->IsLocking(); }, 10);
        Wait(0.6f);
    }

    // Only for scripts that leave a tab open. Use Play where the last step closes it.
    void Do(const std::string& script) {
        Play(script);
        Settle();
    }

    static std::string TextOf(const char* key) { return Tab()->parts()->Get<Label>(key)->PlainText(); }
    static int Shown() { return Tab()->mainContent->ChildCount(); }

    static std::vector<int> ListedRows() {
        std::vector<int> ids;
        for (const auto& record : Tab()->currentData) ids.push_back(record->inventoryId);
        return ids;
    }

    /// The pilot's name for the cell of that owned row, on the first page.
    static std::string CellOf(int rowId) {
        // The position in the list serves as the cell's index. A row that is not listed gives an
        // index one past the end.
        const std::vector<int> ids = ListedRows();
        return "selectitemNew[" + std::to_string(std::ranges::find(ids, rowId) - ids.begin()) + "]";
    }

    // Takes the first matching piece of the master table, so repeated calls give further rows of
    // the same piece.
    static int GiveEquipment(EQUIPMENT_TYPE type, int rank) {
        for (const auto& piece : DbHelperMaster::Instance()->GetMEquipment()) {
            if (piece->equipmentType() == type && piece->rank == rank)
                return Owned().GetEquipment(piece->equipmentId, false);
        }
        throw std::runtime_error("no such equipment");
    }

    static int GiveCard(int rank, bool withActiveSkill = false) {
        for (const auto& card : DbHelperMaster::Instance()->GetMCard()) {
            if (card->rank == rank && (!withActiveSkill || card->activeSkillId != 0))
                return Owned().GetCard(card->id, false);
        }
        throw std::runtime_error("no such card");
    }

    /// Makes every later change to that table of the player's fail, as a full disk would.
    static void BreakWritesTo(const std::string& table) {
        // Deletes still succeed. The trigger names contain just the operation, so a second call on
        // the same database would clash with the first.
        for (const std::string write : {"insert", "update"}) {
            DbInstance::GetDatabase(DB_LIST::Player)
                .ExecuteNonQuery("create trigger no_" + write + " before " + write + " on " + table +
                                 " begin select raise(abort, 'disk full'); end");
        }
    }

    static int Coins() { return Owned().GetWallet()->coin; }
};

}  // namespace gf
