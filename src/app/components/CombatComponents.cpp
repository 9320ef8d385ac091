/*
 * Puts the combat classes into the engine's component table by naming each one in a COMPONENT_TYPE
 * line, all inside one function that takes nothing and returns nothing. The macro is handed a bare
 * class name, so the class's header has to be included here and the name has to resolve from
 * within gf. A new combat component therefore needs two edits, its include and its line in the
 * function.
 */
#include "app/ComponentTypes.h"
#include "combat/attack/AoeAttackManager.h"
#include "combat/attack/AttackAnimationScript.h"
#include "combat/attack/AttackBase.h"
#include "combat/attack/MonsterAttackManager.h"
#include "combat/attack/PlayerAttackManager.h"
#include "combat/attack/SubPlayerAttackManager.h"
#include "combat/drop/ItemGenerate.h"
#include "combat/drop/ItemParameter.h"
#include "combat/drop/TakeItemManager.h"
#include "combat/drop/box/DropItemBase.h"
#include "combat/drop/trap/DropVermillionTrap.h"
#include "combat/drop/trap/Traps.h"
#include "combat/monster/Monster.h"
#include "combat/monster/MonsterGenerateManager.h"
#include "combat/monster/MonsterMovementController.h"
#include "combat/monster/MonsterVisionManager.h"
#include "combat/skill/CharSkillEffectManager.h"
#include "combat/skill/CharSkillManager.h"
#include "combat/skill/CharacterSkillGaugeBarManager.h"
#include "combat/skill/SkillManager.h"
#include "engine/object/ComponentTable.h"

namespace gf {

void AddCombatComponents() {
    // The classes of src/combat.
    COMPONENT_TYPE(DropAllHealTrap);
    // The traps from here down to DropStunTrap have no header named after them in the includes;
    // Traps.h is the one that covers them as a group.
    COMPONENT_TYPE(DropBlackHoleTrap);
    COMPONENT_TYPE(DropBlizzardTrap);
    COMPONENT_TYPE(DropBurstTrap);
    COMPONENT_TYPE(DropChaosTrap);
    COMPONENT_TYPE(DropFirePillaTrap);
    COMPONENT_TYPE(DropShockWaveTrap);
    COMPONENT_TYPE(DropSlowTrap);
    COMPONENT_TYPE(DropStatusDownTrap);
    COMPONENT_TYPE(DropStunTrap);
    COMPONENT_TYPE(DropItemGemBox);
    // The three boxes are likewise listed by their own names, while the header included for them
    // is DropItemBase.h, a name that has no entry here.
    COMPONENT_TYPE(DropItemGiftBox);
    COMPONENT_TYPE(DropItemGoldBox);
    COMPONENT_TYPE(DropVermillionTrap);
    COMPONENT_TYPE(TakeItemManager);
    COMPONENT_TYPE(ItemGenerate);
    COMPONENT_TYPE(ItemParameter);
    COMPONENT_TYPE(AttackBase);
    COMPONENT_TYPE(AoeAttackManager);
    COMPONENT_TYPE(AttackAnimationScript);
    COMPONENT_TYPE(MonsterAttackManager);
    COMPONENT_TYPE(PlayerAttackManager);
    COMPONENT_TYPE(SubPlayerAttackManager);
    COMPONENT_TYPE(Monster);
    COMPONENT_TYPE(MonsterGenerateManager);
    COMPONENT_TYPE(MonsterMovementController);
    COMPONENT_TYPE(MonsterVisionManager);
    COMPONENT_TYPE(CharSkillManager);
    COMPONENT_TYPE(CharSkillEffectManager);
    COMPONENT_TYPE(CharacterSkillGaugeBarManager);
    COMPONENT_TYPE(SkillManager);
}

}  // namespace gf
