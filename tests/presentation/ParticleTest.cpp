/*
 * Starts effects through the shared ParticleHelper and checks when they end, where they stand and
 * whether the pool hands them out again. StartParticle returns the group it started, so a test can
 * tell a reused effect by comparing references. The same goes for the weather, which is checked by
 * the names of the groups that are playing. The setting for effects is switched directly in the
 * player's saved options.
 */
#include <map>

#include "data/save/PlayingDataSaveManager.h"
#include "engine/draw/ParticleEmitter.h"
#include "presentation/effect/ParticleHelper.h"
#include "presentation/effect/ParticleSystemAutoDestroy.h"
#include "support/LiveTest.h"

namespace gf {
namespace {

class Particles : public LiveTest {
protected:
    // The helper outlives a single object, so it is deleted here to give the next test a new one
    // without these effects.
    ~Particles() override { ParticleHelper::DeleteInstance(); }

    static ParticleHelper& Helper() { return *ParticleHelper::Instance(); }
    static void SwitchEffects(bool on) { PlayingDataSaveManager::Instance()->pData.EffOn = on; }
    // The reference is tested first, because an effect that has been destroyed has no object to
    // ask.
    static bool IsPlaying(Ref<ParticleGroup> effect) { return effect && effect->object().IsActive(); }

