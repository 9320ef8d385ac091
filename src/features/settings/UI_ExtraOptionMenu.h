#pragma once

#include "ui/menu/UI_ManagerCore.h"

namespace gf {

class ProductBase;

/// The boosters: switches for the permanent boosts, and adverts that start the timed ones.
class UI_ExtraOptionMenu : public UI_ManagerCore {
protected:
    void InitParts() override;
    Routine InitFn() override;

private:
    void ReInit();
    void OfferAdvert(ProductBase& boost);
};

}  // namespace gf
