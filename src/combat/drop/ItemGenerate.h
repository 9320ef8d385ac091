#pragma once

#include <queue>
#include <string>

#include "core/MonoSingleton.h"
#include "core/loop/CorutineManager.h"
#include "data/master/ItemParameterMsg.h"
#include "engine/assets/Sprite.h"
#include "field/map/GroundPosition.h"

namespace gf {

class ItemParameter;

/// One drop to lay around a cell.
struct GenerateItemMsg {
    ItemParameterMsg item;
    int x = 0, y = 0;
    /// Another member of the party reported it, so it is not reported again.
    bool isFromParty = false;
};

/// Lays the queued drops as its children, one drop a frame, and tells the party what fell.
class ItemGenerate : public Updated<MonoSingleton<ItemGenerate>> {
public:
    /// Queues what a member of the party says fell there, less whatever has no master row.
    void QueueReported(std::string_view report, Cell cell);
    void UpdateMe() override;

    /// Missing rows in a message's lists are skipped.
    std::queue<GenerateItemMsg> itemGenQueue;

private:
    void GenItem() { processing = StartRoutine(DoGenItem()); }
    Routine DoGenItem();
    /// Gives the report for the party, such as "3:120|2:5".
    std::string LayRewards(const GenerateItemMsg& itemInfo);
    Ref<ItemParameter> Lay(const GenerateItemMsg& itemInfo, SpritePtr s);

    RoutineHandle processing;
};

}  // namespace gf
