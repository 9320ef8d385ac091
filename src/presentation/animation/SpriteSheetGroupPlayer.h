#pragma once

#include "engine/object/Object.h"
#include "presentation/animation/IUIPlayableObject.h"

namespace gf {

/// Shows, hides or plays all the playable members of a panel together. Its routines end when no member is processing.
class SpriteSheetGroupPlayer : public Component {
public:
    /// Collects the members again; inactive ones are left out.
    void ReCheckChild();

    /// Fades the panel's canvas group in, plays every member once and fades it out.
    void Play(std::function<void()> callback = {});
    Routine On() { return LaunchAndWait(&IUIPlayableObject::On); }
    Routine Off() { return LaunchAndWait(&IUIPlayableObject::Off); }
    Routine ForceOff() { return LaunchAndWait(&IUIPlayableObject::ForceOff); }
    void On_() { Replace(On()); }
    void Off_() { Replace(Off()); }
    void ForceOff_() { Launch(&IUIPlayableObject::ForceOff); }
    /// What the members have begun goes on.
    void Terminate() { co.Stop(); }

    /// Its members are not shared with an enclosing group.
    bool privateGroup = false;
    bool InitWithOff = false;
    std::vector<Ref<IUIPlayableObject>> spPlayerList;

    FIELDS(privateGroup, InitWithOff)

protected:
    void OnCreate() override { ReCheckChild(); }
    void OnStart() override;

private:
    using Move = Routine (IUIPlayableObject::*)();

    void Replace(Routine routine);
    void Launch(Move move);
    Routine LaunchAndWait(Move move);
    Routine PlayOnce(std::function<void()> callback);
    Wait UntilIdle();

    RoutineHandle co;
};

}  // namespace gf
