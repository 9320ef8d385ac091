#pragma once

#include "detail/helper/ItemDetailHelperBase.h"

namespace gf {

/// Turns the window into a reading pane.
class ItemDetailNewsHelper : public ItemDetailHelperBase {
public:
    using ItemDetailHelperBase::ItemDetailHelperBase;

protected:
    Routine InitTopContent(Ref<Object> detailObj, Record record) override;
    void InitMainContent(Ref<Object> detailObj, Record record) override;
};

}  // namespace gf
