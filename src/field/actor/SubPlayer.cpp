/*
 * Steps a follower's movement, attack and animation, and lets it heal the main character. Nothing
 * is stepped until the stat block is marked isInit; MyStart waits for the same mark, then sets up
 * the sprites and calls Reload. Reload also copies the two ranks that decide how much a heal
 * gives.
 */
#include "field/actor/SubPlayer.h"

#include <algorithm>

#include "combat/attack/SubPlayerAttackManager.h"
#include "core/Define.h"
#include "core/GameMainController.h"
#include "data/player/DbHelperPlayer.h"
#include "engine/object/Clock.h"
#include "field/actor/Player.h"
#include "field/movement/SubMovementController.h"
#include "presentation/actor/CharacterAnimation4Leg.h"
#include "presentation/actor/SpriteManager.h"
#include "rules/CharacterMenuHelper.h"
#include "rules/CharacterParameter.h"
#include "rules/GameParameterHelper.h"

namespace gf {
namespace {

constexpr float kShadowSeconds = 8;

using HealTable = std::array<int, 6>;
constexpr HealTable kHpByRank = {5, 10, 30, 60, 200, 2500};
constexpr HealTable kSpByRank = {1, 3, 5, 6, 12, 100};
constexpr int kUnrankedHeal = 10;

// Rank 3 with a cloverRank of 2 gives 30 * (1 + 2) = 90 HP, cut to the given maximum. A rank
// outside the table starts from 10. The product is formed in 64 bits, so it cannot overflow before
// it is limited.
int HealAmount(const SubPlayer& healer, const HealTable& byRank, int most) {
    const bool isRanked = healer.monRank >= 1 && healer.monRank <= std::ssize(byRank);
    const int64_t base = isRanked ? byRank[healer.monRank - 1] : kUnrankedHeal;
    return std::min(most, Saturate(base * (1 + int64_t{healer.cloverRank})));
}

}  // namespace

void SubPlayer::BindParts() {
    Actor::BindParts();
    StartRoutine(MyStart());
}

Routine SubPlayer::MyStart() {
    co_await WaitUntil([this] { return charparam()->isInit; });
    spriteManager->Init();
    Reload();
}

Ref<SubMovementController> SubPlayer::movementController() { return _movementManager().As<SubMovementController>(); }

Ref<SubPlayerAttackManager> SubPlayer::playerAtkManager() { return _attackManager.As<SubPlayerAttackManager>(); }

void SubPlayer::UpdateMe() {
    if (!charparam()->isInit) return;
    // A shadow clone is made within the dispatcher's pass, which steps it before its start.
    EnsureBound();
    movementController()->UpdateProcess();
    playerAtkManager()->UpdateProcess();
    charAnim()->UpdateProcess();
    // Checked last, so that the steps above do not run on a clone already told to go.
    if (IsShadow && Clock::Now() > DestrolyAt) object().Destroy();
}

void SubPlayer::FixUpdateMe() {
    if (charparam()->isInit) SteppedActor::FixUpdateMe();
}

void SubPlayer::Reload() {
    CharacterParameter& stats = *charparam();
    const auto view = stats.tplayer_id != 0 ? DbHelperPlayer::Instance()->GetPlayerData(stats.tplayer_id) : nullptr;
    // Leaving here also keeps the two ranks and the attack manager as they were.
    if (!view) return;
    // Must come before the lines below, which read the ranks from the refilled stat block.
    CharacterMenuHelper::initSubCharParameter(*view, stats, 1);
    monRank = stats.GetBaseMonsterData()->rank;
    cloverRank = stats.CloverRank;
    playerAtkManager()->ReLoad();
}

void SubPlayer::StartShadow() {
    IsShadow = true;
    // A clone started at 100 goes in the first update after 108.
    DestrolyAt = Clock::Now() + kShadowSeconds;
    object().SetName("shadowclone");
}

void SubPlayer::HealPlayerHp() {
    const int amount = HealAmount(*this, kHpByRank, Define::maxSubCharHealHp);
    // Without a ready main character the heal is simply lost.
    if (const auto player = GameMainController::ReadyPlayer()) GameParameterHelper::Instance()->HealHP(player, amount);
}

void SubPlayer::HealPlayerSp() {
    const int amount = HealAmount(*this, kSpByRank, Define::maxSubCharHealSp);
    if (const auto player = GameMainController::ReadyPlayer()) GameParameterHelper::Instance()->HealSP(player, amount);
}

}  // namespace gf
