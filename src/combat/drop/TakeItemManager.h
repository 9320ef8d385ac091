#pragma once

#include <functional>
#include <memory>

#include "engine/FreshStart.h"
#include "engine/object/Object.h"

namespace gf {

class ItemParameter;
class MovementController;
class NPC;
struct NPCData;

/// On the main character. Picks up the targeted drop, or talks to the targeted NPC, once it is within reach.
class TakeItemManager : public Component {
public:
    using Step = std::shared_ptr<NPCData>;

    /// The shop whose offers the shop screen lists when it opens.
    static inline int ShopId = 9999;
    static inline const KeptForGood keptForGood_{[] { ShopId = 9999; }};

    void UpdateProcess();
    /// Runs a chain of steps from this one.
    void NPCProcess(const Step& data);

    Ref<NPC> LastNpc;

protected:
    void OnStart() override;

private:
    void CheckInRangeItem();
    // False when the reward could not be saved. Each passes over a drop of another kind.
    static bool GetEquipment(const ItemParameter& itp);
    static bool GetCard(const ItemParameter& itp);
    static bool GetItem(const ItemParameter& itp);
    static bool GetCoin(const ItemParameter& itp);
    static void GetItemSound(const ItemParameter& itp);

    void CheckInRangeNpc();
    /// What runs that step; empty for no step.
    std::function<void()> GetNextAction(const Step& data);
    void TalkProcess(NPCData& data);
    void ChoiceProcess(NPCData& data);
    void ShopProcess(NPCData& data);
    void CloseProcess(NPCData& data);
    void WarpProcess(NPCData& data);
    void SavePosiProcess(NPCData& data);
    void SkipProcess(NPCData& data);
    void FriendTalkProcess(NPCData& data);
    void AddFriend(NPCData& data);
    void OpenQuestResultMenu(NPCData& data);

    Ref<MovementController> mvnController;
};

}  // namespace gf
