/*
 * Stages a fight on one field and keeps its load steady while it is stepped. The constructor sets
 * how many monsters spawn and then warps there; GatherMonsters and GrowParty may add to the load
 * before WarmUp. Each Step heals the main character, replaces clutter that has gone and runs one
 * frame of the rig. The clutter is timed by the same meter before the rig ends the frame, so its
 * cost lands in that frame.
 */
#include "Fight.h"

#include <limits>

#include "Rig.h"
#include "combat/DamageResult.h"
#include "combat/drop/ItemGenerate.h"
#include "combat/drop/ItemParameter.h"
#include "combat/drop/trap/DropTrapBase.h"
#include "combat/monster/Monster.h"
#include "combat/monster/MonsterGenerateManager.h"
#include "combat/monster/MonsterMovementController.h"
#include "combat/monster/MonsterVisionManager.h"
#include "core/GameMainController.h"
#include "data/master/MSpawn.h"
#include "data/master/MStage.h"
#include "engine/base/Random.h"
#include "field/actor/Player.h"
#include "field/actor/PlayerGenerateManager.h"
#include "field/actor/SubPlayer.h"
#include "field/map/MapData.h"
#include "presentation/effect/ParticleHelper.h"
#include "presentation/effect/ParticleSystemAutoDestroy.h"
#include "presentation/overhead/DamageDisplayUi.h"
#include "presentation/overhead/ObjectInfo.h"
#include "rules/CharacterParameter.h"
#include "rules/boost/Products.h"

