#pragma once

#include <memory>
#include <optional>
#include <string>

#include "core/GlobalEnum.h"
#include "core/SplitValue.h"
#include "engine/assets/Sprite.h"
#include "engine/base/DateTime.h"

namespace gf {

struct ModelBase;

/// A reward in the gift box. Menus also make ones that are never stored, only to show a reward.
struct TUserGift {
    static constexpr std::string_view kName = "TUserGift";

    int giftId = 0;
    std::string title, detail;
    int_ giftType;
    /// The item, equipment or card; 0 for coins, gems and experience.
    int_ targetId;
    int_ count;
    std::string createDate, recievedDate;
    bool isRecieved = false;
    /// It never expires.
    bool noLimit = false;
    /// The key of a reward that is given only once, or empty.
    std::string extraValidate;
    FIELDS(giftId, title, detail, giftType, targetId, count, createDate, recievedDate, isRecieved, noLimit,
           extraValidate)

    /// That many coins, gems or points of experience, or one piece with that id.
    static TUserGift Of(GIFT_TYPE type, int value);

    GIFT_TYPE GiftType() const { return static_cast<GIFT_TYPE>(giftType.value()); }
    /// Coins, gems or experience.
    bool IsAmount() const;
    /// It would give something: an amount above 0, or a thing that exists.
    bool IsValid() const;
    /// Empty for a thing that does not exist.
    std::string GetName() const;
    SpritePtr IconSprite() const;
    /// The frame of its rank.
    SpritePtr FrameSprite() const;

    /// The device's time at the first call when `createDate` is no date.
    DateTime CreateDate() const;
    /// What the gift box shows; the box itself counts ninety days.
    DateTime ExpireAt() const { return CreateDate().AddMonths(3); }

private:
    std::shared_ptr<const ModelBase> Target() const;

    mutable std::optional<DateTime> created_;
};

}  // namespace gf
