#pragma once

#include <memory>
#include <optional>

#include "ui/menu/UI_ManagerCore.h"

namespace gf {

class Box;
class InventoryDataUI;
class Label;

/// The small box above the finger that sums a record up, or shows a text.
class UI_QuickDetailMenu : public UI_ManagerCore {
public:
    std::shared_ptr<InventoryDataUI> invData;
    // Every closing clears these three.
    /// Shown instead of the record.
    std::string overrideText;
    float autoCloseTime = 0;
    /// From the middle of the screen.
    std::optional<Vec2> overridePoint;

protected:
    void InitParts() override;
    Routine InitFn() override;
    Routine AfterFadeInFn() override;
    Routine EndFn() override;

private:
    void Place();

    Ref<Box> mainRext, detailRec;
    Ref<Label> detail_text;
};

}  // namespace gf
