/*
 * Binds the parts, picks a random species with four legs, waits for its sheets and then sways it.
 * UpdateMe does nothing until isInit is raised, after the pictures are in place.
 */
#include "presentation/actor/CharacterAnimation4LegTerrian.h"

#include "core/ExClass.h"
#include "data/master/DbHelperMaster.h"
#include "data/master/MMonster.h"

namespace gf {

Routine CharacterAnimation4LegTerrian::Init() {
    BindRig(*object().GetInParents<ObjectPart>());
    const int species = ExClass::Random(DbHelperMaster::Instance()->GetMMonster({.leg = 4}))->id;
    ShowSheets(co_await CharacterSheets::Load(species));
    isInit = true;
}

void CharacterAnimation4LegTerrian::UpdateMe() {
    if (isInit && IsTickDue()) IdleAnimation();
}

}  // namespace gf
