#pragma once

#include <string>

#include "core/MonoSingleton.h"
#include "engine/FreshStart.h"

namespace gf {

class Label;

/// On the launch object, which lives for the whole process and carries every persistent manager.
class SystemInit : public MonoSingleton<SystemInit> {
public:
    /// Every manager has been added. A soft restart leaves it set.
    static inline bool IsReady = false;
    /// Why the launch screen refused to start, or empty.
    static inline std::string Refusal;
    static inline const KeptForGood keptForGood_{[] {
        IsReady = false;
        Refusal.clear();
    }};

    /// Counts the launch screen's label up from at least `min` to `max`.
    void PlusLoadingPercent(int min, int max);
    /// Brings up the realtime layer.
    void RealtimeOnline();

protected:
    void OnCreate() override;
    void OnStart() override { StartRoutine(StartProcess()); }

private:
    Routine StartProcess();
    Routine TellOfRemadeInPlay();
    void InitDragEvent();
    void ShowFailure(const std::string& reason);
    Routine SetLoadingText(Ref<Label> label, int min, int max);

    template <class... Managers>
    void AddManagers() {
        (object().Add<Managers>(), ...);
    }

    int CurrentPerCent = 1;
    RoutineHandle plusCo;
    Ref<Label> loadingText;
};

}  // namespace gf
