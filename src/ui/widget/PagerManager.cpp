/*
 * Works out the page range from the data, redraws the controls and hands the current page's
 * records to the owner. A tap goes through TurnTo back into DoPage, which binds the buttons anew.
 */
#include "ui/widget/PagerManager.h"

#include "engine/base/Format.h"
#include "engine/canvas/Label.h"
#include "ui/button/CommonButton.h"

namespace gf {
namespace {

enum Control { kFirst, kPrevious, kLabel, kNext, kLast };

}  // namespace

void PagerManager::DoPage(SETTING setting) {
    const int count = static_cast<int>(currentData.size());
    // At 30 a page, 60 records give 59 / 30 = 1 as the last page and 61 give 2. An empty list
    // still has page 0.
    const int lastPage = maxItemPerPage > 0 ? std::max(count - 1, 0) / maxItemPerPage : 0;
    currentPage = setting == SETTING::RESETDATA_PAGE ? 0 : Clamp(currentPage, 0, lastPage);

    SetControl(lastPage > 0);
    pagerBtnObject[kLabel]->Get<Label>()->SetText(Format("{0} / {1}", currentPage + 1, lastPage + 1));
    const std::pair<Control, int> turns[] = {{kFirst, -lastPage}, {kPrevious, -1}, {kNext, 1}, {kLast, lastPage}};
    for (const auto& [control, step] : turns) {
        // The last page is captured by value, so after currentData changes the buttons keep the
        // old range until DoPage runs.
        pagerBtnObject[control]->Get<CommonButton>()->pointerUpAction =
            WhileAlive([this, step, lastPage] { TurnTo(Clamp(currentPage + step, 0, lastPage)); });
    }

    if (setting == SETTING::NONE) return;
    // The end is cut to the list: page 2 of 61 records runs from 60 to 61.
    const int first = currentPage * maxItemPerPage, end = Clamp(first + maxItemPerPage, first, count);
    CallIfSet(pageChangeAction, Records(currentData.begin() + first, currentData.begin() + end));
}

void PagerManager::SetControl(bool showControl) {
    for (const Ref<Object>& control : pagerBtnObject) control->SetActive(showControl);
}

void PagerManager::TurnTo(int page) {
    if (processing || page == currentPage) return;
    currentPage = page;
    DoPage(SETTING::RESETDATA);
}

}  // namespace gf
