// The names of the stored records, for headers that only pass them around.
#pragma once

#include <memory>
#include <vector>

namespace gf {

/// Rows are shared: whoever changes one changes it for every holder.
template <class T>
using Rows = std::vector<std::shared_ptr<T>>;

template <class T>
std::shared_ptr<T> FirstOf(const Rows<T>& rows) {
    return rows.empty() ? nullptr : rows.front();
}

struct MActiveSkill;
struct MBaseDrop;
struct MCard;
struct MDrop;
struct MEquipment;
struct MItem;
struct MLeveling;
struct MMission;
struct MMissionText;
struct MMonster;
struct MPassiveAbility;
struct MPassiveSkill;
struct MShop;
struct MSpawn;
struct MStage;
struct MText;

struct TPlayerCard;
struct TPlayerCharacter;
struct TPlayerEquipment;
struct TPlayerItem;
struct TUserData;
struct TUserMission;
struct TWallet;

struct EquipmentData;
struct ItemData;
struct ItemParameterMsg;
struct PlayerData;
struct SkillData;

}  // namespace gf
