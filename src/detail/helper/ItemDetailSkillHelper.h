#pragma once

#include "detail/helper/ItemDetailCardHelper.h"

namespace gf {

/// An equipped card, shown as its active skill.
class ItemDetailSkillHelper : public ItemDetailCardHelper {
public:
    using ItemDetailCardHelper::ItemDetailCardHelper;

protected:
    Routine InitTopContent(Ref<Object> detailObj, Record record) override;
    void InitDetailTopBtn(Ref<Object> detailObj, Record record) override;
    Routine DoUpgrade(Record record) override;

private:
    static Routine OpenCard(int id);
};

}  // namespace gf
