#pragma once

#include <array>
#include <optional>

#include "engine/tween/Curve.h"
#include "ui/menu/UI_ManagerCore.h"

namespace gf {

class Box;
class ButtonGroup;
class ObjectAnimation;
class VerticalLayout;

/// An online-only menu of up to five pages, over a backdrop whose layers slide as the page changes.
class UI_SwapMenuCore : public UI_ManagerCore {
public:
    static constexpr int kTabs = 5;
    static constexpr int kLayers = 4;

    /// The tab on which the next opening starts.
    int overrideInitIndexSwap = 0;

    Curve bgMovingCurve;
    float bgMoveTime = 0;
    /// Where the front layer lies for each tab.
    std::array<float, kTabs> toIndex{};

    FIELDS_WITH_BASE(UI_ManagerCore, bgMovingCurve, bgMoveTime, toIndex)

protected:
    void InitParts() final;
    Routine InitFn() override;
    Routine EndFn() override;
    Routine BeforeDeactive() override;

    virtual void InitMyLocalPart() {}
    /// Builds the pages: for each, fills a_content[maxIndex], calls TabButton and counts maxIndex up.
    virtual Routine InitFnCore();

    void TabButton(Ref<CommonButton> btn, int index);
    Routine SwitchTab(int index);
    void ReloadMainTab();

    std::array<Ref<ObjectAnimation>, kTabs> a_content;
    std::array<Ref<CommonButton>, kTabs> tabbtn;
    std::optional<int> currentShowingIndex;
    /// The number of tabs in use.
    int maxIndex = 0;

private:
    void RequestTab(int index);
    void StepTab(int step);
    int Wrapped(int index) const;
    Routine MovingBg(int index);
    void PlaceLayer(int layer, float x);

    std::array<Ref<VerticalLayout>, kTabs> v_content;
    Ref<ButtonGroup> tab_btn_group;
    std::array<Ref<Box>, kLayers> movingbg;
    RoutineHandle switchCo, movCo;
};

}  // namespace gf
