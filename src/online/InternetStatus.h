#pragma once

#include <cstdint>

#include "core/MonoSingleton.h"
#include "engine/base/DateTime.h"

namespace gf {

/// The clock of every time-gated feature. The player can set the device's clock, so the time is fetched once from
/// the server and then advanced by real time.
class InternetStatus : public MonoSingleton<InternetStatus> {
public:
    /// The lobby found the app outdated, so online-only menus refuse to open.
    bool oldversion = false;

    /// The first check has ended, however it went.
    bool IsReady() const { return isReady; }
    bool IsOnline() const;
    /// Whether the time is trusted. While it is not, asking tries the network again.
    bool IsUseInternetTime();
    /// The device's time while untrusted.
    DateTime internetTime() const;
    /// Starts a check, unless one is running or the time is trusted.
    void ReInit();

    /// Takes `now` as the trusted time for the rest of the run.
    void Trust(DateTime now);

protected:
    void OnStart() override { ReInit(); }

private:
    Routine Check();
    void SetTime(DateTime now);

    bool isReady = false;
    bool IsUseInternetTime_ = false;
    /// The whole seconds of real time at which internetTime_ was taken.
    int64_t lastInitTime = 0;
    DateTime internetTime_;
    RoutineHandle check_;
};

}  // namespace gf
