#pragma once

#include <string>

#include "core/loop/CorutineManager.h"
#include "ui/menu/UI_ManagerCore.h"
#include "ui/widget/GlidingGauge.h"

namespace gf {

class Label;
class Monster;

/// The boss's HP and the countdown, over the field. It decides when the battle is over.
class UI_BossStatusMenu : public Updated<UI_ManagerCore> {
public:
    void UpdateMe() override;

    /// Set by the opener.
    Ref<Monster> targetBoss;

protected:
    void InitParts() override;
    Routine InitFn() override;

private:
    bool IsDecided() const;
    void EndBattle();

    Ref<Label> hp_text, name_text, time_text;
    GlidingGauge hp_gauge;
    /// The game time at which the battle began.
    float timer = 0;
    bool isBossStart = false;
    int currentFrameCount = 0;
    int hp = 100, maxHp = 100;
    /// The elapsed second that the countdown shows.
    int bufferTime = 0;
    /// Kept from the opening, since the boss may be gone by the end.
    std::string resultName_;
};

}  // namespace gf
