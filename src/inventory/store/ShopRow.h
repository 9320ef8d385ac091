#pragma once

#include <functional>
#include <string>

#include "engine/assets/Sprite.h"

namespace gf {

class ObjectPart;

/// What one row of a shop or a store shows.
struct ShopRow {
    enum class Currency { None, Coin, Gem };

    void Fill(ObjectPart& row) const;

    SpritePtr icon, frame;
    std::string name, detail, price;
    Currency currency = Currency::None;
    std::function<void()> onTap;
};

}  // namespace gf
