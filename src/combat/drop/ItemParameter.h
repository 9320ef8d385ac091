#pragma once

#include <memory>

#include "core/loop/CorutineManager.h"
#include "data/Records.h"

namespace gf {

/// One reward lying on the field: a piece of equipment, a card, an item or some coins.
class ItemParameter : public Updated<> {
public:
    /// Empties it and starts its life anew.
    void Init();
    void UpdateMe() override;

    /// False once it has been taken or has expired, and then it may be neither targeted nor taken.
    bool HasReward() const { return equipment || card || item || coin > 0; }
    /// Takes it off the field, with nothing left to pay out.
    void Remove();

    std::shared_ptr<MEquipment> equipment;
    std::shared_ptr<MCard> card;
    std::shared_ptr<MItem> item;
    int coin = 0;
    bool isTargeted = false;

protected:
    void OnCreate() override { Init(); }
    void OnStart() override;

private:
    void FixNotMoving();

    int step = 0;
    float time = 0, aliveTime = 0;
    int count = 0;
};

}  // namespace gf
