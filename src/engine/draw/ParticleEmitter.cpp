/*
 * Moves particles once a frame and draws them from what they hold. OnLateUpdate calls Advance,
 * which ages and moves the living, drops the dead and then has Emit add new ones, while Draw
 * leaves them unchanged and works out size, colour and sway from their age. Play only sets flags
 * and the clock, which the next late update acts on. Positions are in the object's space or, with
 * inWorld, in the world's, and Advance, Emit and Draw must agree on which.
 */
#include "engine/draw/ParticleEmitter.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Fetch.h"
#include "engine/base/Random.h"
#include "engine/object/Clock.h"

namespace gf {
namespace {

constexpr float kWarmUpStep = 0.25f;
constexpr float kSwayRadiansPerSecond = 2;

RandomStream gRandom("particles");

float Within(Vec2 range) { return gRandom.Range(range.x, range.y); }

Vec2 Heading(float degrees) { return {std::cos(degrees * kRadiansPerDegree), std::sin(degrees * kRadiansPerDegree)}; }

// Multiplies the two as complex numbers, which turns v by the heading's angle. The heading must
// have length 1, or v changes length too.
Vec2 Turn(Vec2 v, Vec2 heading) { return {v.x * heading.x - v.y * heading.y, v.x * heading.y + v.y * heading.x}; }

template <class T>
T OverLife(const std::vector<T>& stops, float life, T otherwise) {
    // With three stops, a life of 0.75 gives place 1.5, halfway between the last two. A single
    // stop holds throughout, as before and after are both 0.
    if (stops.empty()) return otherwise;
    const float place = life * static_cast<float>(stops.size() - 1);
    const size_t before = ToInt(place), after = std::min(before + 1, stops.size() - 1);
    return LerpUnclamped(stops[before], stops[after], place - static_cast<float>(before));
}

/// In 32 bits, which divide several times faster.
template <class T>
const T& Pick(const std::vector<T>& choices, uint32_t draw) {
    // The list must not be empty, since the remainder would divide by zero: Draw tests colors
    // first, and MayShowIn tests sprites.
    return choices.size() == 1 ? choices[0] : choices[draw % static_cast<uint32_t>(choices.size())];
}

bool HasLiveEmitter(const Object& object) {
    // The emitter's own IsAnyAlive goes on to the children, so the search below is only for
    // objects without one.
    if (const Ref<ParticleEmitter> emitter = object.Get<ParticleEmitter>()) return emitter->IsAnyAlive();
    return std::ranges::any_of(object.children(), [](const auto& child) { return HasLiveEmitter(*child); });
}

}  // namespace

void ParticleEmitter::Play() {
    if (!IsActiveAndEnabled() || std::exchange(emitting_, true)) return;
    // Advance emits nothing while the clock is below zero: with a delay of 0.5 and steps of 0.25,
    // the second step is the first to emit.
    time_ = -delay;
    owed_ = 0;
    burstDue_ = true;
    warmUpDue_ = loop && prewarm;
}

bool ParticleEmitter::IsAnyAlive() const {
    return emitting_ || !particles_.empty() ||
           std::ranges::any_of(object().children(), [](const auto& child) { return HasLiveEmitter(*child); });
}

void ParticleEmitter::OnEnable() {
    Drawable::OnEnable();
    if (playOnEnable) Play();
}

void ParticleEmitter::OnDisable() {
    Drawable::OnDisable();
    emitting_ = false;
    particles_.clear();
    SetBlank(true);
}

// Emission waits for the frame step, since whoever plays an effect places it afterwards.
void ParticleEmitter::OnLateUpdate() {
    if (std::exchange(warmUpDue_, false)) {
        // Covers the longest lifetime: one of 1 second takes four steps.
        for (float warmed = 0; warmed < lifetime.y; warmed += kWarmUpStep) Advance(kWarmUpStep);
    }
    if (emitting_ || !particles_.empty()) Advance(Clock::Delta());
    SetBlank(particles_.empty());
}

void ParticleEmitter::Advance(float seconds) {
    const Vec2 centre = inWorld ? Vec2(object().position()) : Vec2(0), swing = Heading(orbit * seconds);
    // Held at zero, or strong drag in a long step would reverse the velocity: a drag of 5 over
    // 0.25 seconds gives -0.25.
    const float slowing = std::max(0.f, 1 - drag * seconds);
    for (Particle& particle : particles_) {
        particle.age += seconds;
        particle.velocity = (particle.velocity + gravity * seconds) * slowing;
        particle.position += particle.velocity * seconds;
        particle.angle += particle.spin * seconds;
        if (orbit == 0) continue;
        particle.position = centre + Turn(particle.position - centre, swing);
        particle.velocity = Turn(particle.velocity, swing);
    }
    // Dropping the dead before emitting frees their places under maxParticles in the same step,
    // and keeps life below 1 in Draw.
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.lifetime; });

    if (!emitting_ || (time_ += seconds) < 0) return;
    // The fraction is carried over, so slow rates still emit: 10 a second in steps of 0.25 owes
    // 2.5, emits 2 and keeps 0.5, and the next step emits 3.
    owed_ += rate * seconds;
    Emit(ToInt(owed_) + (std::exchange(burstDue_, false) ? burst : 0));
    owed_ -= std::floor(owed_);
    if (time_ < duration) return;
    time_ = 0;
    // A loop starts its next round with a new burst but without the delay; otherwise emission ends
    // and the living particles play out.
    emitting_ = burstDue_ = loop;
}

