#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/player/DbHelperPlayer.h"
#include "engine/object/Object.h"
#include "support/FieldTest.h"

namespace gf {

class InventoryDataUI;

/// Plays the detail windows in an empty town.
class DetailTest : public FieldTest {
protected:
    using Record = std::shared_ptr<InventoryDataUI>;
    using Texts = std::vector<std::string>;

    // These give the row id.
    static int GiveCard(int cardId, int level = 0, int clovers = 0);
    static int GivePiece(int equipmentId, int level = 0, int clovers = 0);
    static void SetCoins(int coins);
    static int Coins();
    static int Count(int itemId);
    /// From now on that kind of write to that table of the player's fails.
    void Break(const std::string& write, const std::string& table);

    /// From the list of that type, by owned row id; for an offer or a library entry by master id, for news by position.
    static Record Listed(INVENTORY_TYPE type, int id, int shopId = 1);
    /// Ends once the window is open.
    void Open(Record record, bool viewOnly = false);
    /// Whatever lies over its middle takes the tap.
    void Tap(Ref<Object> target);
    void Press(const std::string& label) { Tap(Button(label)); }
    void Close() { Tap(Part("close_btn")); }
    /// Clicks twice within one frame, which nothing on the screen can prevent.
    static void ClickTwice(Ref<Object> button);
    /// Answers the dialog once it shows that text.
    void Answer(const std::string& text, bool yes = true);

    // Of the topmost window.
    static Ref<Object> Part(const std::string& key);
    static Ref<Object> Button(const std::string& label);
    static std::string TextOf(const std::string& key);
    /// The labels at or below the object that are shown.
    static Texts LabelsIn(Ref<Object> root);
    static Texts BottomButtons() { return LabelsIn(Part("bottom")); }
};

}  // namespace gf
