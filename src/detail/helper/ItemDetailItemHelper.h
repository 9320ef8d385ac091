/*
 * Fits the shared detail window to an owned stack, by overriding how its two parts are filled and
 * how use and trash run.
 */
#pragma once

#include "detail/helper/ItemDetailHelperBase.h"

namespace gf {

/// An owned stack.
class ItemDetailItemHelper : public ItemDetailHelperBase {
public:
    using ItemDetailHelperBase::ItemDetailHelperBase;

protected:
    Routine InitTopContent(Ref<Object> detailObj, Record record) override;
    void InitMainContent(Ref<Object> detailObj, Record record) override;
    Routine DoUseItem(Record record) override;
    Routine DoTrash(Record record) override;
};

}  // namespace gf
