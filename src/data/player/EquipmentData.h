/*
 * Presents an owned row and its master row as one IUpgradeData. Level, rebirths, id and the
 * equipped flag come from the player's row; rank, type, sprite and rank-up material come from the
 * master, with neutral values when there is none.
 */
#pragma once

#include "data/master/MEquipment.h"
#include "data/player/IUpgradeData.h"
#include "data/player/TPlayerEquipment.h"

namespace gf {

/// An owned piece of equipment with its master row.
struct EquipmentData : IUpgradeData {
    // Declared before tPlayerData because members are initialised in this order: the constructor
    // reads `row` here before the next member moves it away.
    std::shared_ptr<MEquipment> equipment;
    // Must be set before the getters that read it are called, since they do not test it.
    std::shared_ptr<TPlayerEquipment> tPlayerData;

    EquipmentData() = default;
    /// Looks up the row's master.
    explicit EquipmentData(std::shared_ptr<TPlayerEquipment> row)
        : equipment(row->equipment()), tPlayerData(std::move(row)) {}

    int GetReborn() const override { return tPlayerData->reborn; }
    int GetMaxReborn() const override {
        // Turns the master's 0, no limit, into the largest int, so callers can compare GetReborn()
        // with the result directly.
        return equipment && equipment->maxRebirth != 0 ? equipment->maxRebirth.value() : kNoRebornLimit;
    }
    int GetTPlayerDataID() const override { return tPlayerData->id; }
    int GetRank() const override { return equipment ? equipment->rank : 0; }
    bool GetIsEquip() const override { return tPlayerData->isEquip; }
    int GetItemID() const override { return equipment ? equipment->equipmentId.value() : 0; }
    std::shared_ptr<MItem> GetRebornItem() const override { return equipment ? equipment->GetRankupItem() : nullptr; }
    SpritePtr GetTargetItemSprite() const override { return equipment ? equipment->GetSprite() : SpritePtr(); }
    int GetLevel() const override { return tPlayerData->level; }
    int GetTargetType() const override { return equipment ? equipment->type.value() : 0; }
};

}  // namespace gf