float ParticleEmitter::ParentRadius() const {
    const Ref<ParticleEmitter> above = object().parent() ? object().parent()->Get<ParticleEmitter>() : nullptr;
    return above ? above->radius : 1;
}

void ParticleEmitter::Emit(int count) {
    if (count == 0) return;
    const float reach = radiusByParent ? radius * ParentRadius() : radius, sizeUnit = sizeByParent ? ParentRadius() : 1;
    for (int i = 0; i < count && std::ssize(particles_) < maxParticles; ++i) {
        Particle& particle = particles_.emplace_back();
        // Four even particles go to 90, 180, 270 and 360 degrees. The angles are spaced for the
        // full count, so reaching maxParticles leaves a gap.
        const Vec2 outward = Heading(even ? 90 + 360.f * i / count : Within({0, 360}));
        switch (shape) {
            // Area grows with the square of the distance, so the root spreads particles evenly: a
            // draw of 0.25 lands at half the reach, which encloses a quarter of the disc.
            case Shape::Disc: particle.position = outward * reach * std::sqrt(Within({0, 1})); break;
            case Shape::Ring: particle.position = outward * reach; break;
            case Shape::Box: particle.position = box * Vec2{Within({-0.5f, 0.5f}), Within({-0.5f, 0.5f})}; break;
        }
        if (inWorld) particle.position = LocalToWorld().Apply(particle.position);
        const Vec2 heading = direction ? Heading(Within(*direction)) : outward;
        particle.velocity = heading * Within(speed);
        // Draw divides by the lifetime, so it must not be zero.
        particle.lifetime = std::max(Within(lifetime), 0.001f);
        particle.size = Within(size) * sizeUnit;
        particle.angle = Within(angle);
        particle.spin = Within(spin);
        particle.variant = static_cast<uint32_t>(gRandom.Next());
    }
}

void ParticleEmitter::FetchParts() const {
    static constexpr size_t kMostBytes = 512;
    const auto fetch = [](const auto& items) {
        Fetch(items.data(), std::min(kMostBytes, items.size() * sizeof(items[0])));
    };
    fetch(particles_);
    for (const auto* stops : {&sizeOverLife, &alphaOverLife}) fetch(*stops);
    fetch(sprites);
    fetch(colors);
    fetch(colorOverLife);
}

void ParticleEmitter::Draw(DrawList& list, const WorldView& view) const {
    Affine toWorld = inWorld ? Affine{} : LocalToWorld();
    toWorld.origin.y += lift;
    const Affine toScreen = view.toScreen * toWorld;
    // The lower left corner of a box centred on the view, relative to the emitter's origin.
    const Vec2 viewCorner = view.visible.Center() - toWorld.origin - box / 2.f;
    const Blend blend = additive ? Blend::Additive : Blend::Normal;
    // Most emitters have one sprite, whose bounds need not be worked out for each particle.
    const Sprite* bounded = nullptr;
    Rect bounds;
    for (const Particle& particle : particles_) {
        const SpritePtr& sprite = Pick(sprites, particle.variant);
        if (!sprite) continue;
        if (sprite.get() != bounded) bounds = (bounded = sprite.get())->LocalBounds();
        const float life = particle.age / particle.lifetime;
        Color tint = OverLife(colorOverLife, life, kWhite);
        // Sprite, colour and sway start from different bits of the variant, so that one choice
        // does not dictate another.
        if (!colors.empty()) tint = tint * Pick(colors, particle.variant >> 8);
        tint.a *= OverLife(alphaOverLife, life, 1.f) * opacity;
        if (tint.a <= 0) continue;  // Faded out: the list would drop it.

        Vec2 position = particle.position, right = particle.angle != 0 ? Heading(particle.angle) : Vec2(1, 0);
        // Added to the drawn position only, so the drift never builds up in the particle.
        if (sway != 0) position.x += sway * std::sin(particle.age * kSwayRadiansPerSecond + (particle.variant >> 16));
        // glm::mod rounds down, so positions left of the corner wrap too: in a box 10 wide, -1
        // becomes 9.
        if (wrapsAroundView) position = viewCorner + glm::mod(position - viewCorner, box);
        if (faceMotion && particle.velocity != Vec2(0)) right = Turn(right, Normalized(particle.velocity));
        const float toGrow = 1 - Progress(particle.age, growSeconds);
        // Growth is quick at first and then eases off: with half still to grow, the width is
        // already 0.75 of its full value.
        const float width = particle.size * OverLife(sizeOverLife, life, 1.f) * (1 - toGrow * toGrow);
        const Vec2 scale = stretch * (width / bounds.width);
        const Affine placed{right * scale.x, Vec2(-right.y, right.x) * scale.y, position};
        list.Add(*sprite, toScreen * placed, bounds, tint, DrawList::kWholeSprite, blend);
    }
}

}  // namespace gf
