/*
 * Enters the component classes of the rules layer, from character parameters to recovery, through
 * one COMPONENT_TYPE line for each class.
 */
#include "app/ComponentTypes.h"
#include "engine/object/ComponentTable.h"
#include "rules/CharacterParameter.h"
#include "rules/PlayingData.h"
#include "rules/RecoveryManager.h"
#include "rules/bonus/EquipData.h"

namespace gf {

void AddRulesComponents() {
    // The classes of src/rules.
    COMPONENT_TYPE(CharacterParameter);
    COMPONENT_TYPE(EquipData);
    COMPONENT_TYPE(PlayingData);
    COMPONENT_TYPE(RecoveryManager);
}

}  // namespace gf
