/*
 * Turns taps, monsters, skills and drops into one goal for the player's character, `targ`, and
 * walks it there. Each UpdateProcess handles the pointer first, then lets the attack target, the
 * drop and the skill target write `targ` in that order, so a later one wins, and last runs the
 * deciding and stepping halves of a walk. Targets are shared with the attack and skill managers
 * through their flags, so a new goal has to withdraw its rivals, or they would overwrite it.
 */
#include "field/movement/MovementController.h"

#include <algorithm>

#include "combat/attack/PlayerAttackManager.h"
#include "combat/drop/DropSkillOnWalkManager.h"
#include "combat/drop/ItemParameter.h"
#include "combat/skill/SkillManager.h"
#include "core/ExClass.h"
#include "data/master/MCard.h"
#include "data/master/MEquipment.h"
#include "data/master/MItem.h"
#include "data/master/MMonster.h"
#include "data/save/PlayingDataSaveManager.h"
#include "engine/canvas/Canvas.h"
#include "engine/draw/Collider.h"
#include "engine/input/Input.h"
#include "engine/object/Clock.h"
#include "field/CommonHelper.h"
#include "field/actor/Player.h"
#include "field/camera/CameraController.h"
#include "field/map/MapData.h"
#include "field/npc/NPC.h"
#include "field/registry/InputUtil.h"
#include "online/avatar/OtherPlayer.h"
#include "online/avatar/OtherPlayerDataController.h"
#include "online/realtime/PlayerOnlineManager.h"
#include "online/realtime/RealtimeManager.h"
#include "presentation/actor/SpriteManager.h"
#include "rules/CharacterParameter.h"
#include "rules/GameParameterHelper.h"
#include "rules/boost/Products.h"

