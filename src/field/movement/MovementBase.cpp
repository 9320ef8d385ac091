/*
 * Carries out a character's changes of place, either as a walk of single steps or as a jump or
 * slide straight to a cell. A walk alternates between BeginStep and a frame-by-frame
 * StepTowardNext, while knock-backs and rushes go through PullToPosition and lead, like teleports,
 * to MoveToPositionCore. Both ways finish in Settle, which reads the cell back from the object's
 * position, so the object has to be moved first and `curr` follows.
 */
#include "field/movement/MovementBase.h"

#include "combat/attack/AttackBase.h"
#include "core/Define.h"
#include "core/ExClass.h"
#include "engine/object/Clock.h"
#include "field/actor/Actor.h"
#include "field/actor/JumpingScript.h"
#include "field/map/MapData.h"
#include "presentation/actor/CharacterAnimation4Leg.h"
#include "presentation/actor/SpriteManager.h"
#include "rules/CharacterParameter.h"

namespace gf {
namespace {

// A speed of 4 covers 4 * 0.25 = 1 cell a second, before GLOBAL_SPEED is applied.
constexpr float kCellsPerSpeed = 0.25f, kFrenzyCellsPerSpeed = 0.8f, kSlowShare = 0.5f;
constexpr float kLongestInstantPull = 2, kPullSecondsPerCell = 0.05f;
constexpr size_t kLongestWalkLog = 16;

}  // namespace

Ref<Actor> MovementBase::myActor() {
    if (!ac_) ac_ = object().Get<Actor>();
    return ac_;
}

Ref<CharacterAnimation4Leg> MovementBase::charAnim() { return myActor()->charAnim(); }

Ref<SpriteManager> MovementBase::spMng() { return myActor()->spriteManager; }

Ref<JumpingScript> MovementBase::jumpScript() { return myActor()->_jumpScript(); }

void MovementBase::OnDisable() {
    pull_.Stop();
    // The stopped routine never reaches the line that clears `isPulling`; left true, it would make
    // PullToPosition ignore later pulls. The slide may have ended between cells, hence the Settle.
    if (std::exchange(isPulling, false)) Settle();
}

void MovementBase::ResetWalk() {
    pmoveSpeed.reset();
    Settle();
    targ = curr;
    isMoving = false;
}

void MovementBase::Teleport(int x, int y) {
    // Unlike MoveToPosition, this does not ask whether the cell is blocked. `targ` follows, or the
    // character would set off again for its old goal.
    MoveToPositionCore(x, y, false);
    targ = curr;
}

void MovementBase::RandomTeleport() {
    if (const std::optional<Cell> cell = MapData::Instance()->GetEmptyBlock()) Teleport(cell->x, cell->y);
}

float MovementBase::GetSpeedStepWithStatus(float currentSpeed) {
    Actor& actor = *myActor();
    if (actor.isActorStatus(ACTOR_STATUS::FRENZY)) {
        const float cap = actor.charparam()->isMonster() ? Define::MONSTERMAXMOVESPEED : Define::MAXMOVESPEED();
        return kFrenzyCellsPerSpeed * cap * Clock::Delta() * Define::GLOBAL_SPEED;
    }
    // At speed 4 and a frame of 0.02 s, a slowed character covers 0.01 of a cell instead of 0.02,
    // times GLOBAL_SPEED.
    if (actor.isActorStatus(ACTOR_STATUS::SLOW))
        return kCellsPerSpeed * (kSlowShare * currentSpeed * Clock::Delta()) * Define::GLOBAL_SPEED;
    if (actor.isActorStatus(ACTOR_STATUS::STUN)) return 0;
    return kCellsPerSpeed * currentSpeed * Clock::Delta() * Define::GLOBAL_SPEED;
}

void MovementBase::KnockBack(int power, Vec3 origin) {
    const CharacterParameter& stats = *myActor()->charparam();
    const Vec3 position = object().position();
    // Tries the farthest cell first and comes nearer while the landing cell is blocked. With power
    // 3, an ordinary character tries 3 cells, then 2, then 1, and stays put if none is free.
    for (; power > 0; --power) {
        if (stats.isMonster() && stats.isBoss) power = (power + 1) / 2;
        Cell cell = CellAt(position + Normalized(origin - position) * static_cast<float>(-power));
        // The push has led nowhere, so the character goes against its facing on both axes: facing
        // left and up with power 2, by (2, -2).
        if (cell == curr.posi()) {
            const auto [horizontal, vertical] = spMng()->direction;
            cell += Cell(horizontal == DIRECTION::LEFT ? power : -power, vertical == DIRECTION::UP ? -power : power);
        }
        if (!MapData::Instance()->IsBlock(cell.x, cell.y)) return PullToPosition(cell.x, cell.y, true);
    }
}

void MovementBase::PullToPosition(int x, int y, bool ministun) {
    if (!isPulling && myActor()->isAvalible()) pull_ = StartRoutine(Pull({x, y}, ministun));
}

Routine MovementBase::Pull(Cell to, bool ministun) {
    isPulling = true;
    const float distance = Distance(Vec2(object().position()), Vec2(to));
    // Up to 2 cells the move happens at once. A pull of 6 cells slides for 6 * 0.05 = 0.3 s, in
    // unscaled time.
    if (distance > kLongestInstantPull) {
        const Vec3 from = object().localPosition();
        const float seconds = distance * kPullSecondsPerCell;
        for (float elapsed = 0; elapsed <= seconds; elapsed += Clock::UnscaledDelta()) {
            object().SetLocalPosition(Lerp(from, Vec3(to, 0), elapsed / seconds));
            co_await NextFrame();
        }
    }
    // The slide usually stops just short of its goal and leaves `curr` untouched; this puts the
    // character exactly on the cell and renews both.
    MoveToPosition(to.x, to.y, ministun);
    isPulling = false;
}

void MovementBase::MoveToPosition(int x, int y, bool ministun) {
    if (!MapData::Instance()->IsBlock(x, y)) MoveToPositionCore(x, y, ministun);
}

void MovementBase::MoveToPositionCore(int x, int y, bool ministun) {
    object().SetPosition({x, y, 0});
    Settle();
    dirHelper = {};  // The path that it kept starts where the character no longer is.
    // Walkers end only a walk that is under way, so one cut short here would hop on the spot for ever.
    if (std::exchange(isMoving, false)) ShowAction(CHARACTER_ACTION::IDLE);
    if (ministun) myActor()->AddMiniStun();
}

bool MovementBase::Rush(int x, int y) {
    Actor& actor = *myActor();
    const AttackBase& attack = *actor._attackManager;
    if (attack.rushstrikePercent <= 0 || !attack.targetingMoster || !ExClass::CheckPercent(attack.rushstrikePercent) ||
        actor.isActorStatus(ACTOR_STATUS::RUSHSTRIKE))
        return false;
    actor.AddStatus(ACTOR_STATUS::RUSHSTRIKE);
    PullToPosition(x, y, false);
    return true;
}

GroundPosition MovementBase::PresentCell() const { return GroundPosition(CellAt(object().position())); }

void MovementBase::Settle() {
    curr = PresentCell();
    currentStep = Step::Deciding;
    if (spMng()) spMng()->RefreshOrder();
}

void MovementBase::BeginStep() {
    walkLog.push_back(nextPosition);
    isMoving = true;
    currentStep = Step::Stepping;
    ShowAction(CHARACTER_ACTION::MOVE);
}

bool MovementBase::StepTowardNext(float speed) {
    const Vec3 position = object().position();
    // Keeping the present z lets the exact comparison below succeed, since MoveTowards ends on the
    // target itself instead of passing it.
    const Vec3 targetVector(nextPosition, position.z);
    const Vec3 reached = MoveTowards(position, targetVector, GetSpeedStepWithStatus(speed));
    object().SetPosition(reached);
    if (reached != targetVector) return false;
    Settle();
    return true;
}

void MovementBase::Halt() {
    Settle();
    isMoving = false;
    walkLog.clear();
    ShowAction(CHARACTER_ACTION::IDLE);
}

void MovementBase::ShowAction(CHARACTER_ACTION action) { charAnim()->charAction = jumpScript()->charAction = action; }

void MovementBase::TrimWalkLog() {
    if (walkLog.size() >= kLongestWalkLog) walkLog.clear();
}

bool MovementBase::IsBesideTarget() const { return std::abs(targ.x - curr.x) <= 1 && std::abs(targ.y - curr.y) <= 1; }

GroundPosition MovementBase::Track(Actor& quarry) {
    const GroundPosition cell = quarry._movementManager()->curr;
    // `targ` is still the earlier goal here, so callers assign it only afterwards. With `targ` at
    // (5, 5), a quarry at (6, 5) keeps the log and one at (6, 6) clears it.
    if (targ.x != cell.x && targ.y != cell.y) walkLog.clear();
    return cell;
}

}  // namespace gf
