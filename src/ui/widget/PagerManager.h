#pragma once

#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "engine/object/Object.h"

namespace gf {

class InventoryDataUI;

/// Cuts a long list into pages, and runs the controls that turn them.
class PagerManager : public Component {
public:
    using Records = std::vector<std::shared_ptr<InventoryDataUI>>;
    /// NONE redraws only the controls. The others hand over a page: the first, or the current one.
    MEMBER_ENUM(SETTING, NONE, RESETDATA_PAGE, RESETDATA);

    void DoPage(SETTING setting);
    void SetControl(bool showControl);

    /// While the owner builds a page, the controls do nothing.
    bool processing = false;
    int currentPage = 0;
    int maxItemPerPage = 30;
    /// First, previous, the label, next and last.
    std::array<Ref<Object>, 5> pagerBtnObject;
    std::function<void(Records)> pageChangeAction;
    Records currentData;

    FIELDS(maxItemPerPage, pagerBtnObject)

private:
    void TurnTo(int page);
};

}  // namespace gf