namespace gf {
namespace {

constexpr float kTapSeconds = 0.2f;
constexpr float kDecisionSeconds = 0.2f, kBoostedDecisionSeconds = 0.05f;
constexpr float kAmbienceSeconds = 0.1f;
constexpr float kDropRetrySeconds = 8;
/// A drop or NPC this near needs no walk.
constexpr float kWithinReach = 1.4f;
/// Cells are centred on whole numbers, so a tapped point is shifted before it is truncated.
constexpr float kTapShift = 0.45f;

bool IsPointerOnUi() {
    const Ref<Object> hit = Canvas::ObjectAt(Input::PointerPosition());
    return hit && hit->tag() != "ignoreui";
}

void ShowPointer(const Object& target, bool shown) {
    if (const Ref<Object> pointer = target.Find("pointer")) pointer->SetActive(shown);
}

bool IsWorthTaking(const ItemParameter& drop, int rank) {
    if (drop.coin > 0 || PlayingDataSaveManager::Instance()->pData.autoTakeItemAll) return drop.HasReward();
    // A drop holds one kind of reward, so each is checked where it is read.
    const auto reaches = [rank](const auto& record) { return record && record->rank >= rank; };
    if (reaches(drop.equipment) || reaches(drop.card)) return true;
    const MItem* item = drop.item.get();
    // Materials pass at any rank. Another item is judged by the rank of the monster that its
    // charId names, and fails when there is no such record.
    return item && (item->itemType() == ITEM_TYPE::MATERIAL || reaches(MMonster::Get(item->charId)));
}

}  // namespace

void MovementController::OnCreate() {
    walkTarget = InputUtil::Instance()->GetPrefabs(InputUtil::PARTS::pointer_walkTarget)->Clone();
    walkTarget->SetActive(false);
}

void MovementController::OnDestroy() {
    if (walkTarget) walkTarget->Destroy();
}

Player& MovementController::myPlayer() { return *myActor().As<Player>(); }

AttackBase& MovementController::attackManager() { return *myActor()->_attackManager; }

SkillManager& MovementController::skillManager() { return *myPlayer().skillManager; }

void MovementController::UpdateProcess() {
    if (!skillManager().AllowMoveAndNormalAttack || isPulling) return;
    // Done before the taps, so that a new goal tapped in this frame is not wiped together with the
    // dead target.
    if (const Ref<Actor> target = attackManager().targettingGameObject; target && target->charparam()->IsDead())
        StopPlayer();

    if (Input::IsPointerHeld() && !IsPointerOnUi()) {
        if (TapMonster() || TapDropOrNpc() || TapOtherPlayer()) {
            // A held finger that slips off a target reaches the ground only after kTapSeconds:
            // last on a monster at 10.0 s, it can start a walk after 10.2 s.
            bufferTouch = Clock::Now();
        } else {
            TapGround();
        }
    }
    SetWalkTargetFromMonster();
    SetWalkTargetFromItem();
    SetWalkTargetFromMonsterBySkill();
    UpdateMovement();
}

// The attack component makes it the target, later in this frame.
bool MovementController::TapMonster() {
    const Ref<Actor> monster = CommonHelper::Instance()->GetHitMonster();
    return monster && !monster->charparam()->IsDead();
}

bool MovementController::TapDropOrNpc() {
    if (const Ref<ItemParameter> drop = CommonHelper::Instance()->GetHitItem()) {
        SetTargetCore(drop);
        return true;
    }
    const Ref<NPC> npc = CommonHelper::Instance()->GetHitNPC();
    if (!npc) return false;
    walkLog.clear();
    walkTarget->SetActive(false);
    ClearNPC();
    TargettingNpc = npc;
    ShowPointer(npc->object(), true);
    // A neighbour straight beside, at a distance of 1, is within reach, while a diagonal one, at
    // about 1.41, still takes a walk.
    if (Distance(npc->object().position(), object().position()) > kWithinReach)
        targ = GroundPosition(CellAt(npc->object().position()));
    return true;
}

bool MovementController::TapOtherPlayer() {
    if (!PlayerOnlineManager::allowRequest) return false;
    const Ref<OtherPlayer> other = CommonHelper::Instance()->GetHitOtherPlater().As<OtherPlayer>();
    // One invitation for a tap, however many frames the finger rests there.
    if (other && Input::WasPointerPressed()) RealtimeManager::Instance()->RequestParty(other->userKey, [](bool) {});
    // True on the later frames too, or the resting finger would go on to count as a tap on the
    // ground.
    return other != nullptr;
}

void MovementController::TapGround() {
    if (Clock::Now() - bufferTouch <= kTapSeconds) return;
    bufferTouch = Clock::Now();
    const Vec2 point = CommonHelper::PointerInWorld();
    // With the shift, 2.5 becomes 2.95 and gives cell 2, while 2.6 becomes 3.05 and gives cell 3.
    const Cell tapped = CellAt(point + kTapShift);
    const std::vector<Ref<Object>> hits = Collider::PickAll(point);
    if (hits.empty()) return WalkTo(NearestFreeCell(tapped));
    if (std::ranges::none_of(hits, [](Ref<Object> hit) { return hit->tag() == "ground"; })) return;
    WalkTo(MapData::Instance()->IsBlock(tapped.x, tapped.y) ? NearestFreeCell(tapped) : tapped);
}

void MovementController::WalkTo(Cell cell) {
    targ = GroundPosition(cell);
    walkTarget->SetPosition({cell, walkTarget->position().z});
    walkTarget->SetActive(true);

    AttackBase& attack = attackManager();
    // Left true, this would let SetWalkTargetFromMonster replace `targ` later in the same frame.
    attack.targetingMoster = false;
    if (attack.targettingGameObject) {
        ShowPointer(attack.targettingGameObject->object(), false);
        attack.NeedClearTargettingMonster = true;
        // Decide ends a walk at once while this is set.
        attack.inAttackRange = false;
    }
    ClearItem();
    ClearNPC();
    ClearSkill();
    walkLog.clear();
}

/// Looks only in the rectangle between the character and the tap.
Cell MovementController::NearestFreeCell(Cell tapped) const {
    const Cell low = glm::min(curr.posi(), tapped), high = glm::max(curr.posi(), tapped);
    // Starting from the character's own cell means that a fully blocked rectangle yields no walk.
    // From (2, 2) with (5, 4) blocked, the scan covers x from 2 to 5 and y from 2 to 4, and takes
    // (4, 4) if that is free.
    Cell nearest = curr.posi();
    float best = std::numeric_limits<float>::max();
    for (int x = low.x; x <= high.x; ++x) {
        for (int y = low.y; y <= high.y; ++y) {
            const float distance = Distance(Vec2(x, y), Vec2(tapped));
            if (distance >= best || MapData::Instance()->IsBlock(x, y)) continue;
            nearest = {x, y};
            best = distance;
            // Around a blocked tapped cell nothing can be nearer than 1, so the scan may stop
            // here.
            if (best <= 1) return nearest;
        }
    }
    return nearest;
}

void MovementController::SetTargetCore(Ref<ItemParameter> drop) {
    walkLog.clear();
    walkTarget->SetActive(false);
    ClearItem();
    TargettingItem = drop->object();
    ShowPointer(drop->object(), true);
    // ForgetExpiredItem drops a target without this mark.
    drop->isTargeted = true;
    targ = GroundPosition(CellAt(drop->object().position()));
    bufferTouch = Clock::Now();
}

bool MovementController::AutoTargetItem(int rank) {
    if (!ProductAutoItem::Instance()->isActive || MapData::Instance()->IsInTown()) return false;
    // A drop that is gone would otherwise count as the present target below and keep a new one
    // from being sought.
    ForgetExpiredItem();
    // Drops already tried are passed over until the whole log is emptied, so one out of reach does
    // not hold up the others. The 8 s run from the last emptying: a drop logged 7 s after it can
    // be chosen again 1 s later.
    if (Clock::Now() - logTime >= kDropRetrySeconds) {
        logTime = Clock::Now();
        logList.clear();
    }
    if (TargettingItem) return true;

    std::vector<Ref<ItemParameter>> drops = Object::FindComponents<ItemParameter>();
    std::erase_if(drops, [&](Ref<ItemParameter> drop) {
        return std::ranges::count(logList, drop->instanceId()) > 0 || !IsWorthTaking(*drop, rank);
    });
    if (drops.empty()) return false;
    const Ref<ItemParameter> nearest = std::ranges::min(drops, {}, [this](Ref<ItemParameter> drop) {
        return Distance(drop->object().position(), object().position());
    });
    logList.push_back(nearest->instanceId());
    SetTargetCore(nearest);
    return true;
}

void MovementController::SetWalkTargetFromMonster() {
    const AttackBase& attack = attackManager();
    if (!attack.targetingMoster || !attack.targettingGameObject) return;
    if (const auto own = OtherPlayerDataController::Own()) own->BattleMode();
    targ = GroundPosition(MapData::Instance()->FreeCellAround(Track(*attack.targettingGameObject).posi(), 1));
}

void MovementController::SetWalkTargetFromItem() {
    ForgetExpiredItem();
    // Only a character without another goal turns to the drop, so an interrupted walk to it
    // resumes once the other goal is gone.
    if (TargettingItem && targ == curr && Distance(TargettingItem->position(), object().position()) > kWithinReach)
        targ = GroundPosition(CellAt(TargettingItem->position()));
}

void MovementController::SetWalkTargetFromMonsterBySkill() {
    const SkillManager& skill = skillManager();
    // The chase aims at the monster's own cell until the skill becomes active. Stopping gives that
    // goal up a frame later, and Casting then leaves `targ` alone until the skill is over, when a
    // new chase may begin.
    switch (skillResetStep) {
        case SkillFollow::Idle:
            if (skill.targetingMoster) skillResetStep = SkillFollow::Chasing;
            break;
        case SkillFollow::Chasing:
            if (!skill.targetingMoster) {
                // The target was lost before the cast, so the goal is given up, unless the normal
                // attack is chasing one of its own.
                if (isMoving && !attackManager().targetingMoster) ForceResetPlayerTarget();
                skillResetStep = SkillFollow::Idle;
            } else if (skill.targettingGameObject) {
                if (const auto own = OtherPlayerDataController::Own()) own->BattleMode();
                targ = Track(*skill.targettingGameObject);
                if (skill.IsSkillActiving) skillResetStep = SkillFollow::Stopping;
            }
            break;
        case SkillFollow::Stopping:
            ForceResetPlayerTarget();
            skillResetStep = SkillFollow::Casting;
            break;
        case SkillFollow::Casting:
            if (!skill.IsSkillActiving) skillResetStep = SkillFollow::Idle;
            break;
    }
}

void MovementController::UpdateMovement() {
    TrimWalkLog();
    // These are two separate tests, so a step decided now also moves in this frame. After an
    // arrival the next decision waits for the next frame.
    if (currentStep == Step::Deciding) Decide();
    if (currentStep == Step::Stepping) Advance();
}

void MovementController::Decide() {
    const float pause = ProductSpdLimit::Instance()->isActive ? kBoostedDecisionSeconds : kDecisionSeconds;
    // The pause is meant for a character at rest: Advance sets skipDelayTime on arriving at a cell
    // short of the goal, and it serves for one decision. Without it a fast walker would stand on
    // each cell until 0.2 s had passed since the last decision.
    if (!std::exchange(skipDelayTime, false) && Clock::Now() - lastUpdate < pause) return;
    lastUpdate = Clock::Now();
    if (curr == targ || attackManager().inAttackRange) return EndWalk();
    if (const auto own = OtherPlayerDataController::Own()) own->SetCurrentPosition();
    if (Rush(targ.x, targ.y)) return spMng()->DoUpdateDirection();

    if (attackManager().targetingMoster && IsBesideTarget()) {
        EndWalk();
    } else {
        dirHelper.GetNextMovingBlockAStar(nextPosition, curr, targ, walkLog);
        // No step was found. Dropping the targets keeps the same search from failing again at the
        // next decision.
        if (nextPosition == curr.posi()) return StopPlayer();
        BeginStep();
        DropSkillOnWalkManager::Instance()->Process(*myPlayer().eqSkillData, *myPlayer().partySkillData);
    }
    spMng()->DoUpdateDirectionFromHistory();
}

void MovementController::Advance() {
    // Whatever changes the speed has to reset this, as the value and the one given to the camera
    // are otherwise kept.
    if (!pmoveSpeed) {
        pmoveSpeed = GameParameterHelper::GetMoveSpeed(myActor()->charparam().Get(), myPlayer().bonuses());
        CameraController::Instance()->SetPlayerSpeed(*pmoveSpeed);
    }
    if (StepTowardNext(*pmoveSpeed)) skipDelayTime = curr != targ;
    if (Clock::Now() - smokeTime >= kAmbienceSeconds) {
        smokeTime = Clock::Now();
        MapData::Instance()->CurrentMap->ProcessAmbientSound();
    }
}

void MovementController::EndWalk() {
    // Also without a walk: a tap on the character's own cell, or on one with no way to it, starts none.
    walkTarget->SetActive(false);
    if (!isMoving) return;
    Halt();
    // Has to follow Halt, which renews `curr`. An attacker that stopped in range would otherwise
    // still have a goal to walk to.
    targ = curr;
    if (const auto own = OtherPlayerDataController::Own()) own->SetCurrentPosition();
}

void MovementController::StopPlayer() {
    ClearItem();
    ClearNPC();
    // EndWalk touches `targ` only when a walk is under way, so the goal is reset here for a
    // character at rest.
    ForceResetPlayerTarget();
    ClearAttack();
    ClearSkill();
    EndWalk();
    myPlayer().autoTime = 0;
}

void MovementController::ClearItem() {
    const Ref<Object> drop = std::exchange(TargettingItem, nullptr);
    if (!drop) return;
    ShowPointer(*drop, false);
    drop->Get<ItemParameter>()->isTargeted = false;
}

/// It is waiting in the pool, far from where it lay, or has been laid again as another drop.
void MovementController::ForgetExpiredItem() {
    if (TargettingItem && !(TargettingItem->IsActive() && TargettingItem->Get<ItemParameter>()->isTargeted))
        ClearItem();
}

void MovementController::ClearNPC() {
    if (const Ref<NPC> npc = std::exchange(TargettingNpc, nullptr)) ShowPointer(npc->object(), false);
}

void MovementController::ClearAttack() {
    // The check runs at once here, whereas WalkTo and ClearSkill only raise the flag.
    attackManager().NeedClearTargettingMonster = true;
    myPlayer().playerAtkManager()->CheckClearTargettingMonster();
}

void MovementController::ClearSkill() {
    SkillManager& skill = skillManager();
    if (!skill.targettingGameObject) return;
    skill.NeedClearTargettingMonster = true;
    skill.inAttackRange = false;
}

void MovementController::ForceResetPlayerTarget() {
    walkLog.clear();
    targ = curr;
}

}  // namespace gf
