/*
 * Takes effect copies from the pool, places them and plays them at a point, on an object, as a
 * laser or as the weather. These ways all pass through Take, which gives null for NONE and for
 * effects switched off by the setting, so callers must expect null. A copy is attached before it
 * is placed, because Attach resets its position, rotation and scale. The weather keeps its running
 * copy and its name apart, so the name outlives StopWeather.
 */
#include "presentation/effect/ParticleHelper.h"

#include <algorithm>
#include <cmath>

#include "core/Define.h"
#include "core/ExClass.h"
#include "core/GameMainController.h"
#include "core/pool/ObjectPool.h"
#include "core/startup/SystemInit.h"
#include "data/save/PlayingDataSaveManager.h"
#include "engine/draw/ParticleEmitter.h"
#include "engine/object/Template.h"
#include "presentation/effect/ParticlePool.h"
#include "presentation/effect/ParticleSystemAutoDestroy.h"

namespace gf {
namespace {

constexpr float kPlacedDepth = -5;
constexpr float kWeatherDepth = 1;

/// The effects that the setting switches off, as runs from first to last.
constexpr std::pair<EFFECT, EFFECT> offAbleList[] = {
    {EFFECT::AOEFire, EFFECT::electric_field_1},
    {EFFECT::aoe_aura, EFFECT::status_guardbreak},
    {EFFECT::charskill_n, EFFECT::AOENormal},
    {EFFECT::blackhole, EFFECT::blackhole},
};

bool AreEffectsOn() {
    const Ref<PlayingDataSaveManager> saves = PlayingDataSaveManager::Instance();
    // Before there is a save manager, effects count as on.
    return !saves || saves->pData.EffOn;
}

Ref<ParticleGroup> Take(EFFECT e) {
    // Membership follows the order of the EFFECT enumerators, so one inserted within a run can be
    // switched off as well.
    const auto holds = [e](const auto& run) { return ExClass::IsBetween(e, run.first, run.second); };
    if (e == EFFECT::NONE || (!AreEffectsOn() && std::ranges::any_of(offAbleList, holds))) return nullptr;
    // The pool is found through the enumerator's name, so renaming an effect changes which pool is
    // asked.
    return ObjectPool::Instance()->GetNormal<ParticleGroup>(ExClass::ToPoolEnum(EnumName(e)));
}

/// Also undoes what the last use did to the copy: a laser is stretched and turned.
void Attach(Object& effect, Ref<Object> parent) {
    effect.SetParent(parent, Keep::LocalPlacement);
    effect.SetLocalPosition(Vec3(0));
    effect.SetLocalRotation(Vec3(0));
    effect.SetLocalScale(Vec3(1));
}

Ref<Object> EffectRoot() {
    if (const Ref<GameMainController> game = GameMainController::Instance()) return game->EffRoot();
    // Without a running game, effects hang below the SystemInit object.
    return Object::FindComponent<SystemInit>()->object();
}

EFFECT LaserOf(ELEMENT_TYPE element) {
    switch (element) {
        case ELEMENT_TYPE::FIRE: return EFFECT::laser_red;
        case ELEMENT_TYPE::WATER: return EFFECT::laser_blue;
        case ELEMENT_TYPE::WIND: return EFFECT::laser_green;
        default: return EFFECT::laser_normal;
    }
}

}  // namespace

// Gives the loaded template, past both the pool and the effects setting.
Ref<Object> ParticleHelper::GetPaticleRaw(EFFECT e) { return LoadTemplate(EffectPath(e)); }

Ref<ParticleGroup> ParticleHelper::StartParticle(EFFECT e, Vec3 v, float ForceDestroyAfterSec) {
    const Ref<ParticleGroup> effect = Take(e);
    if (!effect) return nullptr;
    // Written on each start, so a time left from the copy's last use does not linger. A negative
    // time becomes 0.
    effect->autoDestroy()->DestroyAfterSec = std::max(ForceDestroyAfterSec, 0.f);
    Attach(effect->object(), EffectRoot());
    effect->object().SetPosition(v);
    effect->Play();
    return effect;
}

Ref<ParticleGroup> ParticleHelper::StartParticle(EFFECT e, Ref<Object> g, const ParticleOptions& options) {
    const Ref<ParticleGroup> effect = g ? Take(e) : nullptr;
    if (!effect) return nullptr;
    if (options.CircleRadius > 0) effect->rootParticleSystem()->radius *= options.CircleRadius;
    if (options.ForceDestroyAfterSec > 0) effect->autoDestroy()->DestroyAfterSec = options.ForceDestroyAfterSec;

    Object& object = effect->object();
    // With addToParent the effect hangs below the root of g and is set to a position once;
    // otherwise it sits at the origin of g and moves with it.
    Attach(object, options.addToParent ? g->Root() : g);
    if (options.addToParent) {
        // One positive value is enough for both to be used: overrideX 3 with overrideY 0 places
        // the effect at (3, 0), not at the y of g.
        const bool overridden = options.overrideX > 0 || options.overrideY > 0;
        object.SetPosition(
            {overridden ? Vec2(options.overrideX, options.overrideY) : Vec2(g->position()), kPlacedDepth});
    }
    object.Translate({options.additionalX, options.additionalY, 0});
    effect->Play();
    return effect;
}

void ParticleHelper::ShowLaser(Ref<Object> shooter, Ref<Object> target, ELEMENT_TYPE element) {
    if (!shooter || !target) return;
    const Ref<ParticleGroup> laser = StartParticle(LaserOf(element), shooter->position());
    if (!laser) return;
    const Vec2 shot = target->position() - shooter->position();
    // The beam runs along its own y axis. For a target 3 to the right and 4 up, it is stretched to
    // 5 and turned by about -37 degrees, clockwise from straight up.
    laser->object().SetLocalScale({1, glm::length(shot), 1});
    laser->object().SetLocalRotation({0, 0, std::atan2(-shot.x, shot.y) / kRadiansPerDegree});
    // A card skill plays the same effect with no shooter, and then the beam comes from above.
    ExClass::Parts(laser->object())->Get("from_above")->SetActive(false);
}

void ParticleHelper::ShowWeather(std::string weather_name) {
    if (weather_name.empty()) return;
    // Stored before the setting is checked, so the name is known even if nothing is shown.
    lastWeather = std::move(weather_name);
    StopWeather();
    if (!AreEffectsOn()) return;
    // Whole-number division: a size of 25 would give 12.
    const int middle = Define::MAPSIZE / 2;
    currentWeather =
        StartParticle(ParseEnum<EFFECT>(lastWeather).value_or(EFFECT::NONE), {middle, middle, kWeatherDepth});
}

void ParticleHelper::StopWeather() {
    if (currentWeather) currentWeather->object().Get<ParticlePool>()->Release();
    // The copy now belongs to the pool again, so a second call must not release it once more.
    currentWeather = nullptr;
}

void ParticleHelper::ForgetWeather() {
    // Unlike StopWeather alone, this leaves no name behind.
    StopWeather();
    lastWeather.clear();
}

}  // namespace gf
