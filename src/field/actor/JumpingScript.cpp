/*
 * Makes a character hop while it walks, by moving this object within the character.
 * FixUpdateProcess drives a cycle of three steps: Standing leads to Crouching, JumpCore pushes the
 * body into the air, and Land sets it back at local zero. A character that keeps walking goes from
 * landing straight into the next push. Hops and cries of others grow quieter with their distance
 * from the player.
 */
#include "field/actor/JumpingScript.h"

#include "core/Define.h"
#include "core/GameMainController.h"
#include "data/master/MMonster.h"
#include "engine/base/Random.h"
#include "engine/draw/HopBody.h"
#include "field/actor/Player.h"
#include "presentation/effect/ParticleHelper.h"
#include "presentation/sound/Sound.h"
#include "rules/CharacterParameter.h"
#include "ui/menu/UIManager.h"

namespace gf {
namespace {

constexpr float kGravityScale = 9;
constexpr int kWeakestPush = 150, kPushLimit = 300;
constexpr float kHopVolume = 0.15f, kVolumeLostPerUnit = 0.125f;
constexpr float kCryDelay = 1.8f;

}  // namespace

void JumpingScript::OnCreate() {
    parameter = object().GetInParents<CharacterParameter>();
    rigidbody2d = object().GetOrAdd<HopBody>();
    rigidbody2d->gravityScale = kGravityScale;
}

// Takes a step of the hop only once in performanceLevel calls: at a level of 3, the counter goes
// 1, 2, 3 and starts again at 0. While a GUI is open the counter rests, and a body off its resting
// place is set down at once.
void JumpingScript::FixUpdateProcess() {
    if (UIManager::Instance()->IsOnGui()) {
        if (object().localPosition() != Vec3(0)) Land();
    } else if (static_cast<float>(++currentframe) >= performanceLevel) {
        currentframe = 0;
        JumpRigid();
    }
}

void JumpingScript::JumpRigid() {
    // A character that dies counts as not walking, so a hop under way still comes down but no new
    // one follows.
    const bool isWalking = IsJumping() && !parameter->IsDead();
    switch (jumpStep) {
        case Step::Standing:
            if (!isWalking) return Land();
            if (parameter->isMonster())
                Sound::Instance()->PlaySe(parameter->GetBaseMonsterData()->GetAtkSound(), vol(), kCryDelay);
            // The push waits for the next pass. Only this way in from Standing plays the monster's
            // cry, so it is heard when a walk begins and not at every hop.
            jumpStep = Step::Crouching;
            break;
        case Step::Crouching: JumpCore(); break;
        case Step::InTheAir:
            // The hop lasts until the body has dropped below its resting height; at exactly 0 it
            // still counts as in the air.
            if (object().localPosition().y >= 0) return;
            Land();
            if (isWalking) JumpCore();
            break;
    }
}

void JumpingScript::JumpCore() {
    if (const Ref<ParticleGroup> dust = jumpEff()) dust->Play();
    // The player's own hop has a fixed volume. The others are heard only once there is a ready
    // player to measure the distance from.
    if (parameter->baseType == BASE_TYPE::PLAYER) {
        Sound::Instance()->PlaySe(SE_GAME::player_jump, kHopVolume);
    } else if (GameMainController::ReadyPlayer()) {
        Sound::Instance()->PlaySe(SE_GAME::player_jump, vol() * kHopVolume);
    }
    // The random strength makes the hops differ in height, and the game speed scales it.
    rigidbody2d->AddForce({0, static_cast<float>(GameRandom().Range(kWeakestPush, kPushLimit)) * Define::GLOBAL_SPEED});
    jumpStep = Step::InTheAir;
}

void JumpingScript::Land() {
    rigidbody2d->Stop();
    if (object().localPosition() != Vec3(0)) object().SetLocalPosition(Vec3(0));
    jumpStep = Step::Standing;
}

float JumpingScript::vol() const {
    const Ref<Player> player = GameMainController::ReadyPlayer();
    if (!player) return kHopVolume;
    // Full volume at no distance, half at 4 units and 0 at 8. JumpCore multiplies this by 0.15 for
    // a hop, so one 4 units away plays at 0.075.
    return 1 - kVolumeLostPerUnit * Distance(parameter->object().position(), player->object().position());
}

Ref<ParticleGroup> JumpingScript::jumpEff() {
    // A puff that has died out is back in the pool, or already at another character's feet.
    const Ref<Object> character = parameter->object();
    if (!jumpEff_ || jumpEff_->object().parent() != character)
        jumpEff_ = ParticleHelper::Instance()->StartParticle(EFFECT::walksmoke, character);
    return jumpEff_;
}

}  // namespace gf
