#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "data/Records.h"
#include "engine/base/Fields.h"

namespace gf {

/// Another player's character that travels with this player for a while.
struct TFriedDataLocal {
    std::string userId, name;
    int monId = 0;
    /// Master equipment ids; 0 for none.
    int headId = 0, weaponId = 0, shieldId = 0;
    int level = 0, reborn = 0;
    int Str = 0, Vit = 0, Agi = 0, Int = 0, Dex = 0, Luk = 0;
    int64_t friendStartTick = 0;
    FIELDS(userId, name, monId, headId, weaponId, shieldId, level, reborn, Str, Vit, Agi, Int, Dex, Luk,
           friendStartTick)

    /// A new view, with a character row that is stored nowhere.
    std::shared_ptr<PlayerData> playerData() const;
    std::shared_ptr<MEquipment> Hat() const;
    std::shared_ptr<MEquipment> Weapon() const;
    std::shared_ptr<MEquipment> Shield() const;
};

}  // namespace gf
