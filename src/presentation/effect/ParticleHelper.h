#pragma once

#include <string>

#include "core/Effect.h"
#include "core/GlobalEnum.h"
#include "core/Singleton.h"
#include "presentation/effect/ParticleGroup.h"

namespace gf {

/// How an effect is put on an object.
struct ParticleOptions {
    /// True leaves the effect where the object stands now; false makes it follow the object.
    bool addToParent = false;
    float additionalX = 0, additionalY = 0;
    /// Above 0, replaces the template's release time.
    float ForceDestroyAfterSec = 0;
    /// With `addToParent`, the place to use instead of the object's, when either is above 0.
    float overrideX = 0, overrideY = 0;
    /// Above 0, multiplies the radius of an area effect.
    float CircleRadius = 0;
};

/// Starts pooled effects. NONE, and the larger effects while the player has switched effects off, give none.
class ParticleHelper : public Singleton<ParticleHelper> {
public:
    /// The template.
    static Ref<Object> GetPaticleRaw(EFFECT e);

    /// Without a time it lasts until its particles have died out.
    Ref<ParticleGroup> StartParticle(EFFECT e, Vec3 v, float ForceDestroyAfterSec = 0);
    Ref<ParticleGroup> StartParticle(EFFECT e, Ref<Object> g, const ParticleOptions& options = {});

    void ShowLaser(Ref<Object> shooter, Ref<Object> target, ELEMENT_TYPE element);

    /// An empty name changes nothing.
    void ShowWeather(std::string weather_name);
    void StopWeather();
    /// Follows a change of the effects setting.
    void ShowLastWeather() { ShowWeather(lastWeather); }
    /// For a stage without weather.
    void ForgetWeather();

private:
    Ref<ParticleGroup> currentWeather;
    std::string lastWeather;
};

}  // namespace gf
