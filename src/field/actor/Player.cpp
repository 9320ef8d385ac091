/*
 * Steps the main character and gathers the bonuses from equipment, cards and party that its stats
 * are computed with. Reload rebuilds the bonus data from the player's records, and UpdateMe does
 * nothing until a first Reload has made eqSkillData. The stat getters keep no result: they compute
 * afresh from the stat block and bonuses() on each call.
 */
#include "field/actor/Player.h"

#include "combat/attack/AoeAttackManager.h"
#include "combat/attack/PlayerAttackManager.h"
#include "combat/attack/SubPlayerAttackManager.h"
#include "combat/drop/TakeItemManager.h"
#include "combat/skill/CharSkillManager.h"
#include "combat/skill/SkillManager.h"
#include "data/player/DbHelperPlayer.h"
#include "engine/object/Clock.h"
#include "field/actor/PlayerGenerateManager.h"
#include "field/actor/SubPlayer.h"
#include "field/movement/MovementController.h"
#include "presentation/actor/CharacterAnimation4Leg.h"
#include "rules/CharacterParameter.h"
#include "rules/GameParameterHelper.h"
#include "rules/bonus/EquipData.h"
#include "rules/bonus/EquipSkillData.h"
#include "rules/bonus/PartySkillData.h"
#include "ui/menu/UIManager.h"

namespace gf {
namespace {

constexpr float kAutoTargetSeconds = 0.7f;
constexpr int kLowestAutoRank = 1;

}  // namespace

void Player::BindParts() {
    Actor::BindParts();
    charSkillManager = ComponentOf<CharSkillManager>("atk_manager");
    aoeAttackManager = ComponentOf<AoeAttackManager>("aoe_manager");
    skillManager = ComponentOf<SkillManager>("skill_manager");
    takeitemManager = charparam()->object().GetOrAdd<TakeItemManager>();
    eqData = charparam()->object().Get<EquipData>();
}

Ref<MovementController> Player::movementController() { return _movementManager().As<MovementController>(); }

Ref<PlayerAttackManager> Player::playerAtkManager() { return _attackManager.As<PlayerAttackManager>(); }

void Player::UpdateMe() {
    // Returning here also stops autoTime, so time spent in a menu does not count towards the next
    // automatic targeting.
    if (!eqSkillData || charparam()->IsDead() || UIManager::Instance()->IsOnGui()) return;
    movementController()->UpdateProcess();
    playerAtkManager()->UpdateProcess();
    aoeAttackManager->UpdateProcess();
    skillManager->UpdateProcess();
    charAnim()->UpdateProcess();
    takeitemManager->UpdateProcess();

    autoTime += Clock::Delta();
    // The excess is dropped, not carried over: with passes of 0.25 s the third one reaches 0.75
    // and looks round, and the count starts again from 0.
    if (autoTime <= kAutoTargetSeconds) return;
    autoTime = 0;
    // Items go first; monsters are tried only when no item was targeted.
    if (movementController()->AutoTargetItem(kLowestAutoRank)) return;
    playerAtkManager()->AutoTargetMonster();
}

// Hands out bare pointers into objects that Reload and PartyBonusReload replace, so a kept result
// could point to freed data.
StatBonuses Player::bonuses() const { return {eqData.Get(), eqSkillData.get(), partySkillData.get()}; }

int Player::GetMainStatus(STATUS_POINT stp) {
    return ToInt(GameParameterHelper::GetMainParam(stp, charparam().Get(), bonuses()));
}

int Player::ATK() { return ToInt(GameParameterHelper::GetDamage(charparam().Get(), bonuses())); }

int Player::MATK() { return ToInt(GameParameterHelper::GetMagicDamage(charparam().Get(), bonuses())); }

void Player::Reload() {
    // Comes first because EquipSkillData is built from this very record.
    playerData = DbHelperPlayer::Instance()->GetCurrentPlayerData();
    eqSkillData = std::make_shared<EquipSkillData>(playerData);
    eqData->Reload();
    PartyBonusReload();
    charparam()->Reload();
    playerAtkManager()->ReLoad();
    movementController()->ReLoad();
    for (const Ref<SubPlayer>& pet : PlayerGenerateManager::Instance()->Pets()) pet->Reload();
}

// Leaves the bonus data and the stat block alone, so changed equipment needs the full Reload. Of
// the pets, only the attack managers are reloaded.
void Player::ReloadSpeedAndAtkSpeed() {
    playerAtkManager()->ReLoad();
    movementController()->ReLoad();
    for (const Ref<SubPlayer>& pet : PlayerGenerateManager::Instance()->Pets()) pet->playerAtkManager()->ReLoad();
}

void Player::ReloadPlayerOnly() {
    // Fetched before the clearing; the shared pointer keeps this record alive whatever the helper
    // then drops.
    playerData = DbHelperPlayer::Instance()->GetCurrentPlayerData();
    DbHelperPlayer::Instance()->ClearAllPlayerData();
}

void Player::PartyBonusReload() { partySkillData = std::make_shared<PartySkillData>(); }

}  // namespace gf
