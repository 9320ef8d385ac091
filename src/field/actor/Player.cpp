#include "field/actor/Player.h"

#include "combat/drop/TakeItemManager.h"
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
    // TODO(CharSkillManager): charSkillManager, on the attack component's object, added when missing.
    // TODO(AoeAttackManager): aoeAttackManager = ComponentOf("aoe_manager").
    skillManager = ComponentOf<SkillManager>("skill_manager");
    takeitemManager = charparam()->object().GetOrAdd<TakeItemManager>();
    eqData = charparam()->object().Get<EquipData>();
}

Ref<MovementController> Player::movementController() { return _movementManager().As<MovementController>(); }

void Player::UpdateMe() {
    if (!eqSkillData || charparam()->IsDead() || UIManager::Instance()->IsOnGui()) return;
    movementController()->UpdateProcess();
    // TODO(PlayerAttackManager): add playerAtkManager(); its UpdateProcess.
    // TODO(AoeAttackManager): UpdateProcess.
    // TODO(SkillManager): UpdateProcess.
    charAnim()->UpdateProcess();
    takeitemManager->UpdateProcess();

    autoTime += Clock::Delta();
    if (autoTime <= kAutoTargetSeconds) return;
    autoTime = 0;
    if (movementController()->AutoTargetItem(kLowestAutoRank)) return;
    // TODO(PlayerAttackManager): AutoTargetMonster.
}

StatBonuses Player::bonuses() const { return {eqData.Get(), eqSkillData.get(), partySkillData.get()}; }

int Player::GetMainStatus(STATUS_POINT stp) {
    return ToInt(GameParameterHelper::GetMainParam(stp, charparam().Get(), bonuses()));
}

int Player::ATK() { return ToInt(GameParameterHelper::GetDamage(charparam().Get(), bonuses())); }

int Player::MATK() { return ToInt(GameParameterHelper::GetMagicDamage(charparam().Get(), bonuses())); }

void Player::Reload() {
    playerData = DbHelperPlayer::Instance()->GetCurrentPlayerData();
    eqSkillData = std::make_shared<EquipSkillData>(playerData);
    eqData->Reload();
    PartyBonusReload();
    charparam()->Reload();
    // TODO(PlayerAttackManager): ReLoad.
    movementController()->ReLoad();
    for (const Ref<SubPlayer>& pet : PlayerGenerateManager::Instance()->Pets()) pet->Reload();
}

void Player::ReloadSpeedAndAtkSpeed() {
    // TODO(PlayerAttackManager): ReLoad.
    movementController()->ReLoad();
    // TODO(SubPlayerAttackManager): ReLoad that of each of PlayerGenerateManager's Pets().
}

void Player::ReloadPlayerOnly() {
    playerData = DbHelperPlayer::Instance()->GetCurrentPlayerData();
    DbHelperPlayer::Instance()->ClearAllPlayerData();
}

void Player::PartyBonusReload() { partySkillData = std::make_shared<PartySkillData>(); }

}  // namespace gf
