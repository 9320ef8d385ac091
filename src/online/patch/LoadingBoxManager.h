#pragma once

#include "engine/FreshStart.h"
#include "ui/menu/UI_ManagerCore.h"

namespace gf {

class Label;

/// Shows the patcher's progress text. It opens itself, never blocks the world, and is destroyed when it has closed.
class LoadingBoxManager : public UI_ManagerCore {
public:
    /// From a box's first frame until its End.
    static inline bool isShowing = false;
    static inline const KeptForGood keptForGood_{[] { isShowing = false; }};

    void End();

protected:
    void InitParts() override;
    void OnStart() override;
    void OnUpdate() override;

    Routine DoOpen(std::function<void()> callback) override;
    Routine InitFn() override;
    Routine BeforeDeactive() override;

private:
    Ref<Label> detailLabel;
};

}  // namespace gf
