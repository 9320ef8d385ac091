/*
 * Applies changes to HP and SP and carries out what follows: deaths, rewards, saving and the
 * numbers on screen. HP changes are summed per actor in tominusHp until MinusHPFromQueue hands
 * each sum to MinusHpCore, which treats monsters and the main character differently; a revive goes
 * there directly. SP changes take effect at once. Healing and regeneration use the same routes
 * with a negative amount.
 */
#include <algorithm>
#include <utility>

#include "combat/DamageResult.h"
#include "combat/drop/ItemGenerate.h"
#include "combat/monster/Monster.h"
#include "combat/monster/MonsterGenerateManager.h"
#include "combat/monster/MonsterVisionManager.h"
#include "combat/skill/SkillManager.h"
#include "core/Define.h"
#include "core/ExClass.h"
#include "core/GameMainController.h"
#include "core/loop/TaskRunner.h"
#include "data/master/MMonster.h"
#include "data/save/PlayingDataSaveManager.h"
#include "engine/base/Log.h"
#include "features/boss/UI_BossMenu.h"
#include "features/quest/RandomQuestManager.h"
#include "field/actor/Player.h"
#include "field/map/Map.h"
#include "field/map/MapData.h"
#include "field/movement/MovementController.h"
#include "online/avatar/OtherPlayerDataController.h"
#include "presentation/actor/EmoManager.h"
#include "presentation/actor/SpriteManager.h"
#include "presentation/overhead/DamageDisplayUIPool.h"
#include "presentation/overhead/ObjectInfo.h"
#include "presentation/sound/Sound.h"
#include "rules/CharacterParameter.h"
#include "rules/GameParameterHelper.h"
#include "rules/PlayingData.h"
#include "server/Statement.h"
#include "ui/effect/WindowsManager.h"
#include "ui/hud/SubMenuManager.h"
#include "ui/menu/UIManager.h"

