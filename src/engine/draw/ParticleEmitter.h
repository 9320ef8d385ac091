#pragma once

#include <vector>

#include "engine/draw/Drawable.h"

namespace gf {

/// Emits, moves and draws particles on the game clock. A pair of numbers is a range to draw from, and one number
/// stands for both ends. A list "over life" is spread evenly from a particle's birth to its death.
class ParticleEmitter final : public Drawable {
public:
    /// Disc and Ring use `radius`; Box uses `box`.
    MEMBER_ENUM(Shape, Disc, Ring, Box);

    ParticleEmitter() {
        layer = DrawLayer::effect;
        SetBlank(true);
    }

    /// Starts emitting from the beginning, unless it is emitting already.
    void Play();
    /// Stops emitting; the particles live out their time.
    void Stop() { emitting_ = false; }
    /// Whether this emitter or one below it is emitting or has particles.
    bool IsAnyAlive() const;
    size_t ParticleCount() const { return particles_.size(); }

    // When.
    bool playOnEnable = true;
    bool loop = false;
    /// A looping emitter starts as if it had been running for a while.
    bool prewarm = false;
    float delay = 0;
    float duration = 1;
    /// Particles at the start of each round.
    int burst = 0;
    /// Particles a second.
    float rate = 0;
    int maxParticles = 300;

    // Where. Particles move with their object unless `inWorld`.
    Shape shape = Shape::Disc;
    float radius = 0;
    Vec2 box{1};
    bool inWorld = false;
    /// A burst goes out at equal angles.
    bool even = false;
    /// `radius`, and with the second also `size`, count in radii of the parent object's emitter.
    bool radiusByParent = false;
    bool sizeByParent = false;
    /// Particles that leave a `box` around the view come back on its other side, so a few fill any map.
    bool wrapsAroundView = false;
    /// Draws them this much higher, however the object is turned or stretched.
    float lift = 0;

    // How they move.
    Vec2 lifetime{1};
    Vec2 speed{0};
    /// Degrees anticlockwise from the right. Without it they fly outward.
    std::optional<Vec2> direction;
    Vec2 gravity{0};
    /// The share of its speed that a particle loses in a second.
    float drag = 0;
    /// Degrees a second around the emitter.
    float orbit = 0;
    /// How far they drift from side to side, as falling leaves do.
    float sway = 0;

    // How they look. Each takes one of the sprites and one of the colours.
    std::vector<SpritePtr> sprites;
    /// Width in world units.
    Vec2 size{1};
    /// Multiplies width and height.
    Vec2 stretch{1};
    std::vector<float> sizeOverLife;
    /// The time that a new particle takes to swell to its size.
    float growSeconds = 0;
    Vec2 angle{0};
    Vec2 spin{0};
    /// Turns the sprite's right side toward where it is going.
    bool faceMotion = false;
    std::vector<Color> colors;
    std::vector<Color> colorOverLife;
    std::vector<float> alphaOverLife;
    float opacity = 1;
    bool additive = false;

    FIELDS_WITH_BASE(Drawable, playOnEnable, loop, prewarm, delay, duration, burst, rate, maxParticles, shape, radius,
                     box, inWorld, even, radiusByParent, sizeByParent, wrapsAroundView, lift, lifetime, speed,
                     direction, gravity, drag, orbit, sway, sprites, size, stretch, sizeOverLife, growSeconds, angle,
                     spin, faceMotion, colors, colorOverLife, alphaOverLife, opacity, additive)

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate() override;
    /// Blank whenever it has no particles.
    bool MayShowIn(const Rect&) const override { return !blank() && !sprites.empty(); }
    void Draw(DrawList& list, const WorldView& view) const override;
    void FetchParts() const override;
    size_t Footprint() const override { return sizeof(*this); }

private:
    struct Particle {
        Vec2 position, velocity;
        float age = 0, lifetime = 1, size = 1, angle = 0, spin = 0;
        /// Picks its sprite, colour and sway.
        uint32_t variant = 0;
    };

    void Advance(float seconds);
    void Emit(int count);
    float ParentRadius() const;

    std::vector<Particle> particles_;
    float time_ = 0, owed_ = 0;
    bool emitting_ = false, burstDue_ = false, warmUpDue_ = false;
};

}  // namespace gf
