/*
 * Turns the saved numbers of a companion into the objects that other code works with: a PlayerData
 * built on a fresh character row, and master equipment looked up by id.
 */
#include "data/save/TFriedDataLocal.h"

#include "data/master/MEquipment.h"
#include "data/player/PlayerData.h"

namespace gf {
namespace {

// Id 0 means nothing worn and gives null without a lookup.
std::shared_ptr<MEquipment> Worn(int equipmentId) { return equipmentId == 0 ? nullptr : MEquipment::Get(equipmentId); }

}  // namespace

std::shared_ptr<PlayerData> TFriedDataLocal::playerData() const {
    // Each call makes its own row, so changes to it do not reach this record. Fields not copied
    // here keep their defaults.
    const auto row = std::make_shared<TPlayerCharacter>();
    row->level = level;
    row->reborn = reborn;
    row->Str = Str;
    row->Vit = Vit;
    row->Agi = Agi;
    row->Int = Int;
    row->Dex = Dex;
    row->Luk = Luk;
    return std::make_shared<PlayerData>(PlayerData{row, MMonster::Get(monId)});
}

std::shared_ptr<MEquipment> TFriedDataLocal::Hat() const { return Worn(headId); }
std::shared_ptr<MEquipment> TFriedDataLocal::Weapon() const { return Worn(weaponId); }
std::shared_ptr<MEquipment> TFriedDataLocal::Shield() const { return Worn(shieldId); }

}  // namespace gf
