#include "app/ComponentTypes.h"
#include "combat/attack/AttackBase.h"
#include "combat/drop/ItemGenerate.h"
#include "combat/drop/ItemParameter.h"
#include "combat/skill/SkillManager.h"
#include "engine/object/ComponentTable.h"

namespace gf {

void AddCombatComponents() {
    // The classes of src/combat.
    COMPONENT_TYPE(ItemGenerate);
    COMPONENT_TYPE(ItemParameter);
    COMPONENT_TYPE(AttackBase);
    COMPONENT_TYPE(SkillManager);
}

}  // namespace gf
