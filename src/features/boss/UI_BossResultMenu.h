#pragma once

#include <cstdint>
#include <string>

#include "ui/menu/UI_ManagerCore.h"

namespace gf {

/// Ends a boss battle: reports the damage, gives the rewards, and leads back to the field or to another try. It opens
/// under the lock screen, and hides that when it has an answer.
class UI_BossResultMenu : public UI_ManagerCore {
public:
    // Set by the opener.
    int64_t hp = 100, maxHp = 100, dmg = 0;
    std::string nameLabel;

protected:
    void InitParts() override;
    Routine InitFn() override;
    Routine AfterFadeInFn() override;
    Routine EndFn() override;
    void OnDestroy() override { Unlock(); }

private:
    Routine CheckTimeOut();
    void Back();
    void Retry();
    void Unlock();

    bool isSendData = false;
    /// The reward was stored by this report.
    bool isJoinR = false, isKillR = false;
    bool holdsLock_ = false;
    RoutineHandle cc;
    std::function<void()> _endAction;
};

}  // namespace gf
