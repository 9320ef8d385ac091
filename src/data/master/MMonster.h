#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/GlobalEnum.h"
#include "core/PowerSkillPattern.h"
#include "data/master/AbilityHolder.h"
#include "data/master/EvoAbleModelBase.h"
#include "data/master/ItemParameterMsg.h"
#include "engine/object/Routine.h"

namespace gf {

/// A species: what roams the field, and what the player owns as a character.
struct MMonster : EvoAbleModelBase, AbilityHolder {
    static constexpr std::string_view kName = "MMonster";

    struct SpawnData {
        int map = 0;
        /// How far above its own level a dungeon must be entered.
        int plusLv = 0;

        bool operator==(const SpawnData&) const = default;
    };

    std::string assetCode;
    int leg = 0;
    float size = 0;
    std::string createStageIdOption;
    float moveSpeed = 0, attackSpeed = 0, atkRange = 0;
    int type = 0;
    int passiveSkillId1 = 0, passiveSkillId2 = 0, passiveSkillId3 = 0, passiveSkillId4 = 0;
    int element = 0, rank = 0, exp = 0, maxHp = 0, sp = 0, def = 0;
    int Str = 0, Dex = 0, Agi = 0, Vit = 0, Int = 0, Luk = 0;
    bool isAggressive = false;
    int powerSkill = 0, powerPowerPercent = 0, powerSkillActivePercent = 0;
    float baseAtkPercent = 0, baseMatkPercent = 0;
    /// A comma list of TAG values.
    std::string tag;
    int extraSkillSlot = 0;
    std::string atkSound;
    FIELDS_WITH_BASE(EvoAbleModelBase, assetCode, leg, size, createStageIdOption, moveSpeed, attackSpeed, atkRange,
                     type, passiveSkillId1, passiveSkillId2, passiveSkillId3, passiveSkillId4, element, rank, exp,
                     maxHp, sp, def, Str, Dex, Agi, Vit, Int, Luk, isAggressive, powerSkill, powerPowerPercent,
                     powerSkillActivePercent, baseAtkPercent, baseMatkPercent, tag, extraSkillSlot, atkSound,
                     passiveAbilityGroupIdList)

    static std::shared_ptr<MMonster> Get(int monsterId);

    CHARACTER_TYPE Type() const { return static_cast<CHARACTER_TYPE>(type); }
    ELEMENT_TYPE Element() const { return static_cast<ELEMENT_TYPE>(element); }
    PowerSkillPattern GetPowerSkill() const { return static_cast<PowerSkillPattern>(powerSkill); }
    SE_ATK GetAtkSound() const;

    bool IsTag(TAG wanted) const;
    /// Has all of them. A list that names a tag twice never matches.
    bool IsTag(const std::vector<TAG>& wanted) const;
    bool IsAnyTagIn(const std::vector<TAG>& wanted) const;

    std::string RawPartyBuffDescText() const { return AbilityText(false); }
    std::string GetPowerSkillText() const;
    /// Its races, joined by "/".
    std::string GetMonTypeText() const;
    /// Calls `res` with the head picture once that has loaded, and never when there is none.
    Routine GetIcon(std::function<void(SpritePtr)> res) const;

    std::shared_ptr<MCard> GetCard() const;
    std::shared_ptr<MItem> GetRebirthItem() const;
    std::shared_ptr<MMonster> GetEvoTo() const;
    const std::vector<SpawnData>& GetSpawnAt() const;

    void InitDropData();
    const Rows<MDrop>& eqList() const { return eqList_; }
    const Rows<MDrop>& itemList() const { return itemList_; }
    /// The hat that it wears and may drop; none during a daily-boss battle.
    std::shared_ptr<MEquipment> GetDropHat() const;
    void Init() const { GetDropHat(); }
    /// Rolls what a kill leaves behind.
    ItemParameterMsg GetDropItem(int monLevel, bool isBoss) const;

private:
    const std::vector<TAG>& Tags() const;

    Rows<MDrop> eqList_, itemList_;
    mutable std::optional<std::vector<TAG>> taglist;
    mutable std::optional<std::shared_ptr<MEquipment>> dropHat_;
    mutable std::optional<SE_ATK> atkSound_;
    mutable std::optional<std::vector<SpawnData>> spawnAt;
};

}  // namespace gf
