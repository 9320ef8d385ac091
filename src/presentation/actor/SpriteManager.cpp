/*
 * Keeps the look of an actor in line with its state: pictures, equipment, facing, drawing order
 * and colour. Dress stores the sheets and runs Init, which binds the parts and raises isReady, and
 * until then the direction and order calls return at once. Facing goes through Face, which turns
 * the object, picks the head picture and sorts the parts for the build. Colour is run by routines
 * for damage and status that share lastStatus, gettingDamage and statusCo, and that end in white
 * once the actor is alive and free of any status.
 */
#include "presentation/actor/SpriteManager.h"

#include "core/Define.h"
#include "core/ExClass.h"
#include "data/player/DbHelperPlayer.h"
#include "field/actor/Actor.h"
#include "field/actor/StatusEffect.h"
#include "field/map/DirectionHelper.h"
#include "field/map/MapData.h"
#include "field/movement/MovementBase.h"
#include "online/avatar/OtherPlayerData.h"
#include "presentation/actor/WornEquipment.h"
#include "rules/CharacterParameter.h"

namespace gf {
namespace {

constexpr float kFlashSeconds = 0.5f;

}  // namespace

void SpriteManager::Dress(int monsterId, CharacterSheets sheets) {
    monId = monsterId;
    sprObj = std::move(sheets.character);
    shadowSpObj = std::move(sheets.shadow);
    Init();
}

void SpriteManager::Init() {
    isReady = false;
    spr = object().GetAllInChildren<SpriteRenderer>();
    BindRig(*ExClass::Parts(myActor()->object()));
    down = CharacterSheets::Picture(sprObj, CHARACTER_SPRITE::FACEDOWN);
    up = CharacterSheets::Picture(sprObj, CHARACTER_SPRITE::FACEUP);
    tail = CharacterSheets::Picture(sprObj, CHARACTER_SPRITE::TAIL);
    Show(sprBody, CharacterSheets::Picture(sprObj, CHARACTER_SPRITE::BODY));
    // The builds differ in which parts show the tail picture, so this must follow the line that
    // sets tail.
    InitCustom();
    Show(sprHead, down);
    Show(sprShadow, shadowSpObj.empty() ? nullptr : shadowSpObj.front());
    RefreshEquipment();
    direction[1] = DIRECTION::DOWN;
    SetSpriteOrder(DIRECTION::DOWN);
    isReady = true;
}

void SpriteManager::RefreshEquipment() {
    // The hat part stands for the whole set: a build without it gets no weapon or guard either.
    if (!sprHeadEquip) return;
    // Online data is asked first, so it wins even if IsPlayer is set.
    if (onlineData) {
        WearHat(onlineData->hat());
        WearWeapon(onlineData->weapon());
        WearGuard(onlineData->guard());
    } else if (IsPlayer) {
        SetHat(WornEquipment(EQUIPMENT_TYPE::HAT));
        SetWeapon(WornEquipment(EQUIPMENT_TYPE::WEAPON));
        SetGuard(WornEquipment(EQUIPMENT_TYPE::GUARD));
    } else {
        const auto species = MMonster::Get(monId);
        // Only the hat is set in this case. The weapon and guard parts stay as they were.
        WearHat(species ? species->GetDropHat() : nullptr);
    }
}

void SpriteManager::SetHat(const std::shared_ptr<EquipmentData>& hat) { WearHat(hat ? hat->equipment : nullptr); }

void SpriteManager::SetWeapon(const std::shared_ptr<EquipmentData>& weapon) {
    WearWeapon(weapon ? weapon->equipment : nullptr);
}

void SpriteManager::SetGuard(const std::shared_ptr<EquipmentData>& guard) {
    WearGuard(guard ? guard->equipment : nullptr);
}

void SpriteManager::DoUpdateDirection() {
    if (!isReady) return;
    const MovementBase& movement = *movmentManager();
    // Both cells are compared, so a step toward the same target still updates the facing, while a
    // call with no change costs almost nothing.
    if (movement.targ == bufferTarg && movement.curr == bufferCurr) return;
    bufferTarg = movement.targ;
    bufferCurr = movement.curr;
    Face(bufferCurr, bufferTarg);
}

void SpriteManager::DoUpdateDirectionFromHistory() {
    if (!isReady) return;
    const GroundPosition now = movmentManager()->curr;
    // The exchange hands the old cell to Face and stores the new one in the same step, so each
    // move is faced once.
    if (now != lastPosi) Face(std::exchange(lastPosi, now), now);
}

void SpriteManager::RefreshOrder() {
    if (isReady) SetSpriteOrder(direction[1]);
}

void SpriteManager::Face(GroundPosition from, GroundPosition to) {
    direction = {DirectionHelper::GetNowDirectionH(from.x, to.x), DirectionHelper::GetNowDirectionV(from.y, to.y)};
    // One set of pictures serves both sides: facing right is a turn of the whole object, and any
    // other horizontal direction clears it.
    object().SetLocalRotation(direction[0] == DIRECTION::RIGHT ? Define::vFlip : Vec3(0));
    Show(sprHead, direction[1] == DIRECTION::UP ? up : down);
    SetSpriteOrder(direction[1]);
}

void SpriteManager::GetDamage() {
    // A hit during a flash or a status tint starts nothing, so flashes do not stack and do not
    // paint over the status colour.
    if (lastStatus == ACTOR_STATUS::NONE && !gettingDamage) StartRoutine(DoGetDamage());
}

Routine SpriteManager::DoGetDamage() {
    gettingDamage = true;
    co_await NextFrame();
    // The state is read a frame after the hit, so a death or status that came with it keeps the
    // red away.
    if (IsUnharmed()) Tint(kRed);
    co_await Seconds(kFlashSeconds);
    gettingDamage = false;
    if (IsUnharmed()) {
        Tint(kWhite);
    } else if (!statusCo) {
        // The actor died or took a status during the flash, so whitening has to wait. With a
        // status routine at hand none is started, as that one ends in the same wait.
        statusCo = StartRoutine(WhitenOnceUnharmed());
    }
}

void SpriteManager::StartStatusColor(ACTOR_STATUS status) {
    if (status == lastStatus) return;
    // The old routine must stop first, or its end would clear lastStatus and repaint the parts
    // while the new tint is showing.
    statusCo.Stop();
    statusCo = StartRoutine(StatusColor(status));
}

Routine SpriteManager::StatusColor(ACTOR_STATUS s) {
    lastStatus = s;
    Color before = kWhite;
    if (!IsDead() && !spr.empty()) {
        // Tint gives the parts one common colour, so the first part can speak for the rest. It may
        // still carry the tint of a status that was just cut off, which the whitening at the end
        // removes.
        before = spr.front()->color;
        Tint(StatusEffect::Of(s).tint);
    }
    co_await Seconds(StatusEffect::Of(s).tintSeconds());
    // From here the same status may tint again, and damage may flash, even if the actor still has
    // the status.
    lastStatus = ACTOR_STATUS::NONE;
    if (!IsDead()) Tint(before);
    co_await WhitenOnceUnharmed();
}

Routine SpriteManager::WhitenOnceUnharmed() {
    co_await WaitUntil([this] { return IsUnharmed(); });
    Tint(kWhite);
}

void SpriteManager::OnDisable() {
    StopAllRoutines();
    // The stopped routines can no longer reset these fields. Left set, they would make GetDamage
    // and StartStatusColor ignore calls after the actor is enabled again.
    gettingDamage = false;
    lastStatus = ACTOR_STATUS::NONE;
    Tint(kWhite);
}

void SpriteManager::Tint(Color colour) {
    for (const Ref<SpriteRenderer>& part : spr) {
        if (part) part->color = colour;
    }
}

bool SpriteManager::IsDead() { return myActor()->charparam()->IsDead(); }

bool SpriteManager::IsUnharmed() { return !IsDead() && !myActor()->isAnyStatus(); }

Ref<Actor> SpriteManager::myActor() {
    // The actor is looked up on first use and kept, so callers need no set order.
    if (!myActor_) myActor_ = ExClass::GetActor(object());
    return myActor_;
}

Ref<MovementBase> SpriteManager::movmentManager() { return myActor()->_movementManager(); }

int SpriteManager::RowOrder() { return MapData::RowOrder(Define::MAPSIZE, movmentManager()->curr.y); }

int SpriteManager::SortFace(DIRECTION s) {
    const int side = s == DIRECTION::UP ? -1 : 1;
    // With a row order of 100, equipment gets 102 from the front and 98 from behind, where the
    // eyes are switched off too.
    SortEquipment(RowOrder() + 2 * side);
    sprEye->object().SetActive(side > 0);
    Sort(sprEye, RowOrder() + 2);
    return side;
}

void SpriteManager0Leg::InitCustom() { Show(sprTail, tail); }

void SpriteManager0Leg::SetSpriteOrder(DIRECTION s) {
    const int side = SortFace(s);
    // From the front the head is one above the row and the tail one below. From behind they swap,
    // so the tail covers the head.
    Sort(sprHead, RowOrder() + side);
    Sort(sprTail, RowOrder() - side);
}

void SpriteManager2Leg::InitCustom() {
    Show(sprLHand, tail);
    Show(sprRHand, tail);
}

void SpriteManager2Leg::SetSpriteOrder(DIRECTION s) {
    SortFace(s);
    const int row = RowOrder();
    Sort(sprBody, row);
    Sort(sprHead, row + 1);
    // The hands keep their order whichever way the actor faces, one behind the body and one before
    // it. Only the equipment and eyes change sides.
    Sort(sprLHand, row - 1);
    Sort(sprRHand, row + 1);
}

void SpriteManager4Leg::SetSpriteOrder(DIRECTION s) {
    SpriteManager0Leg::SetSpriteOrder(s);
    // The body takes the row's own order, between the head and the tail that the legless build has
    // just placed on either side.
    Sort(sprBody, RowOrder());
}

}  // namespace gf
