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
constexpr RankTable<int> kRandomCellCount = {1, 2, 3, 4, 7, 11};
/// By element.
constexpr EFFECT kBurstEffects[] = {EFFECT::charskill_n, EFFECT::charskill_f, EFFECT::charskill_i, EFFECT::charskill_w};

/// A line of up to five cells, which rank 5 widens at its root and rank 6 at its tip.
Cells Line(Cell along, int rank) {
    Cells cells;
    for (int i = 1; i <= std::min(rank, kLongestLine); ++i) cells.push_back(along * i);
    const Cell x(along.x, 0), y(0, along.y), tip = along * kLongestLine;
    if (along.x != 0 && along.y != 0) {
        if (rank >= 5) cells.insert(cells.end(), {x, y});
        if (rank >= 6) cells.insert(cells.end(), {tip - y, tip - x});
    } else {
        const Cell side(std::abs(along.y), std::abs(along.x));
        if (rank >= 5) cells.insert(cells.end(), {along - side, along + side});
        if (rank >= 6) cells.insert(cells.end(), {tip - side, tip + side, tip - along - side, tip - along + side});
    }
    return cells;
}

Cells Star(std::initializer_list<Cell> arms, int rank) {
    Cells cells;
    for (int i = 1; i <= rank; ++i) {
        for (const Cell& arm : arms) cells.push_back(arm * i);
    }
    return cells;
}

Cells RandomType(int rank) {
    Cells cells;
    const int count = rank < 1 ? 0 : kRandomCellCount[std::min<size_t>(rank, kRandomCellCount.size()) - 1];
    while (std::ssize(cells) < count) {
        const Cell cell{GameRandom().Range(-rank, rank), GameRandom().Range(-rank, rank)};
        if (cell != Cell(0) && std::ranges::count(cells, cell) == 0) cells.push_back(cell);
    }
    return cells;
}

}  // namespace

std::vector<Cell> CharSkillManager::GetEffectArea(PowerSkillPattern pattern, int rank) {
    using enum PowerSkillPattern;
    switch (pattern) {
        case widetop: return Line({0, 1}, rank);
        case widebuttom: return Line({0, -1}, rank);
        case wideleft: return Line({-1, 0}, rank);
        case wideright: return Line({1, 0}, rank);
        // The diagonals run mirrored against their names, and their icons are drawn to match.
        case widetopleft: return Line({1, 1}, rank);
        case widetopright: return Line({-1, 1}, rank);
        case widebuttomleft: return Line({1, -1}, rank);
        case widebuttomright: return Line({-1, -1}, rank);
        case random: return RandomType(rank);
        case plusType: return Star({{1, 0}, {0, 1}, {0, -1}, {-1, 0}}, rank);
        case xType: return Star({{1, 1}, {1, -1}, {-1, -1}, {-1, 1}}, rank);
        default: return {};
    }
}

bool CharSkillManager::NeedActiveSkill(const DamageResult& damage) const {
    const Ref<Player> player = GameMainController::ReadyPlayer();
    if (!player || IsOnSkill() || damage.IsMiss() || damage.IsLucky()) return false;
    const MMonster& species = *player->playerData->baseMonsterData;
    return species.GetPowerSkill() != PowerSkillPattern::none &&
           CommonHelper::RandomPercentCheck(species.powerSkillActivePercent * 10);
}

void CharSkillManager::StartPowerSkill(const DamageResult& damage) {
    if (!IsOnSkill()) burst_ = StartRoutine(DoStartPowerSkill(damage));
}

Routine CharSkillManager::DoStartPowerSkill(DamageResult damage) {
    const std::shared_ptr<PlayerData> character = GameMainController::ReadyPlayer()->playerData;
    const MMonster& species = *character->baseMonsterData;
    const float percent = GameParameterHelper::Instance()->GetPowerSkillDamage(*character);
    const DamageResult result(damage.IsCri() ? CAL_DAMAGE_RESULT_TYPE::NORMAL : damage.type,
                              damage.power() * (percent / 100) + 1, 0);
    const bool hasOwnEffect = species.element >= 0 && species.element < std::ssize(kBurstEffects);
    const EFFECT effect = kBurstEffects[hasOwnEffect ? species.element : 0];
    const Vec3 centre = object().parent()->position();
    Cells remaining = GetEffectArea(species.GetPowerSkill(), species.rank);
    for (Cell& cell : remaining) cell += CellAt(centre);

    MonsterGenerateManager::Instance()->ClearAllCache();
    Sound::Instance()->PlaySe(SE_SKILL::fire_bolt);
    for (float range = kFirstReach; !remaining.empty(); ++range) {
        const auto isReached = [&](Cell cell) { return Distance(Vec3(cell, 1), centre) < range; };
        const std::vector<Ref<Monster>> monsters = MonsterGenerateManager::Instance()->GetActiveMonster();
        for (const Cell& cell : remaining) {
            if (!isReached(cell)) continue;
            ParticleHelper::Instance()->StartParticle(effect, Vec3(cell, 0));
            for (const Ref<Monster>& monster : monsters) {
                if (!monster || monster->charparam()->IsDead()) continue;
                if (Distance(Vec2(monster->object().position()), Vec2(cell)) >= kCellBlastRadius) continue;
                Sound::Instance()->PlaySe(SE_SKILL::noele_hit);
                TaskRunner::Instance()->AsyncTask([=] { Hit(monster, result, centre); });
            }
        }
        std::erase_if(remaining, isReached);
        co_await Seconds(kSpreadSeconds);
    }
}

void CharSkillManager::Hit(Ref<Actor> monster, const DamageResult& result, Vec3 centre) {
    if (!monster) return;
    GameParameterHelper& rules = *GameParameterHelper::Instance();
    rules.MinusHp(monster, result.power(), false);
    monster->_movementManager()->KnockBack(kKnockBack, centre);
    if (PlayingDataSaveManager::Instance()->pData.DmgShow)
        rules.ShowDamageDisplay(result, monster, ATTACK_TYPE::NORMAL, false);
}

}  // namespace gf
