#pragma once

namespace gf {

/// Fills the one table of component types, which templates and copies need. Twice is harmless.
void AddComponentTypes();

// Its rows, in one file for each folder, under app/components/.
void AddEngineComponents();
void AddCoreComponents();
void AddRulesComponents();
void AddPresentationComponents();
void AddFieldComponents();
void AddCombatComponents();
void AddUiComponents();
void AddOnlineComponents();
void AddInventoryComponents();
void AddDetailComponents();
void AddFeaturesComponents();

}  // namespace gf
