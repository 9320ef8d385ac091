#pragma once

#include <cstdint>

#include "core/GlobalEnum.h"
#include "core/SplitValue.h"
#include "data/Records.h"
#include "engine/object/Object.h"

namespace gf {

/// The stat block of a character on the field, without its equipment and passives. Whoever spawns it fills it in.
class CharacterParameter : public Component {
public:
    /// Its species.
    int MMonster_id = 0;
    /// The owned row of the main character or a pet.
    int tplayer_id = 0;
    /// It has been filled in.
    bool isInit = false;
    int_ Str, Vit, Dex, Agi, Int, Luk;
    /// An owned character's rebirths; for a monster, a bonus chosen at its spawn.
    int_ CloverRank;
    CHARACTER_TYPE charType = CHARACTER_TYPE::STR;
    ELEMENT_TYPE elementType = ELEMENT_TYPE::NOELEMENT;
    BASE_TYPE baseType = BASE_TYPE::PLAYER;
    bool noDropNoExp = false;
    /// Unclamped; see CurrentHp and CurrentSp.
    float hp = 0, sp = 0;
    /// What equipment and passives add to the maxima.
    float hpPlus = 0, spPlus = 0;
    bool isBoss = false;
    /// A monster's maximum.
    float MasterMaxHp = 0;
    /// In percent.
    int def = 0;
    int lv = 0;
    float size = 0, moveSpeed = 0;
    /// The seconds between attacks.
    float attackSpeed = 0;
    float attackRange = 0;
    /// Gained within the level; for a monster, what its kill is worth.
    int exp = 0;
    FIELDS(MMonster_id, tplayer_id, isInit, Str, Vit, Dex, Agi, Int, Luk, CloverRank, charType, elementType, baseType,
           noDropNoExp, hp, sp, hpPlus, spPlus, isBoss, MasterMaxHp, def, lv, size, moveSpeed, attackSpeed, attackRange,
           exp)

    bool isMonster() const { return baseType == BASE_TYPE::MONSTER; }
    /// A pet never is.
    bool IsDead() const { return hp <= 0 && baseType != BASE_TYPE::SUBPLAYER; }
    /// None for an unknown species.
    std::shared_ptr<MMonster> GetBaseMonsterData() const;
    int Stat(STATUS_POINT stat) const;

    /// Follows the level and the stats at once, and a new rank only after Reload.
    float maxHp() const;
    void SetMaxHp(float value) { MasterMaxHp = value; }
    float maxSp() const;
    // These store what they clamp, so hpPlus and spPlus must be loaded before the first call.
    float CurrentHp();
    float CurrentSp();

    /// The rating that quest recommendations compare.
    int Power() const { return Saturate(StatSum() + lv); }

    // The percentages applied to ATK and MATK: the species', what the rank adds, and both together.
    float BaseAtkPerent() const;
    float BaseAtkPerentPlus() const { return RankShare(BaseAtkPerent()); }
    float CalBaseAtkPerent() const { return BaseAtkPerent() + BaseAtkPerentPlus(); }
    float BaseMAtkPerent() const;
    float BaseMAtkPerentPlus() const { return RankShare(BaseMAtkPerent()); }
    float CalBaseMAtkPerent() const { return BaseMAtkPerent() + BaseMAtkPerentPlus(); }

    /// What the level takes.
    int MaxExp() const;
    /// How much of that has been gained.
    int CurrentLevelFloorExp() const;

    /// Has the maxima worked out anew.
    void Reload();

private:
    /// Throws for an unknown species.
    const MMonster& Species() const;
    int64_t StatSum() const { return int64_t{Str} + Vit + Dex + Agi + Int + Luk; }
    float RankShare(float percent) const { return percent * static_cast<float>(CloverRank) / 100; }

    mutable std::shared_ptr<MMonster> mmon;
    /// The level and the stat sum that playermaxHp_ is for.
    mutable int bLv = -1;
    mutable int64_t allstat = 0;
    mutable float playermaxHp_ = 0;
    /// The level that the next two are for.
    mutable int bufferLv = -1;
    mutable int maxExp = 100, CurrentLevelFloorExp_ = 100;
};

}  // namespace gf
