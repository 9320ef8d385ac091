/*
 * Finds a character's parts and components and times its status effects. Creation fetches the
 * attack and sprite managers, EnsureBound has the drawn parts bound once, and the other components
 * are looked up when first asked for. A status is no more than an end time compared with the
 * clock, so nothing has to remove it when it runs out. StartStatus is where those times are
 * written, for full statuses and for the tiny stun alike.
 */
#include "field/actor/Actor.h"

#include <algorithm>

#include "combat/attack/AttackAnimationScript.h"
#include "combat/attack/AttackBase.h"
#include "core/ExClass.h"
#include "engine/object/Clock.h"
#include "field/actor/JumpingScript.h"
#include "field/actor/Player.h"
#include "field/actor/StatusEffect.h"
#include "field/movement/MovementBase.h"
#include "presentation/actor/CharacterAnimation4Leg.h"
#include "presentation/actor/EmoManager.h"
#include "presentation/actor/SpriteManager.h"
#include "presentation/effect/ParticleHelper.h"
#include "presentation/overhead/ObjectInfo.h"
#include "presentation/sound/Sound.h"
#include "rules/CharacterParameter.h"
#include "rules/GameParameterHelper.h"
#include "ui/hud/SubMenuManager.h"

namespace gf {
namespace {

constexpr float kMiniStunSeconds = 0.05f;

}  // namespace

void Actor::OnCreate() {
    _attackManager = ComponentOf<AttackBase>("atk_manager");
    if (charGroup()) spriteManager = charGroup()->Get<SpriteManager>();
}

void Actor::EnsureBound() {
    // The flag is set before BindParts runs, so a call to EnsureBound from inside the binding does
    // not start it over.
    if (!std::exchange(bound_, true)) BindParts();
}

void Actor::BindParts() {
    _attackAni = object().GetInChildren<AttackAnimationScript>(Inactive::Include);
    const Ref<ObjectPart> parts = ExClass::Parts(object());
    // Without an ObjectPart only the attack animation has been set, and the sprites stay empty.
    if (!parts) return;
    if (parts->ContainKeys("pointer")) pointer = parts->Get("pointer");
    spriteRoot = parts->Get("sprite_root");
    headSprite = parts->Get<SpriteRenderer>("head_sp");
    eyeSprite = parts->Get<SpriteRenderer>("eye_sp");
    hatSprite = parts->Get<SpriteRenderer>("hat_sp");
    bodySprite = parts->Get<SpriteRenderer>("body_sp");
    lhSprite = parts->Get<SpriteRenderer>("l_hand_sp");
    rhSprite = parts->Get<SpriteRenderer>("r_hand_sp");
    tailSprite = parts->Get<SpriteRenderer>("tail_sp");
}

Ref<Object> Actor::Part(std::string_view key) {
    const Ref<ObjectPart> parts = ExClass::Parts(object());
    return parts ? parts->Get(key) : nullptr;
}

// ComponentOf adds the component when it is missing, so the result is empty only if the character
// has no char_parm part.
Ref<CharacterParameter> Actor::charparam() {
    if (!charparam_) charparam_ = ComponentOf<CharacterParameter>("char_parm");
    return charparam_;
}

Ref<Object> Actor::charGroup() {
    if (!charGroup_) charGroup_ = Part("char_group");
    return charGroup_;
}

Ref<CharacterAnimation4Leg> Actor::charAnim() {
    if (!charAnim_ && charGroup()) charAnim_ = charGroup()->Get<CharacterAnimation4Leg>();
    return charAnim_;
}

Ref<MovementBase> Actor::_movementManager() {
    // The movement component sits on the same object as the parameters, so those have to be found
    // first.
    if (!movementManager_ && charparam()) movementManager_ = charparam()->object().Get<MovementBase>();
    return movementManager_;
}

Ref<JumpingScript> Actor::_jumpScript() {
    if (!jumpScript_) jumpScript_ = object().GetInChildren<JumpingScript>(Inactive::Include);
    return jumpScript_;
}

Ref<EmoManager> Actor::emo() {
    if (!emo_) emo_ = object().GetInChildren<EmoManager>(Inactive::Include);
    return emo_;
}

// The active test comes first and cuts the check short. After it charparam() is used without a
// test, so an active actor must have its char_parm part.
bool Actor::isAvalible() { return isAvalibleWithAllowDead() && !charparam()->IsDead(); }

int Actor::GetMainStatus(STATUS_POINT stp) { return ToInt(GameParameterHelper::GetMainParam(stp, charparam().Get())); }

int Actor::ATK() { return ToInt(GameParameterHelper::GetDamage(charparam().Get())); }

int Actor::MATK() { return ToInt(GameParameterHelper::GetMagicDamage(charparam().Get())); }

// A status that is still running ends the call at once, so a second hit neither repeats the sound
// nor moves the end time. NONE gets no sound, effect or label, but still goes through StartStatus.
void Actor::AddStatus(ACTOR_STATUS s, std::optional<float> overrideEffectTime) {
    if (isActorStatus(s)) return;
    if (const auto hud = SubMenuManager::Instance(); hud && object().Get<Player>()) hud->ShowLogMessage(EnumName(s));
    const StatusEffect& shown = StatusEffect::Of(s);
    if (s != ACTOR_STATUS::NONE) {
        Sound::Instance()->PlaySe(shown.sound);
        ParticleHelper::Instance()->StartParticle(shown.effect, object(), {.addToParent = true});
        if (const Ref<ObjectInfo> info = objInfo()) info->ShowExtraStatus(shown.label, object());
    }
    // The caller's time wins over the usual one, even when it is 0.
    StartStatus(s, overrideEffectTime.value_or(shown.seconds));
}

void Actor::AddMiniStun() {
    // StartStatus overwrites the end time. Without this test, a stun lasting until 12.0 would be
    // cut to 10.05 by a mini stun at 10.0.
    if (!isActorStatus(ACTOR_STATUS::STUN)) StartStatus(ACTOR_STATUS::STUN, kMiniStunSeconds);
}

void Actor::StartStatus(ACTOR_STATUS s, float seconds) {
    if (spriteManager) spriteManager->StartStatusColor(s);
    float& end = status.at(static_cast<size_t>(s));
    end = Clock::Now() + seconds;
    // Keeps the latest end of all statuses, so isAnyStatus needs one comparison. If one status
    // ends at 14 and another starts that ends at 12, this stays at 14.
    anyStatusTime = std::max(anyStatusTime, end);
}

// The end itself no longer counts as running, and the -inf of a status never started is always in
// the past.
bool Actor::isActorStatus(ACTOR_STATUS s) const { return Clock::Now() < status.at(static_cast<size_t>(s)); }

bool Actor::isAnyStatus() const { return Clock::Now() < anyStatusTime; }

ACTOR_STATUS Actor::NewestActivingStatus() const {
    if (!isAnyStatus()) return ACTOR_STATUS::NONE;
    // A place in the array is the status's number, so the position of the latest end converts
    // straight back. The check above makes sure that this end is still to come; of two equal ends
    // the lower number wins.
    return static_cast<ACTOR_STATUS>(std::ranges::max_element(status) - status.begin());
}

Ref<ObjectInfo> Actor::objInfo() const { return object().Get<ObjectInfo>(); }

void Actor::ShowDoubleDamageLabel() {
    if (const Ref<ObjectInfo> info = objInfo()) info->ShowExtraStatus(CAL_DAMAGE_RESULT_TYPE::DOUBLE, object());
}

}  // namespace gf
