#include "data/gift/TUserGift.h"

#include "core/Define.h"
#include "data/master/DbHelperMaster.h"
#include "data/master/MCard.h"
#include "data/master/MEquipment.h"
#include "data/master/MItem.h"
#include "engine/base/Strings.h"

namespace gf {

TUserGift TUserGift::Of(GIFT_TYPE type, int value) {
    TUserGift gift;
    gift.giftType = static_cast<int>(type);
    gift.targetId = gift.IsAmount() ? 0 : value;
    gift.count = gift.IsAmount() ? value : 1;
    return gift;
}

bool TUserGift::IsAmount() const {
    return GiftType() == GIFT_TYPE::COIN || GiftType() == GIFT_TYPE::GEM || GiftType() == GIFT_TYPE::EXP;
}

bool TUserGift::IsValid() const { return count > 0 && (IsAmount() || Target()); }

std::string TUserGift::GetName() const {
    switch (GiftType()) {
        case GIFT_TYPE::COIN: return "Coin";
        case GIFT_TYPE::GEM: return "Gem";
        case GIFT_TYPE::EXP: return "Exp";
        default: return Target() ? Target()->name() : "";
    }
}

SpritePtr TUserGift::IconSprite() const {
    // TODO(SpriteStore): the UI sprite "coin", "gem" or "exp"; the item, equipment or card sprite of targetId.
    return {};
}

SpritePtr TUserGift::FrameSprite() const {
    // TODO(SpriteStore): the UI sprite "iconframe" at the rank of the equipment or card; 0 for anything else.
    return {};
}

DateTime TUserGift::CreateDate() const {
    if (!created_) {
        created_ = DateTime::ParseExact(ReplaceAll(createDate, "/", "-"), Define::dateFormat).value_or(DateTime::Now());
    }
    return *created_;
}

std::shared_ptr<const ModelBase> TUserGift::Target() const {
    const DbHelperMaster& master = *DbHelperMaster::Instance();
    switch (GiftType()) {
        case GIFT_TYPE::ITEM: return master.GetMItemByItemId(targetId);
        case GIFT_TYPE::EQUIPMENT: return master.GetMEquipmentByEquipmentId(targetId);
        case GIFT_TYPE::CARD: return master.GetMCardById(targetId);
        default: return nullptr;
    }
}

}  // namespace gf
