#pragma once

#include <array>
#include <limits>
#include <optional>

#include "core/GlobalEnum.h"
#include "engine/object/Object.h"

namespace gf {

class AttackAnimationScript;
class AttackBase;
class CharacterAnimation4Leg;
class CharacterParameter;
class EmoManager;
class JumpingScript;
class MovementBase;
class ObjectInfo;
class SpriteManager;
class SpriteRenderer;

/// A character on the field: the way to its parts and components, and the keeper of its status effects.
class Actor : public Component {
public:
    /// Binds the parts now, if its start has not done so yet.
    void EnsureBound();

    // Each is looked up until it is found, and then kept.
    Ref<CharacterParameter> charparam();
    Ref<Object> charGroup();
    Ref<CharacterAnimation4Leg> charAnim();
    Ref<MovementBase> _movementManager();
    Ref<JumpingScript> _jumpScript();
    Ref<EmoManager> emo();
    /// Empty until its creator has added one.
    Ref<ObjectInfo> objInfo() const;
    int instId() const { return object().instanceId(); }

    /// Active and not dead. Test the handle first.
    bool isAvalible();
    bool isAvalibleWithAllowDead() const { return IsAlive() && object().IsActive(); }

    virtual int GetMainStatus(STATUS_POINT stp);
    virtual int ATK();
    virtual int MATK();
    int STR() { return GetMainStatus(STATUS_POINT::STR); }
    int INT() { return GetMainStatus(STATUS_POINT::INT); }
    int VIT() { return GetMainStatus(STATUS_POINT::VIT); }
    int AGI() { return GetMainStatus(STATUS_POINT::AGI); }
    int DEX() { return GetMainStatus(STATUS_POINT::DEX); }
    int LUK() { return GetMainStatus(STATUS_POINT::LUK); }

    /// A running status is neither extended nor announced again.
    void AddStatus(ACTOR_STATUS s, std::optional<float> overrideEffectTime = {});
    /// A stun of an instant, without sound, effect or label.
    void AddMiniStun();
    bool isActorStatus(ACTOR_STATUS s) const;
    bool isAnyStatus() const;
    /// The running status that ends last.
    ACTOR_STATUS NewestActivingStatus() const;
    void ShowDoubleDamageLabel();

    // Set at creation.
    Ref<AttackBase> _attackManager;
    Ref<SpriteManager> spriteManager;

    // Set when the parts are bound.
    Ref<AttackAnimationScript> _attackAni;
    /// The target marker, which only monsters have.
    Ref<Object> pointer;
    /// Carries the drawn body, and is what falls over at death. It is mirrored with the body: turn it locally.
    Ref<Object> spriteRoot;
    Ref<SpriteRenderer> headSprite, eyeSprite, hatSprite, bodySprite, lhSprite, rhSprite, tailSprite;

protected:
    void OnCreate() override;
    void OnStart() override { EnsureBound(); }
    /// Runs once, before the first frame step.
    virtual void BindParts();

    /// The component of that part, which is added when missing. Empty without the part.
    template <class T>
    Ref<T> ComponentOf(std::string_view key) {
        const Ref<Object> part = Part(key);
        return part ? part->GetOrAdd<T>() : nullptr;
    }

private:
    Ref<Object> Part(std::string_view key);
    void StartStatus(ACTOR_STATUS s, float seconds);

    Ref<CharacterParameter> charparam_;
    Ref<Object> charGroup_;
    Ref<CharacterAnimation4Leg> charAnim_;
    Ref<MovementBase> movementManager_;
    Ref<JumpingScript> jumpScript_;
    Ref<EmoManager> emo_;
    bool bound_ = false;

    /// The game time at which each status ends, by its number; -inf for one never started. A walker asks after three
    /// of them in every frame, which a map had to search for.
    using StatusEnds = std::array<float, static_cast<size_t>(ACTOR_STATUS::RUSHSTRIKE) + 1>;
    StatusEnds status = [] {
        StatusEnds ends;
        ends.fill(-std::numeric_limits<float>::infinity());
        return ends;
    }();
    float anyStatusTime = 0;
};

}  // namespace gf
