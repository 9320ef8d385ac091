#include "app/ComponentTypes.h"
#include "engine/object/ComponentTable.h"
#include "rules/CharacterParameter.h"
#include "rules/bonus/EquipData.h"

namespace gf {

void AddRulesComponents() {
    // The classes of src/rules.
    COMPONENT_TYPE(CharacterParameter);
    COMPONENT_TYPE(EquipData);
}

}  // namespace gf