namespace gf::bench {
namespace {

using Kind = CAL_DAMAGE_RESULT_TYPE;

constexpr MAPENUM kField = MAPENUM::PUD_FLD_002;
/// The field's first slots hold this many species.
constexpr int kSpecies = 2;
/// Cells from the main character to the side of the near view.
constexpr int kViewReach = 7;
constexpr float kEndlessHp = 1e8f;
constexpr int kWarmUpFrames = 720;
/// Clutter comes as in a fierce fight, not all in one frame.
constexpr int kMostNewPerFrame = 25;

constexpr PoolEnum kTraps[] = {PoolEnum::firepillatrap, PoolEnum::blizzardtrap, PoolEnum::bursttrap, PoolEnum::slowtrap,
                               PoolEnum::statusdowntrap};
constexpr EFFECT kEffects[] = {EFFECT::attack_normal, EFFECT::attack_fire, EFFECT::attack_water, EFFECT::attack_wind,
                               EFFECT::skillFire,     EFFECT::dbl_atk,     EFFECT::walksmoke};
constexpr Kind kNumbers[] = {Kind::NORMAL, Kind::CRI, Kind::REFLECT};

Player& Hero() { return *GameMainController::ReadyPlayer(); }

// The search is centred on the main character's present cell, so the result follows it around the
// field.
Cell CellInView() { return MapData::Instance()->FreeCellAround(CellAt(Hero().object().position()), kViewReach); }

Vec3 PlaceInView() {
    const Cell cell = CellInView();
    return {cell.x, cell.y, 0};
}

// Adds up to kMostNewPerFrame of the missing pieces. With 500 wanted and 490 present it adds 10;
// with 100 present it adds 25, and the next frames go on from there. A surplus gives a negative
// number, and nothing is added or removed. Counting stays outside the meter, since it is the
// benchmark's own work.
template <class T>
void TopUp(Meter& meter, int wanted, const std::function<void()>& add) {
    if (wanted == 0) return;
    const int missing = wanted - static_cast<int>(Object::FindComponents<T>().size());
    meter.Time([&] {
        for (int i = 0; i < std::min(missing, kMostNewPerFrame); ++i) add();
    });
}

}  // namespace

Fight::Fight(Rig& rig, int monsters) : rig_(rig) {
    auto& slots = MStage::Get(kField)->GetSpawn()->slots;
    // Splits the monsters evenly between the first kSpecies slots and empties the others: 130
    // gives 65 and 65. An odd number loses one to the integer division. This comes before the
    // warp, so that the field is entered with these counts. They are written to the stage's own
    // data and outlast this fight, but each new Fight sets all of them again.
    for (int i = 0; i < std::ssize(slots); ++i) slots[i].count = i < kSpecies ? monsters / kSpecies : 0;
    rig_.Warp(kField);
    ProductAutoAtk::Instance()->ActivateAfterAds();
}

// The rig and its game outlive the fight, so the switch would otherwise stay on for whatever runs
// next.
Fight::~Fight() { ProductAutoAtk::Instance()->isActive = false; }

void Fight::GatherMonsters() {
    gathered_ = MonsterGenerateManager::Instance()->GetAllMonster();
    for (const Ref<Monster>& monster : gathered_) {
        const Cell cell = CellInView();
        monster->object().SetActive(true);
        monster->movementController()->Teleport(cell.x, cell.y);
        // The inner assignment runs first, so the current and the greatest hit points end up
        // equal.
        monster->charparam()->SetMaxHp(monster->charparam()->hp = kEndlessHp);
        monster->vision()->TargetMainPlayer(false);
    }
}

void Fight::GrowParty(int size) {
    const std::vector<Ref<SubPlayer>> pets = PlayerGenerateManager::Instance()->Pets();
    // Counts the main character as the first member. With four pets it starts at 5, so a size of
    // 32 adds 27 clones, taken from pets 1, 2, 3, 0 and so on. The list is read before the loop
    // and holds no clones. There must be at least one pet if any clone is to be added, because the
    // index is a remainder by their number.
    for (int members = 1 + static_cast<int>(pets.size()); members < size; ++members) {
        const Object& pet = pets.at(members % pets.size())->object();
        SubPlayer& clone = *pet.Clone(pet.parent())->Get<SubPlayer>();
        clone.object().SetPosition(PlaceInView());
        clone.StartShadow();
        // The latest time that a float can hold, so that the clones last as long as the benchmark.
        clone.DestrolyAt = std::numeric_limits<float>::max();
    }
}

void Fight::WarmUp() {
    for (int frame = 0; frame < kWarmUpFrames; ++frame) Step();
    // Drops the cost of the warp, the setup and the warm-up, along with their worst frame. It has
    // to come after the last warm-up frame.
    rig_.meter = {};
}

void Fight::Step() {
    CharacterParameter& stats = *Hero().charparam();
    // Restored before every frame, so damage does not add up from one frame to the next.
    stats.hp = stats.hpPlus = kEndlessHp;
    TopUpClutter();
    rig_.Step();
}

void Fight::TopUpClutter() {
    // One counter serves all the lists, and the remainder fits it to each list's length: a turn of
    // 7 picks trap 2, effect 0 or number 1.
    const auto next = [this](const auto& choices) { return choices[turn_++ % std::size(choices)]; };
    // Queued drops do not exist as objects yet and would be counted as missing. Waiting for an
    // empty queue keeps the same gap from being filled twice.
    if (auto& queue = ItemGenerate::Instance()->itemGenQueue; queue.empty()) {
        TopUp<ItemParameter>(rig_.meter, clutter.drops, [&] {
            const Cell cell = CellInView();
            queue.push({.item = {.coin = 1}, .x = cell.x, .y = cell.y});
        });
    }
    TopUp<DropTrapBase>(rig_.meter, clutter.traps, [&] { DropObject::Lay(next(kTraps), PlaceInView()); });
    TopUp<ParticleSystemAutoDestroy>(rig_.meter, clutter.effects,
                                     [&] { ParticleHelper::Instance()->StartParticle(next(kEffects), PlaceInView()); });
    TopUp<DamageDisplayUi>(rig_.meter, clutter.numbers, [&] {
        // Needs GatherMonsters to have found at least one monster before any numbers are asked
        // for.
        Monster& victim = *gathered_.at(GameRandom().Range(0, static_cast<int>(gathered_.size())));
        const DamageResult hit(next(kNumbers), GameRandom().Range(10, 10'000));
        victim.objInfo()->ShowDamage(hit, false, victim, ATTACK_TYPE::NORMAL);
    });
}

}  // namespace gf::bench