    static std::vector<std::string> Playing() {
        std::vector<std::string> names;
        for (const auto& effect : Object::FindComponents<ParticleGroup>()) names.push_back(effect->object().name());
        return names;
    }
};

TEST_F(Particles, EveryEffectShowsSomethingAndGoesBackToThePool) {
    std::map<EFFECT, Ref<ParticleGroup>> started;
    for (const EFFECT effect : EnumValues<EFFECT>()) {
        if (effect != EFFECT::NONE) started[effect] = Helper().StartParticle(effect, Vec3(0));
    }
    RunSeconds(0.25f);
    for (const auto& [effect, group] : started) {
        size_t particles = 0;
        for (const auto& emitter : group->object().GetAllInChildren<ParticleEmitter>()) {
            // An emitter without sprites counts as 0 however many particles it has, since none of
            // them could be seen.
            particles += emitter->sprites.empty() ? 0 : emitter->ParticleCount();
        }
        EXPECT_GT(particles, 0u) << EnumName(effect);
        // Ends the effect early, so that the wait below need only cover what is still in the air.
        group->autoDestroy()->ForceEnd();
    }
    RunSeconds(13);
    EXPECT_THAT(Playing(), testing::IsEmpty());
    // Each effect must come back as the very group of its first start, which shows that it was
    // returned to the pool and filed under its own kind.
    for (const auto& [effect, group] : started)
        EXPECT_EQ(Helper().StartParticle(effect, Vec3(0)), group) << EnumName(effect);
}

TEST_F(Particles, AnEffectEndsWhenTheLastOfItsEmittersHasRunOutWhicheverThatIs) {
    // Looked at innermost first: the middle one runs out while the long one still has its particle.
    const Ref<Object> effect = Spawn(R"(
ParticleEmitter: {burst: 1, duration: 0.1, lifetime: 0.5}
ParticleSystemAutoDestroy:
children:
  long: {ParticleEmitter: {burst: 1, duration: 0.1, lifetime: 1.5}}
  middle: {ParticleEmitter: {burst: 1, duration: 0.1, lifetime: 1}})");
    // The emitters run out after about 0.5, 1 and 1.5 seconds. The looks fall between these
    // moments, so each one comes after exactly one more emitter has ended.
    const struct {
        float seconds;
        bool playing;
    } cases[] = {{0.25f, true}, {0.75f, true}, {1.25f, true}, {1.75f, false}};
    float now = 0;
    for (const auto& c : cases) {
        // The cases give times from the start, and this runs only the difference: from 0.25 to
        // 0.75 it is 0.5 seconds.
        RunSeconds(c.seconds - std::exchange(now, c.seconds));
        EXPECT_EQ(static_cast<bool>(effect), c.playing) << c.seconds;
    }
}

TEST_F(Particles, TheSettingSparesWhatTellsOfAHit) {
    // The list below returns nothing while effects are off. The second list still plays, with the
    // same setting.
    SwitchEffects(false);
    for (const EFFECT gone : {EFFECT::NONE, EFFECT::AOEFire, EFFECT::status_guardbreak, EFFECT::blackhole}) {
        EXPECT_FALSE(Helper().StartParticle(gone, Vec3(0))) << EnumName(gone);
    }
    for (const EFFECT kept : {EFFECT::attack_fire, EFFECT::laser_red, EFFECT::status_shadow, EFFECT::bossAura}) {
        EXPECT_TRUE(Helper().StartParticle(kept, Vec3(0))) << EnumName(kept);
    }
}

TEST_F(Particles, AnEffectFollowsItsObjectOrStaysBehind) {
    const Ref<Object> walker = Object::Create("walker", Object::Create("field"));
    walker->SetPosition({3, 4, 0});
    // This one moves along, 1 above the walker: from 9 to 10. The other two stay where they were
    // put when the walker leaves.
    const auto follows = Helper().StartParticle(EFFECT::skillFire, walker, {.additionalY = 1});
    const auto stays = Helper().StartParticle(EFFECT::skillFire, walker, {.addToParent = true});
    const auto placed = Helper().StartParticle(EFFECT::skillFire, walker, {.addToParent = true, .overrideX = 7});
    walker->SetPosition({9, 9, 0});
    EXPECT_EQ(follows->object().position(), Vec3(9, 10, 0));
    EXPECT_EQ(stays->object().position(), Vec3(3, 4, -5));
    // Giving only an x does not borrow the y from the walker: the effect lands at 7 and 0, not at
    // 7 and 4.
    EXPECT_EQ(placed->object().position(), Vec3(7, 0, -5));
}

TEST_F(Particles, AReusedEffectKeepsNothingOfItsLastUse) {
    const Ref<Object> caster = Object::Create("caster"), target = Object::Create("target");
    const auto charge = Helper().StartParticle(EFFECT::AOEFire, caster, {.ForceDestroyAfterSec = 1, .CircleRadius = 5});
    EXPECT_EQ(charge->rootParticleSystem()->radius, 5);
    RunSeconds(1.1f);
    EXPECT_FALSE(IsPlaying(charge));
    // The effect has already ended by its time limit. Ending it again must leave the pool in
    // order, so that the next start still gives the same group.
    charge->autoDestroy()->ForceEnd();
    ASSERT_EQ(Helper().StartParticle(EFFECT::AOEFire, caster, {.CircleRadius = 3}), charge);
    // Three seconds go well past the limit of 1 second from the first use, which the second use
    // did not ask for.
    RunSeconds(3);
    EXPECT_TRUE(IsPlaying(charge));
    EXPECT_EQ(charge->rootParticleSystem()->radius, 3);

    target->SetPosition({-3, 4, 0});
    Helper().ShowLaser(caster, target, ELEMENT_TYPE::WATER);
    const Ref<Object> laser = Object::FindActive("laser_blue(Clone)");
    // The beam's local point one unit up must lie on the target, so the laser is both turned and
    // stretched towards it.
    EXPECT_LT(Distance(laser->ToWorld({0, 1, 0}), target->position()), 0.001f);
    RunSeconds(1);
    Helper().StartParticle(EFFECT::laser_blue, Vec3(0));
    // After a plain start at the origin, the same local point is one unit up in the world as well:
    // no turn, stretch or offset is left from the shot.
    EXPECT_EQ(laser->ToWorld({0, 1, 0}), Vec3(0, 1, 0));
    EXPECT_TRUE(laser->Find("from_above")->IsActive());
}

TEST_F(Particles, TheWeatherFollowsTheSettingUntilAStageHasNone) {
    SwitchEffects(false);
    Helper().ShowWeather("SNOW_WEATHER");
    EXPECT_THAT(Playing(), testing::IsEmpty());
    SwitchEffects(true);
    // The snow was asked for while effects were off and showed nothing, but the request was
    // remembered. The name was given in capitals and still finds the effect.
    Helper().ShowLastWeather();
    Helper().ShowWeather("");
    EXPECT_THAT(Playing(), testing::ElementsAre("snow_weather(Clone)"));
    Helper().ShowWeather("beach_weather");
    EXPECT_THAT(Playing(), testing::ElementsAre("beach_weather(Clone)"));
    Helper().ForgetWeather();
    // Once the weather is forgotten, there is no last one to bring back.
    Helper().ShowLastWeather();
    EXPECT_THAT(Playing(), testing::IsEmpty());
}

}  // namespace
}  // namespace gf
