/*
 * Lists the gifts, newest first, and takes them singly or all together. Either way the routine
 * starts under the lock screen, asks DbHelperGift for the gift, reloads the list and unlocks
 * before it shows its alert. A routine that returned without Unlock would leave the screen locked.
 */
#include "inventory/tabs/InventoryGiftManager.h"

#include <algorithm>

#include "core/ExClass.h"
#include "data/gift/DbHelperGift.h"
#include "engine/base/Format.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "inventory/icon/RecordPictures.h"
#include "ui/button/CommonButton.h"
#include "ui/hud/SubMenuManager.h"
#include "ui/overlay/GlobalMenuManager.h"

namespace gf {
namespace {

// How many gifts are taken between two pauses, so that a long list does not hold up the screen:
// with 12 gifts, TakeAllGift pauses after the 5th and the 10th.
constexpr size_t kGiftsPerFrame = 5;

}  // namespace

Routine InventoryGiftManager::SetUp() {
    SmallMenuMode();
    InitTitle(MTEXT_NUM::UI_MENU_Gifts);
    InitLabel("", ExClass::Text(MTEXT_NUM::UI_MENU_LABEL_Post));
    return CommonInit(kLettersPerPage);
}

Routine InventoryGiftManager::DoInitMiddleContent() {
    AddMiddleButton(MTEXT_NUM::UI_COMMON_Takeall, [this] { Lock([this] { StartRoutine(TakeAllGift()); }); });
    co_await NextFrame();
}

Routine InventoryGiftManager::DoInitContentItem(Records toshowData) {
    co_await BeginRows();
    // Stable, so gifts created at the same moment keep the order they came in.
    std::ranges::stable_sort(toshowData, std::greater(),
                             [](const Record& data) { return data->giftData->CreateDate(); });
    for (const Record& data : toshowData) co_await AddGiftRow(data);
    co_await EndRows();
}

Routine InventoryGiftManager::AddGiftRow(Record data) {
    // The button's action shares ownership of the gift, which therefore lives as long as the
    // action does.
    const std::shared_ptr<TUserGift> gift = data->giftData;
    const Ref<ObjectPart> row = AddRow(PoolEnum::giftContentNew);
    row->Get<Image>("img")->SetSprite(co_await LoadPicture(data));
    row->Get<Image>("frame")->sprite = data->GetFrameIcon();
    row->Get<Label>("title_text")->SetText(gift->title);
    row->Get<Label>("detail_text")->SetText(gift->detail);
    row->Get<Label>("date_text")->SetText(gift->noLimit ? "" : ToText(gift->ExpireAt(), "yyyy/MM/dd"));
    row->Get<CommonButton>("receieve_btn")->pointerUpAction =
        WhileAlive([this, gift] { Lock([this, gift] { StartRoutine(TakeGift(gift)); }); });
}

Routine InventoryGiftManager::TakeGift(std::shared_ptr<TUserGift> giftData) {
    const bool granted = DbHelperGift::Instance()->TakeGift(giftData->giftId);
    // Raised only while the list reloads after a granted gift. A refused one still reloads and
    // unlocks, but ends without an alert.
    purseWaits = granted;
    co_await ReLoad();
    purseWaits = false;
    Unlock();
    if (!granted) co_return;
    const Ref<GlobalMenuManager> overlays = GlobalMenuManager::Instance();
    co_await overlays->ShowAlertIE(
        Format(ExClass::Text(MTEXT_NUM::UI_ALERT_MSG_presentreceived), giftData->GetName(), giftData->count));
    // That has only opened it: what came shows at home once the player has read of it.
    co_await WaitWhile([overlays] { return overlays && overlays->IsAlerting(); });
    UpdateMoneyData();
}

Routine InventoryGiftManager::TakeAllGift() {
    // A copy, so that the index and the size stay right across the pauses.
    const Records gifts = currentData;
    for (size_t taken = 0; taken < gifts.size();) {
        // A share from 0 upwards, not a percentage: 4 gifts report 0, 0.25, 0.5 and 0.75. An empty
        // list skips the loop, so nothing is divided by zero.
        GlobalMenuManager::Instance()->SetLockLoadPercent(static_cast<float>(taken) / static_cast<float>(gifts.size()));
        DbHelperGift::Instance()->TakeGift(gifts[taken]->giftData->giftId);
        if (++taken % kGiftsPerFrame == 0) co_await NextFrame();
    }
    co_await ReLoad();
    SubMenuManager::Instance()->ReloadMainMenu();
    Unlock();
    co_await GlobalMenuManager::Instance()->ShowAlertIE(ExClass::Text(MTEXT_NUM::UI_ALERT_MSG_Giftsreceived));
}

}  // namespace gf
