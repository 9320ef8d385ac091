/*
 * Stretches the bar by the share of ChargeTime that has passed since OnStart, and destroys the
 * whole object once a short linger is over.
 */
#include "combat/skill/CharacterSkillGaugeBarManager.h"

#include "engine/object/Clock.h"
#include "engine/text/WorldLabel.h"

namespace gf {
namespace {

constexpr float kLingerSeconds = 2;

}  // namespace

void CharacterSkillGaugeBarManager::OnStart() {
    skillGauge = object().Find("skill");
    object().Find("label")->Get<WorldLabel>()->SetText(skillName + "!");
    time = Clock::Now();
}

void CharacterSkillGaugeBarManager::OnUpdate() {
    const float elapsed = Clock::Now() - time;
    const Vec3 scale = skillGauge->localScale();
    skillGauge->SetLocalScale({elapsed / ChargeTime, scale.y, scale.z});
    // With a ChargeTime of 5, this turns true just after 5 seconds and the object goes after 7.
    isEnd = elapsed > ChargeTime;
    if (elapsed > ChargeTime + kLingerSeconds) object().Destroy();
}

}  // namespace gf
