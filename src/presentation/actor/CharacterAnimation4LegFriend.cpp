/*
 * Dresses a standing character from a friend record and then rocks it. Init waits for the sheets,
 * puts on the three pieces, fixes the drawing order once and raises isInit, which lets UpdateMe
 * animate. The order is not refreshed later, so it suits a character that stays in its row.
 */
#include "presentation/actor/CharacterAnimation4LegFriend.h"

#include "core/Define.h"
#include "core/ExClass.h"
#include "data/master/MMonster.h"
#include "data/save/TFriedDataLocal.h"
#include "field/map/MapData.h"

namespace gf {

void CharacterAnimation4LegFriend::OnEnable() {
    Updated::OnEnable();
    // Being hidden while the sheet was loading ended the dressing.
    if (friendData && !isInit) InitSprite();
}

Routine CharacterAnimation4LegFriend::Init() {
    if (!MMonster::Get(friendData->monId)) co_return;
    BindRig(*object().GetInParents<ObjectPart>());
    if (ExClass::CheckPercent(50)) object().SetLocalRotation(Define::vFlip);

    ShowSheets(co_await CharacterSheets::Load(friendData->monId));
    WearHat(friendData->Hat());
    WearWeapon(friendData->Weapon());
    WearGuard(friendData->Shield());

    // With a row order of 100, the limbs get 99, the body 100, the head 101, and the eyes and
    // equipment 102.
    const int row = MapData::RowOrder(Define::MAPSIZE, RoundToInt(object().position().y));
    Sort(sprBody, row);
    Sort(sprHead, row + 1);
    Sort(sprEye, row + 2);
    SortEquipment(row + 2);
    for (const Ref<SpriteRenderer>& limb : {sprTail, sprLHand, sprRHand}) Sort(limb, row - 1);
    isInit = true;
}

void CharacterAnimation4LegFriend::UpdateMe() {
    if (isInit && IsTickDue()) IdleAnimation();
}

}  // namespace gf
