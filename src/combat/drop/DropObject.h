#pragma once

#include <vector>

#include "core/GlobalEnum.h"
#include "core/loop/CorutineManager.h"

namespace gf {

class Actor;

/// A trap or box lying on the field. Once armed it waits a moment, watches for its trigger and fires once.
class DropObject : public Updated<> {
public:
    MEMBER_ENUM(TYPE, NONE, COUNTDOWN, NEARENEMY, NEARPLAYER, NEARACTOR);
    using Actors = std::vector<Ref<Actor>>;

    /// Takes one of that kind from the pool, puts it there and arms it.
    static Ref<DropObject> Lay(PoolEnum kind, Vec3 position);

    void Activate();
    void UpdateMe() override;
    /// Returns it to its pool once it is shown.
    Routine ReleaseMeIE();

protected:
    virtual TYPE DropType() const { return TYPE::NONE; }
    /// Seconds from the laying to the watching.
    virtual float AvalibleTime() const { return 1; }
    /// Seconds that it lies unfired, menus not counted.
    virtual float DestroyTime() const { return 10; }
    virtual SE_SKILL ActivateSound() const { return SE_SKILL::NONE; }
    /// Gets those who set it off, and must see to its release.
    virtual void DoSkill(const Actors&) {}

    /// The living monsters nearer than that.
    Actors GetNearMonster(float range) const;
    /// Queues a task, which is dropped when this has gone with its scene.
    void Queue(std::function<void()> task, float delay = 0);
    void ReleaseAfter(float seconds);

private:
    void ReleaseMe();
    void ActiveObject();
    void ShowArmed(bool armed);
    Actors NearEnemy() const;
    Actors NearPlayer() const;
    Actors NearActor() const;
    Actors Intruders() const;
    bool IsNear(const Actor& actor, float range) const;

    float ActiveAt = 0, DestroyAt = 0;
    bool isReady = false;
};

}  // namespace gf
