/*
 * Interprets one gift row by its type: coins, gems and experience carry their size in count, while
 * items, equipment and cards point through targetId at a master row. Validity, name and frame go
 * through Target, which looks that row up in DbHelperMaster at each call. Only the parsed creation
 * date is kept in the object.
 */
#include "data/gift/TUserGift.h"

#include "core/Define.h"
#include "data/master/DbHelperMaster.h"
#include "data/master/MCard.h"
#include "data/master/MEquipment.h"
#include "data/master/MItem.h"
#include "engine/base/Strings.h"
#include "presentation/sprite/SpriteStore.h"

namespace gf {

TUserGift TUserGift::Of(GIFT_TYPE type, int value) {
    TUserGift gift;
    // IsAmount reads giftType, so the type is set before the other two. Of(COIN, 500) gives
    // targetId 0 and count 500; Of(CARD, 12) gives targetId 12 and count 1.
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
    SpriteStore& sprites = *SpriteStore::Instance();
    switch (GiftType()) {
        case GIFT_TYPE::COIN: return sprites.GetUiSprite("coin");
        case GIFT_TYPE::GEM: return sprites.GetUiSprite("gem");
        case GIFT_TYPE::EXP: return sprites.GetUiSprite("exp");
        case GIFT_TYPE::ITEM: return sprites.GetItemSprite(targetId);
        case GIFT_TYPE::EQUIPMENT: return sprites.GetEquipmentSprite(targetId);
        case GIFT_TYPE::CARD: return sprites.GetCardSprite(targetId);
    }
    return nullptr;
}

SpritePtr TUserGift::FrameSprite() const {
    const auto target = Target();
    int rank = 0;
    // A dynamic_cast of a null pointer gives null, so amounts and unknown ids keep rank 0.
    if (const auto* equipment = dynamic_cast<const MEquipment*>(target.get())) rank = equipment->rank;
    if (const auto* card = dynamic_cast<const MCard*>(target.get())) rank = card->rank;
    return SpriteStore::Instance()->GetUiSprite("iconframe", rank);
}

DateTime TUserGift::CreateDate() const {
    // The first result is kept, the fallback too, so a gift with an unreadable date does not grow
    // younger at each call. Later changes to createDate are not seen.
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
