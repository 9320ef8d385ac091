/*
 * Helpers for tests of the detail screens: they give the player cards and equipment, find the
 * record that a list would show, open its details and work the buttons. Input mostly goes through
 * Play as lines of a script, whose waits leave time for the screen to change. Part, Button and
 * TextOf look only within the object that the detail manager showed last.
 */
#include "support/DetailTest.h"

#include <fmt/format.h>

#include "core/ExClass.h"
#include "data/db/DbInstance.h"
#include "detail/CommonMenuHelper.h"
#include "detail/ItemDetailManager.h"
#include "engine/canvas/Box.h"
#include "engine/canvas/Label.h"
#include "engine/draw/Screen.h"
#include "inventory/InventoryDataConnector.h"
#include "ui/button/CommonButton.h"
#include "ui/overlay/GlobalMenuManager.h"

namespace gf {
namespace {

// The row is a copy, so the grades reach the game only by being stored. Returns the id of the
// player's own row, not the id of the card or equipment in the master tables.
template <class Row>
int Graded(Row row, int level, int clovers) {
    row.level = level;
    row.reborn = clovers;
    EXPECT_TRUE(DbHelperPlayer::InsertOrUpdate(row, DB_LIST::Player));
    return row.id;
}

}  // namespace

int DetailTest::GiveCard(int cardId, int level, int clovers) {
    return Graded(*Owned().GetSkillDataByTPlayerCardtId(Owned().GetCard(cardId, false))->tPlayerData, level, clovers);
}

int DetailTest::GivePiece(int equipmentId, int level, int clovers) {
    const int id = Owned().GetEquipment(equipmentId, false);
    return Graded(*Owned().GetEquipmentDataByTPlayerEquipmentId(id)->tPlayerData, level, clovers);
}

// Passes on the difference: from 500 coins to 200 it uses 300, and from 500 to 800 it uses -300.
void DetailTest::SetCoins(int coins) { Owned().UseCoin(kWalletId, Coins() - coins); }
int DetailTest::Coins() { return Owned().GetWallet()->coin; }
int DetailTest::Count(int itemId) { return CommonMenuHelper::OwnedCount(itemId); }

// Breaks one kind of write to one table of the player's. The text in the allow line has to stay
// the same as the one that the trigger raises.
void DetailTest::Break(const std::string& write, const std::string& table) {
    Play("allow \"disk full\"");
    DbInstance::GetDatabase(DB_LIST::Player)
        .ExecuteNonQuery(fmt::format(
            "create trigger no_{0}_{1} before {0} on {1} begin select raise(abort, 'disk full'); end", write, table));
}

DetailTest::Record DetailTest::Listed(INVENTORY_TYPE type, int id, int shopId) {
    Record found;
    const auto pick = [&](Rows<InventoryDataUI> records) {
        for (const Record& record : records) {
            // A record without an inventory id is known by its master id. If several match, the
            // last one wins.
            if ((record->inventoryId != 0 ? record->inventoryId : record->masterId) == id) found = record;
        }
        // News is picked by its place in the list, so id 0 is the first record, whatever the loop
        // found.
        if (type == INVENTORY_TYPE::NEWS) found = records.at(id);
    };
    ExClass::RunRoutine(InventoryDataConnector::GetInventoryData(type, pick, shopId));
    if (!found) throw std::runtime_error("Not listed: " + EnumName(type) + " " + std::to_string(id));
    return found;
}

void DetailTest::Open(Record record, bool viewOnly) {
    const RoutineHandle opening = ExClass::RunRoutine(ItemDetailManager::Instance()->ShowDetailIE(record, viewOnly));
    // The routine's end is not enough: while the menus are locked, a tap that follows could be
    // lost.
    PlayUntil([&] { return !opening && !GlobalMenuManager::Instance()->IsLocking(); });
}

void DetailTest::Tap(Ref<Object> target) {
    const Vec2 centre = target->Get<Box>()->ScreenRect().Center();
    // The script counts y from the top, the box from the bottom: a centre 100 above the bottom
    // edge is tapped at the screen's height less 100.
    Play(fmt::format("tap {} {}\nwait 0.6", centre.x, Screen::kHeight - centre.y));
}

void DetailTest::ClickTwice(Ref<Object> button) {
    // Copied, so that the second click still has an action to call if the first one changes or
    // clears the button's. No frame passes between the two.
    const auto click = button->Get<CommonButton>()->pointerUpAction;
    click();
    click();
}

void DetailTest::Answer(const std::string& text, bool yes) {
    // For "Sell" and yes, this waits up to 5 seconds to see "Sell", then 1.1 more, and taps
    // alert_menu/yes.
    Play("see \"" + text + "\" 5\nwait 1.1\ntap alert_menu/" + (yes ? "yes" : "no") + "\nwait 0.6");
}

Ref<Object> DetailTest::Part(const std::string& key) {
    return ExClass::Parts(ItemDetailManager::Instance()->LastObject())->Get(key);
}

Ref<Object> DetailTest::Button(const std::string& label) {
    for (const auto& button : ItemDetailManager::Instance()->LastObject()->GetAllInChildren<CommonButton>()) {
        // The label has to be the button's only visible text; one that also shows a price, say,
        // does not match.
        if (LabelsIn(button->object()) == Texts{label}) return button->object();
    }
    throw std::runtime_error("No button says " + label);
}

std::string DetailTest::TextOf(const std::string& key) { return Part(key)->Get<Label>()->PlainText(); }

DetailTest::Texts DetailTest::LabelsIn(Ref<Object> root) {
    Texts texts;
    for (const Ref<Label>& label : root->GetAllInChildren<Label>()) {
        if (label->IsActiveAndEnabled()) texts.push_back(label->PlainText());
    }
    return texts;
}

}  // namespace gf
