/*
 * Fills the table of component types by calling each group's own function in turn, the engine's
 * first and features last.
 */
#include "app/ComponentTypes.h"

namespace gf {

void AddComponentTypes() {
    AddEngineComponents();
    AddCoreComponents();
    AddRulesComponents();
    AddPresentationComponents();
    AddFieldComponents();
    AddCombatComponents();
    AddUiComponents();
    AddOnlineComponents();
    AddInventoryComponents();
    AddDetailComponents();
    AddFeaturesComponents();
}

}  // namespace gf
