/*
 * Decides whether a hit sets off the species' power skill and plays the burst. NeedActiveSkill
 * makes the roll and StartPowerSkill starts a coroutine whose handle, burst_, also serves as the
 * busy flag. The coroutine turns the offsets from GetEffectArea into map cells, then works outward
 * from a fixed centre, queueing one Hit for each monster near a reached cell. The pattern helpers
 * are pure geometry, apart from the random pattern, which draws new cells on every call.
 */
#include "combat/skill/CharSkillManager.h"

#include <algorithm>

#include "combat/DamageResult.h"
#include "combat/monster/Monster.h"
#include "combat/monster/MonsterGenerateManager.h"
#include "core/GameMainController.h"
#include "core/loop/TaskRunner.h"
#include "data/player/PlayerData.h"
#include "data/save/PlayingDataSaveManager.h"
#include "engine/base/Random.h"
#include "field/CommonHelper.h"
#include "field/actor/Player.h"
#include "field/movement/MovementBase.h"
#include "presentation/effect/ParticleHelper.h"
#include "presentation/sound/Sound.h"
#include "rules/CharacterParameter.h"
#include "rules/GameParameterHelper.h"

namespace gf {
namespace {

using Cells = std::vector<Cell>;

constexpr float kFirstReach = 2, kSpreadSeconds = 0.1f;
constexpr float kCellBlastRadius = 3.5f;
constexpr int kKnockBack = 3;
constexpr int kLongestLine = 5;
// Indexed by rank minus one, so rank 1 gives one cell and rank 6 gives eleven. RandomType holds
// higher ranks to the last entry and gives no cells below rank 1.
constexpr RankTable<int> kRandomCellCount = {1, 2, 3, 4, 7, 11};
/// By element.
constexpr EFFECT kBurstEffects[] = {EFFECT::charskill_n, EFFECT::charskill_f, EFFECT::charskill_i, EFFECT::charskill_w};

// A line has up to five cells. Rank 5 widens it at its root, and rank 6 at its tip.

Cells Line(Cell along, int rank) {
    Cells cells;
    for (int i = 1; i <= std::min(rank, kLongestLine); ++i) cells.push_back(along * i);
    return cells;
}

// Expects along and side to be perpendicular unit steps. For widetop at rank 6, the line (0,1) to
// (0,5) gains (-1,1) and (1,1) at the root, then (-1,5), (1,5), (-1,4) and (1,4) at the tip,
// eleven cells in all.
Cells StraightLine(Cell along, Cell side, int rank) {
    Cells cells = Line(along, rank);
    const Cell tip = along * kLongestLine;
    if (rank >= 5) cells.insert(cells.end(), {along - side, along + side});
    if (rank >= 6) cells.insert(cells.end(), {tip - side, tip + side, tip - along - side, tip - along + side});
    return cells;
}

Cells WideVerticle(int direction, int rank) { return StraightLine({0, direction}, {1, 0}, rank); }
Cells WideHorizontal(int direction, int rank) { return StraightLine({direction, 0}, {0, 1}, rank); }

/// The diagonals run mirrored against their names, and their icons are drawn to match.
Cells WideSide(int directionH, int directionV, int rank) {
    // The horizontal sign is flipped here, so widetopleft, which passes -1 and 1, runs along
    // (1,1), (2,2) and so on. At rank 6 its tip is (5,5), and the extra cells are (1,0), (0,1),
    // (5,4) and (4,5).
    const Cell x(-directionH, 0), y(0, directionV), tip = (x + y) * kLongestLine;
    Cells cells = Line(x + y, rank);
    if (rank >= 5) cells.insert(cells.end(), {x, y});
    if (rank >= 6) cells.insert(cells.end(), {tip - y, tip - x});
    return cells;
}

// Unlike Line, the arms have no length limit: four arms at rank 3 give twelve cells.
Cells Star(std::initializer_list<Cell> arms, int rank) {
    Cells cells;
    for (int i = 1; i <= rank; ++i) {
        for (const Cell& arm : arms) cells.push_back(arm * i);
    }
    return cells;
}

Cells PlusType(int rank) { return Star({{1, 0}, {0, 1}, {0, -1}, {-1, 0}}, rank); }
Cells XType(int rank) { return Star({{1, 1}, {1, -1}, {-1, -1}, {-1, 1}}, rank); }

void AddRandom(Cells& cells, int rank) {
    Cell cell(0);
    // Draws again until the cell is neither the character's own nor already taken. This ends only
    // because the square around the character has more free cells than kRandomCellCount asks for,
    // so keep that true when raising the counts.
    while (cell == Cell(0) || std::ranges::count(cells, cell) > 0)
        cell = {GameRandom().Range(-rank, rank), GameRandom().Range(-rank, rank)};
    cells.push_back(cell);
}

Cells RandomType(int rank) {
    Cells cells;
    const int count = rank < 1 ? 0 : kRandomCellCount[std::min<size_t>(rank, kRandomCellCount.size()) - 1];
    for (int i = 0; i < count; ++i) AddRandom(cells, rank);
    return cells;
}

const PlayerData& MainCharacter() { return *GameMainController::ReadyPlayer()->playerData; }

int GetPlusDamage(int damage) {
    // The skill's power is a percentage of the hit: 120 percent of a hit of 50 gives 60.
    return ToInt(static_cast<float>(GameParameterHelper::GetPowerSkillDamage(MainCharacter())) / 100 * damage);
}

}  // namespace

std::vector<Cell> CharSkillManager::GetEffectArea(PowerSkillPattern pattern, int rank) {
    using enum PowerSkillPattern;
    switch (pattern) {
        case widetop: return WideVerticle(1, rank);
        case widebuttom: return WideVerticle(-1, rank);
        case wideleft: return WideHorizontal(-1, rank);
        case wideright: return WideHorizontal(1, rank);
        case widetopleft: return WideSide(-1, 1, rank);
        case widetopright: return WideSide(1, 1, rank);
        case widebuttomleft: return WideSide(-1, -1, rank);
        case widebuttomright: return WideSide(1, -1, rank);
        case random: return RandomType(rank);
        case plusType: return PlusType(rank);
        case xType: return XType(rank);
        default: return {};
    }
}

bool CharSkillManager::NeedActiveSkill(const DamageResult& damage) const {
    const Ref<Player> player = GameMainController::ReadyPlayer();
    // A burst that is still running blocks the roll, so bursts never overlap.
    if (!player || IsOnSkill() || damage.IsMiss() || damage.IsLucky()) return false;
    const MMonster& species = *player->playerData->baseMonsterData;
    return species.GetPowerSkill() != PowerSkillPattern::none &&
           CommonHelper::RandomPercentCheck(species.powerSkillActivePercent * 10);
}

void CharSkillManager::StartPowerSkill(const DamageResult& damage) {
    if (!IsOnSkill()) burst_ = StartRoutine(DoStartPowerSkill(damage));
}

// Takes the damage by value because the coroutine outlives the call that passed the reference.
Routine CharSkillManager::DoStartPowerSkill(DamageResult damage) {
    const MMonster& species = *MainCharacter().baseMonsterData;
    // A critical hit is turned into a normal one, while other types are kept. The added 1 keeps a
    // tiny hit from rounding down to nothing. The result is worked out once, so every strike of
    // the burst has the same power.
    const DamageResult result(damage.IsCri() ? CAL_DAMAGE_RESULT_TYPE::NORMAL : damage.type,
                              GetPlusDamage(ToInt(damage.power())) + 1.f, 0);
    // An element outside the table falls back to the first effect instead of reading past the end.
    const bool hasOwnEffect = species.element >= 0 && species.element < std::ssize(kBurstEffects);
    const EFFECT effect = kBurstEffects[hasOwnEffect ? species.element : 0];
    // Copied once, so the burst stays where it began even if the character walks on.
    const Vec3 centre = object().parent()->position();
    Cells remaining = GetEffectArea(species.GetPowerSkill(), species.rank);
    for (Cell& cell : remaining) cell += CellAt(centre);

    MonsterGenerateManager::Instance()->ClearAllCache();
    Sound::Instance()->PlaySe(SE_SKILL::fire_bolt);
    // The reach goes 2, 3, 4 and so on, one step per pause, until no cell is left. An empty
    // pattern skips the loop altogether.
    for (float range = kFirstReach; !remaining.empty(); ++range) {
        const auto isReached = [&](Cell cell) { return Distance(Vec3(cell, 1), centre) < range; };
        const std::vector<Ref<Monster>> monsters = MonsterGenerateManager::Instance()->GetActiveMonster();
        for (const Cell& cell : remaining) {
            if (!isReached(cell)) continue;
            ParticleHelper::Instance()->StartParticle(effect, Vec3(cell, 0));
            // A monster is struck once for each cell whose blast radius covers it, so neighbouring
            // cells add up on the same target.
            for (const Ref<Monster>& monster : monsters) {
                if (!monster || monster->charparam()->IsDead()) continue;
                if (Distance(Vec2(monster->object().position()), Vec2(cell)) >= kCellBlastRadius) continue;
                Sound::Instance()->PlaySe(SE_SKILL::noele_hit);
                // Captures copies, so the queued task does not depend on this coroutine's locals.
                TaskRunner::Instance()->AsyncTask([=] { Hit(monster, result, centre); });
            }
        }
        // Reached cells go only after the loop over them has finished, and each cell therefore
        // bursts just once.
        std::erase_if(remaining, isReached);
        co_await Seconds(kSpreadSeconds);
    }
}

void CharSkillManager::Hit(Ref<Actor> monster, const DamageResult& result, Vec3 centre) {
    // The monster may be gone by the time the queued task runs.
    if (!monster) return;
    GameParameterHelper& rules = *GameParameterHelper::Instance();
    rules.MinusHp(monster, result.power(), false);
    monster->_movementManager()->KnockBack(kKnockBack, centre);
    if (PlayingDataSaveManager::Instance()->pData.DmgShow)
        rules.ShowDamageDisplay(result, monster, ATTACK_TYPE::NORMAL, false);
}

}  // namespace gf
