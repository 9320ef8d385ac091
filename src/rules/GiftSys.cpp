#include "rules/GiftSys.h"

#include <algorithm>

#include "core/Define.h"
#include "data/gift/DbHelperGift.h"
#include "data/save/PlayingDataSaveManager.h"
#include "data/sheets/Schedule.h"

namespace gf {
namespace {

int TakeNextGiftId() {
    const std::vector<int> stored = DbHelperGift::Instance()->GetGiftIdList();
    const Ref<PlayingDataSaveManager> saves = PlayingDataSaveManager::Instance();
    int& id = saves->pData.currentGiftLevelId;
    do {
        id = id >= Define::maxNormalGiftId - 1 ? Define::minNormalGiftId : id + 1;
    } while (std::ranges::find(stored, id) != stored.end());
    saves->Save();
    return id;
}

}  // namespace

bool GiftSys::AddGift(const std::string& title, const std::string& detail, GIFT_TYPE giftType, int val,
                      const std::string& extraValidate) {
    TUserGift gift = TUserGift::Of(giftType, val);
    gift.giftId = TakeNextGiftId();
    gift.title = title;
    gift.detail = detail;
    gift.extraValidate = extraValidate;
    gift.noLimit = true;
    gift.createDate = Schedule::Now().ToString(Define::dateFormat);
    return DbHelperGift::Instance()->AddTUserGift(gift);
}

}  // namespace gf