namespace gf {
namespace {

using Kind = CAL_DAMAGE_RESULT_TYPE;

constexpr float kBatchSeconds = 0.5f;
constexpr Vec3 kFallen{0, 0, 45};
constexpr float kBodyFadeStep = 0.025f;
constexpr float kBodyLingerSeconds = 2;
/// How long the field stands still after a revive; longer for one with a single HP.
constexpr float kReviveGrace = 1, kFrailReviveGrace = 5;
constexpr float kHpPerRegenPoint = 2.5f, kRegenPointsPerSp = 5, kTownRegenShare = 0.1f;

// Drops the fraction and limits damage only; a heal is negative and passes under the cap.
int CappedAmount(float amount) { return std::min(ToInt(amount), Define::MAX_DAMAGE()); }

void ReloadSpDisplay() {
    if (const auto hud = SubMenuManager::Instance()) hud->ReloadSkillUISP();
}

void ShowRecovery(Ref<Actor> actor, Kind kind, float amount) {
    GameParameterHelper::ShowDamageDisplay({kind, amount}, actor, ATTACK_TYPE::HEALHP, /*IsFromMonster=*/false);
}

void FallOver(Actor& actor) {
    actor.EnsureBound();
    actor.spriteRoot->Rotate(kFallen);
}

bool PaysRewards(const CharacterParameter& monster) {
    const Ref<Map> map = MapData::Instance()->CurrentMap;
    // The boss menu's battles, arenas and monsters marked noDropNoExp pay nothing. A missing map
    // counts as no arena.
    return !UI_BossMenu::IsBattlingBoss && !(map && ExClass::IsArena(map->currentMap)) && !monster.noDropNoExp;
}

// Experience grows with the square of the monster's level. With exp 100 and level 10, a player of
// level 10 gets 100 + 100 * 100 / 20 = 600, and one of a higher level 300, since the base is
// halved first.
float KillExp(const CharacterParameter& monster) {
    float exp = monster.exp;
    const Ref<Player> player = GameMainController::ReadyPlayer();
    if (player && monster.lv < player->charparam()->lv) exp *= 0.5f;
    return exp + exp * monster.lv * monster.lv / 20;
}

void PayRewards(Actor& actor) {
    const CharacterParameter& monster = *actor.charparam();
    // Without species data there is no drop and BossCount stays as it is, but the experience is
    // still paid.
    if (const auto species = monster.GetBaseMonsterData()) {
        if (monster.isBoss) --MonsterGenerateManager::Instance()->BossCount;
        actor.EnsureBound();
        const Vec3 at = actor.spriteRoot->position();
        // The drop is only queued, with the position copied now, so it does not depend on the body
        // staying around.
        ItemGenerate::Instance()->itemGenQueue.push(
            {.item = species->GetDropItem(monster.lv, monster.isBoss), .x = ToInt(at.x), .y = ToInt(at.y)});
    }
    const float exp = KillExp(monster);
    PlayingData::AddEXP(exp, /*fromParty=*/false);
    PlayingData::Instance()->AddPartyExp(exp);
    RandomQuestManager::Instance()->KillMonsterProcess(actor);
}

void RemoveBody(Ref<Object> body) {
    if (!body) return;
    // Numbers still attached to the body, hidden ones included, are released before the body is
    // destroyed.
    for (const auto& number : body->GetAllInChildren<DamageDisplayUIPool>(Inactive::Include)) number->Release();
    ExClass::Delay(
        [body] {
            // Checked again because the body may have gone during the delay.
            if (body) body->Destroy();
        },
        kBodyLingerSeconds);
}

void KillMonster(Actor& actor) {
    if (PaysRewards(*actor.charparam())) PayRewards(actor);
    FallOver(actor);
    // The callbacks hold the object and not the actor reference, which may no longer be valid when
    // the fade ends.
    const Ref<Object> body = actor.object();
    WindowsManager::Instance()->FadeOut(body, kBodyFadeStep,
                                        [body] { TaskRunner::Instance()->AsyncTask([body] { RemoveBody(body); }); });
}

// Widening to 64 bits before doubling keeps the check itself from overflowing.
static_assert(kMostDamageOfABattle >= 2 * int64_t{Define::MAX_HPSP}, "The web service must take what a battle deals");

// Runs after KillMonster too, so the killing blow counts towards totalDmg. That works because the
// body is removed only after its fade.
void StrikeMonster(Actor& actor, float minusHp) {
    if (UI_BossMenu::IsBattlingBoss) UI_BossMenu::totalDmg += ExClass::ToMaxInGameInt(minusHp);
    const Ref<Monster> monster = actor.object().Get<Monster>();
    if (!monster) return;
    if (!monster->vision()->InVisionRange) monster->emo()->Surprise(100);
    monster->vision()->TargetMainPlayer(false);
}

// MinusHpCore has already written the HP to the save data, so saving here stores the death at once
// instead of waiting for the delayed save. In a boss menu battle the skill is not stopped and no
// revive choice is shown.
void KillMainCharacter(Player& player) {
    if (player.myOnlineController) player.myOnlineController->DeadMode();
    if (const Ref<UIManager> menus = UIManager::Instance()) menus->DeadProcess();
    player.movementController()->StopPlayer();
    PlayingDataSaveManager::Instance()->Save();
    FallOver(player);
    Sound::Instance()->PlaySe(SE_GAME::dead);
    if (!UI_BossMenu::IsBattlingBoss) {
        player.skillManager->StopSkill();
        if (const auto hud = SubMenuManager::Instance()) hud->ShowReviveChoice();
    }
    MonsterGenerateManager::Instance()->StopAllMonster();
}

// A positive amount hurts and a negative one heals. Except for a revive, a dead actor is left
// alone, which keeps its death and rewards from being processed twice.
void MinusHpCore(Actor& actor, float minusHp, bool isRevive) {
    CharacterParameter& block = *actor.charparam();
    if (minusHp == 0 || (block.IsDead() && !isRevive)) return;
    if (minusHp > 0 && actor.spriteManager && actor.spriteManager->object().IsActive())
        actor.spriteManager->GetDamage();
    // This must read the state before the HP changes: dead here means a revive is under way, while
    // after the next line it could mean a fresh death. An amount of -1 is a revive with one HP.
    if (block.IsDead()) UIManager::Instance()->AcitveOnGuiSec(minusHp == -1 ? kFrailReviveGrace : kReviveGrace);
    // Starts from CurrentHp, which stops at the maximum, so healing stored beyond it does not
    // absorb later hits: with a maximum of 100, 95 healed by 20 and then hit for 10 gives 90.
    block.hp = block.CurrentHp() - minusHp;

    if (block.isMonster()) {
        if (block.IsDead()) KillMonster(actor);
        StrikeMonster(actor, minusHp);
    } else if (block.baseType == BASE_TYPE::PLAYER) {
        const auto saves = PlayingDataSaveManager::Instance();
        saves->pData.SetHP(block.MMonster_id, ExClass::ToMaxInGameInt(block.hp));
        if (isRevive) {
            saves->Save();
        } else {
            saves->DelaySave();
        }
        // The cast throws if the actor is not a Player, so a base type of PLAYER must only be
        // given to one.
        if (block.IsDead()) KillMainCharacter(dynamic_cast<Player&>(actor));
    }
    if (isRevive && actor.objInfo()) actor.objInfo()->Initilize();
}

}  // namespace

// Fractions are dropped per call: hits of 30.9 and 20.5 add 50. Heals join the same sum, so one
// that arrives before the batch runs can prevent a death. The cap applies to each call and not to
// the sum.
void GameParameterHelper::MinusHp(Ref<Actor> actor, float minusHp, bool IsReviveHeal) {
    if (!actor) return;
    const float amount = CappedAmount(minusHp);
    if (IsReviveHeal) return MinusHpCore(*actor, amount, true);

    const auto pending = std::ranges::find(tominusHp, actor, &PendingHp::actor);
    if (pending == tominusHp.end()) {
        tominusHp.push_back({actor, amount});
    } else {
        pending->sum += amount;
    }
    TaskRunner::Instance()->ThrottleLastTask([] { Instance()->MinusHPFromQueue(); }, kBatchSeconds,
                                             ThrottleTask::minushp);
}

void GameParameterHelper::MinusHPFromQueue() {
    // The queue is emptied before the loop, so a change made while an actor is processed starts a
    // new batch and does not disturb the iteration.
    for (const PendingHp& pending : std::exchange(tominusHp, {})) {
        // One actor's failure must not cost the others their hits.
        if (pending.actor) RunLogged([&] { MinusHpCore(*pending.actor, ToInt(pending.sum), false); });
    }
}

// Unlike MinusHp, this needs an actor that exists, and it applies the change immediately. It sets
// no lower bound; CheckSp is the separate test for having enough.
void GameParameterHelper::MinusSp(Ref<Actor> act, float minusSp, bool IsReviveHeal) {
    CharacterParameter& block = *act->charparam();
    if (block.IsDead() && !IsReviveHeal) return;
    block.sp -= CappedAmount(minusSp);
    ReloadSpDisplay();
    if (block.baseType != BASE_TYPE::PLAYER) return;
    const auto saves = PlayingDataSaveManager::Instance();
    saves->pData.SetSP(block.MMonster_id, ExClass::ToMaxInGameInt(block.sp));
    saves->DelaySave();
}

bool GameParameterHelper::CheckSp(Ref<Actor> act, int needSp) { return act->charparam()->sp >= needSp; }

// The number appears at once, while the HP follows with the batch. If the actor is dead by then,
// the heal is dropped.
void GameParameterHelper::HealHP(Ref<Actor> ac, float healAmount) {
    MinusHp(ac, -healAmount);
    ShowRecovery(ac, Kind::RECOVERHP, healAmount);
}

void GameParameterHelper::HealSP(Ref<Actor> ac, float healAmount) {
    MinusSp(ac, -healAmount);
    ShowRecovery(ac, Kind::RECOVERSP, healAmount);
}

float GameParameterHelper::RecoverHP(Player& ac) {
    CharacterParameter& block = *ac.charparam();
    const StatBonuses bonuses = ac.bonuses();
    const float most = GetMaxHp(block, bonuses);
    // VIT 20 with 4 points of regeneration gives 60; in town, a maximum of 1000 adds another 100.
    float amount = (GetMainParam(STATUS_POINT::VIT, &block, bonuses) + bonuses.WholePassive(PASSIVE_TYPE::hpRegen)) *
                   kHpPerRegenPoint;
    if (MapData::Instance()->IsInTown()) amount += ToInt(most * kTownRegenShare);
    // CurrentHp stops at the whole part of the maximum.
    if (block.CurrentHp() >= std::floor(most)) return 0;
    MinusHp(ac, -amount);
    if (amount > 1) ShowRecovery(ac, Kind::RECOVERHP, amount);
    // This is the full round even if less was missing, since the amount is not trimmed to the gap.
    return amount;
}

float GameParameterHelper::RecoverSP(Player& ac) {
    CharacterParameter& block = *ac.charparam();
    const StatBonuses bonuses = ac.bonuses();
    float amount = (GetMainParam(STATUS_POINT::INT, &block, bonuses) + bonuses.WholePassive(PASSIVE_TYPE::spRegen)) /
                   kRegenPointsPerSp;
    // A penalty that outweighs INT still restores 1, as a negative amount would drain SP.
    if (amount < 0) amount = 1;
    if (block.CurrentSp() >= std::floor(GetMaxSp(block, bonuses))) return 0;
    MinusSp(ac, -amount);
    if (amount > 1) ShowRecovery(ac, Kind::RECOVERSP, amount);
    return amount;
}

void GameParameterHelper::ShowDamageDisplay(const DamageResult& damage, Ref<Actor> parent, ATTACK_TYPE eType,
                                            bool IsFromMonster) {
    // Dead actors are allowed, so a killing blow can still show its number.
    if (!parent || !parent->isAvalibleWithAllowDead()) return;
    if (const auto info = parent->objInfo()) info->ShowDamage(damage, IsFromMonster, *parent, eType);
}

void GameParameterHelper::ShowTotalDamageDisplay(const DamageResult& damage, Ref<Actor> parent) {
    // The total is stricter: it depends on the DmgShow setting and uses the check without the
    // allowance for the dead.
    if (!PlayingDataSaveManager::Instance()->pData.DmgShow || !parent || !parent->isAvalible()) return;
    if (const auto info = parent->objInfo()) info->ShowTotalDamage(damage, parent->object());
}

}  // namespace gf
