#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/GlobalEnum.h"
#include "core/MonoSingleton.h"
#include "data/Records.h"
#include "features/item/UI_OpenItem.h"

namespace gf {

struct MPickupGachas;

/// Uses the player's items, draws from the gachas, and changes maps. Whatever fails takes nothing and gives nothing.
class UseItemManager : public MonoSingleton<UseItemManager> {
public:
    /// Queues the use of an owned stack. For an egg or a box, `useResult` comes once the reveal has opened. Status
    /// points go to `targetPlayerId`, or else to the main character.
    void UseItem(int TPlayerItemId, std::function<void(bool)> useResult = {}, int useCount = 1,
                 std::optional<int> targetPlayerId = {}, bool istraining = false);
    /// Has the effects of one potion, whatever the count.
    bool UsePotion(int TPlayerItemId, int useCount, int targetPlayerId);

    // Each takes one from the stack and gives the row id of what came out. The last three open a box.
    static std::optional<int> OpenEgg(int TPlayerItemId);
    static std::optional<int> UseEgg(int TPlayerItemId, bool istraining);
    static std::optional<int> UseCard(int TPlayerItemId);
    static std::optional<int> UseBox(int TPlayerItemId);

    /// Tries the ranks from the highest down, each with its percent, until one wins. 0 for an empty table.
    static int GetRandomResultRank(std::string_view table);
    /// Charges for `count` draws, makes `free` more, and reveals them. The first `forceMax` are of the top rank.
    void DirectGacha(const MPickupGachas& gacha, int count, int free, int forceMax);

    // Unpaid draws, as row ids: one, or a series. A series leaves out a draw that finds no prize.
    static std::optional<int> DirectEgg(const MPickupGachas& gacha, bool forced);
    static std::optional<int> DirectCard(const MPickupGachas& gacha, bool forced);
    static std::optional<int> DirectBox(const MPickupGachas& gacha, bool forced);
    static std::vector<int> DirectEgg(const MPickupGachas& gacha, int count, int forceMax);
    static std::vector<int> DirectCard(const MPickupGachas& gacha, int count, int forceMax);
    static std::vector<int> DirectBox(const MPickupGachas& gacha, int count, int forceMax);

    /// Opens the reveal on the row `currentId`, and then hides the lock screen.
    Routine ShowGacha(int currentId, UI_OpenItem::TARGET target, bool skip, std::optional<std::vector<int>> allId = {});

    /// Loads the game scene anew, on that map and at the warp of that name. Without `plusLevel` the dungeon level bonus
    /// lasts only into a dungeon or a boss map.
    void WarpToAny(MAPENUM toMap, std::string toSpawn, std::optional<int> plusLevel = {});

private:
    struct Prize {
        int rowId;
        UI_OpenItem::TARGET target;
    };

    Routine DoUseItem(int TPlayerItemId, std::function<void(bool)> useResult, int useCount,
                      std::optional<int> targetPlayerId, bool istraining);
    static std::optional<Prize> Unpack(const ItemData& stack, bool istraining);
    void Teleport(const std::string& where);
    Routine DoDirectGacha(MPickupGachas gacha, int count, int free, int forceMax);
};

}  // namespace gf
