/*
 * Drives a paged menu whose tabs switch by button or by stepping, with a layered backdrop that
 * slides along. InitFn empties the pages, lets InitFnCore fill them and set maxIndex, hides the
 * tabs beyond it and requests the first one. Later changes go through RequestTab to SwitchTab,
 * which swaps the pages, starts the backdrop and refreshes the buttons. switchCo admits one switch
 * at a time.
 */
#include "ui/menu/UI_SwapMenuCore.h"

#include "core/ExClass.h"
#include "engine/canvas/layout/LineLayout.h"
#include "engine/object/Clock.h"
#include "presentation/animation/ObjectAnimation.h"
#include "ui/button/ButtonGroup.h"
#include "ui/button/CommonButton.h"
#include "ui/overlay/GlobalMenuManager.h"

namespace gf {
namespace {

// Share of the tab's target that each layer travels, which gives depth: a target of 400 puts the
// layers at 50, 80, 200 and 400.
constexpr float movePercent[UI_SwapMenuCore::kLayers] = {0.125f, 0.2f, 0.5f, 1};
/// The backdrop starts from here, so that it slides in even for the first tab.
constexpr int kBackdropStartTab = 1;

}  // namespace

void UI_SwapMenuCore::InitParts() {
    OnClick("prev_btn", [this] { StepTab(-1); });
    OnClick("next_btn", [this] { StepTab(1); });
    for (int layer = 0; layer < kLayers; ++layer) movingbg[layer] = Part<Box>("gachabg" + std::to_string(layer + 1));
    // Part keys count from one and indices from zero, so tab 0 uses "1_btn" and "1_content".
    for (int tab = 0; tab < kTabs; ++tab) {
        const std::string number = std::to_string(tab + 1);
        tabbtn[tab] = Part<CommonButton>(number + "_btn");
        a_content[tab] = Part<ObjectAnimation>(number + "_content");
        v_content[tab] = Part<VerticalLayout>(number + "_content");
    }
    tab_btn_group = Part<ButtonGroup>("tab_btn_group");
    OnClick("close_btn", [this] { Close(); });
    InitMyLocalPart();
    SwitchToOnlineOnlyMode();
}

Routine UI_SwapMenuCore::InitFn() {
    maxIndex = 0;
    currentShowingIndex.reset();
    switchCo.Stop();
    for (int layer = 0; layer < kLayers; ++layer) PlaceLayer(layer, toIndex[kBackdropStartTab] * movePercent[layer]);
    co_await GlobalMenuManager::Instance()->ShowLockMsgIE();
    for (const auto& page : a_content) {
        ExClass::On(page);
        ExClass::Clear(page->object());
    }
    co_await InitFnCore();
    // maxIndex was zeroed above, so InitFnCore must raise it. With 3, tabs 0 to 2 stay and the
    // rest lose both page and button.
    for (int tab = maxIndex; tab < kTabs; ++tab) {
        ExClass::Off(a_content[tab]);
        ExClass::Off(tabbtn[tab]);
    }
    for (const auto& layout : v_content) {
        if (layout->object().IsActive()) layout->SetEnabled(true);
    }
    // The layouts stay enabled until the end of the frame while their pages are still active; only
    // afterwards are the other pages switched off and the first page's layout disabled.
    co_await EndOfFrame();

    const int first = Wrapped(overrideInitIndexSwap);
    RequestTab(first);
    for (int tab = 0; tab < kTabs; ++tab) a_content[tab]->object().SetActive(tab == first);
    v_content[first]->SetEnabled(false);
    GlobalMenuManager::Instance()->HideLockMsg();
}

Routine UI_SwapMenuCore::InitFnCore() { co_await NextFrame(); }

Routine UI_SwapMenuCore::EndFn() {
    // A chosen first tab holds for one opening; the next starts at tab 0 unless it is set again.
    overrideInitIndexSwap = 0;
    co_await NextFrame();
}

Routine UI_SwapMenuCore::BeforeDeactive() {
    for (const auto& page : a_content) {
        ExClass::On(page);
        ExClass::ReTurnChildToPool(page->object());
    }
    co_await NextFrame();
}

void UI_SwapMenuCore::TabButton(Ref<CommonButton> btn, int index) {
    ExClass::On(btn);
    btn->pointerUpAction = [this, index] { RequestTab(index); };
}

void UI_SwapMenuCore::RequestTab(int index) {
    // A request made during a switch is dropped, not queued.
    if (!switchCo) switchCo = StartRoutine(SwitchTab(index));
}

void UI_SwapMenuCore::StepTab(int step) {
    if (currentShowingIndex && maxIndex > 0) RequestTab(*currentShowingIndex + step);
}

int UI_SwapMenuCore::Wrapped(int index) const {
    // Not a modulo: with four tabs, 4 and 6 both give 0, and any negative index gives 3. With no
    // tabs the result is 0.
    if (index >= maxIndex) return 0;
    return index < 0 ? std::max(maxIndex - 1, 0) : index;
}

Routine UI_SwapMenuCore::SwitchTab(int index) {
    index = Wrapped(index);
    // An empty currentShowingIndex differs from every index, so the first request after InitFn
    // runs the full switch.
    if (currentShowingIndex != index) {
        if (currentShowingIndex) ExClass::Off(a_content[*currentShowingIndex]);
        movCo.Stop();
        // The backdrop has its own routine and may still be sliding when the switch ends. The next
        // switch stops it, and MovingBg starts from wherever the layers stand.
        movCo = StartRoutine(MovingBg(index));
        ExClass::On(a_content[index]);
        co_await a_content[index]->On();
    }
    currentShowingIndex = index;
    ReloadMainTab();
}

void UI_SwapMenuCore::ReloadMainTab() {
    for (int tab = 0; tab < kTabs; ++tab) tabbtn[tab]->isClick_buttonGroup = a_content[tab]->object().IsActiveSelf();
    tab_btn_group->ReloadButtonGroup(nullptr);
}

Routine UI_SwapMenuCore::MovingBg(int index) {
    std::array<float, kLayers> start;
    for (int layer = 0; layer < kLayers; ++layer) start[layer] = movingbg[layer]->anchoredPosition().x;
    const auto slide = [&](float share) {
        for (int layer = 0; layer < kLayers; ++layer) {
            PlaceLayer(layer, Lerp(start[layer], toIndex[index] * movePercent[layer], share));
        }
    };
    for (float t = 0; t < bgMoveTime;) {
        t += Clock::UnscaledDelta();
        slide(bgMovingCurve.Evaluate(t / bgMoveTime));
        co_await NextFrame();
    }
    // The last step can overshoot, for example to a share of 1.33 with 0.2-second frames and a
    // bgMoveTime of 0.3, so the layers are finally set on their exact targets. A bgMoveTime of
    // zero skips the loop and lands here at once.
    slide(1);
}

void UI_SwapMenuCore::PlaceLayer(int layer, float x) {
    movingbg[layer]->SetAnchoredPosition({x, movingbg[layer]->anchoredPosition().y});
}

}  // namespace gf
