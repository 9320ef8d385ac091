/*
 * Shows today's gifts and bonus events as pooled rows, rebuilt on each opening and handed back on
 * closing. The close controls stay disabled until two seconds after the fade-in. On the way out
 * the gift menu is opened and awaited if any gift is stored, and only then are the rows returned.
 */
#include "features/login/UI_LoginBonusMenu.h"

#include <algorithm>

#include "core/ExClass.h"
#include "core/pool/ObjectPool.h"
#include "data/gift/DbHelperGift.h"
#include "data/gift/TUserGift.h"
#include "data/sheets/CsvReaderHelper.h"
#include "data/sheets/MBonusExtras.h"
#include "data/sheets/MGifts.h"
#include "engine/base/Format.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "inventory/InventoryDataConnector.h"
#include "inventory/InventoryDataUI.h"
#include "online/InternetStatus.h"
#include "rules/GiftSys.h"
#include "ui/button/CommonButton.h"
#include "ui/menu/UIManager.h"

namespace gf {
namespace {

constexpr float kUnclosableSeconds = 2;
constexpr float kStoredAlpha = 0.3f, kIdleBonusAlpha = 0.2f;
constexpr const char* kCloseButtons[] = {"close_bg", "close_btn"};

// Alpha is written for every row, including full ones, because a pooled row may still carry the
// value of its last use, such as 0.3.
Ref<ObjectPart> AddRow(PoolEnum kind, Ref<Object> list, float alpha) {
    const Ref<Object> row = ObjectPool::Instance()->GetNormal(kind);
    row->SetParent(list, Keep::LocalPlacement);
    row->Get<CanvasGroup>()->alpha = alpha;
    return ExClass::Parts(row);
}

}  // namespace

void UI_LoginBonusMenu::InitParts() {
    minAliveTime = 0;
    for (const char* key : kCloseButtons) OnClick(key, [this] { Close(); });
    SwitchToOnlineOnlyMode();
}

Routine UI_LoginBonusMenu::InitFn() {
    // Locks both controls again on each opening; AfterFadeInFn() releases them.
    SetClosable(false);
    ReturnRows();  // A gift that falls due opens the board even while it is open.
    Part<Label>("time_text")->SetText(InternetStatus::Instance()->internetTime().ToString("yyyy/MM/dd HH:mm"));

    // Gifts whose id is in this list count as received: their rows are dimmed to 0.3 and show
    // get_img.
    const std::vector<int> stored = DbHelperGift::Instance()->GetGiftIdList();
    for (const auto& gift : CsvReaderHelper::Instance()->giftList()) {
        if (gift->IsTodayDailyGift()) co_await AddGiftRow(gift, std::ranges::count(stored, gift->giftId) > 0);
    }
    for (const auto& bonus : CsvReaderHelper::Instance()->TodayAllBonusExtraList()) AddBonusRow(*bonus);
}

// The gift is taken by value, so the coroutine shares ownership of it across the wait for the
// icon.
Routine UI_LoginBonusMenu::AddGiftRow(std::shared_ptr<MGifts> gift, bool isStored) {
    const auto cell = InventoryDataConnector::DoConvertData(std::make_shared<TUserGift>(GiftSys::FromSheet(*gift)));
    // Checked before a row is taken from the pool, so a gift that cannot be converted leaves no
    // blank row.
    if (!cell) co_return;
    const Ref<ObjectPart> row =
        AddRow(PoolEnum::loginbonus_content, Part("content_group"), isStored ? kStoredAlpha : 1);
    row->Get<Image>("item_frame")->SetSprite(cell->GetFrameIcon());
    // A single piece shows no count; three pieces show "x3".
    row->Get("itemcount_group")->SetActive(gift->giftCount > 1);
    row->Get<Label>("itemcount_text")->SetText(Format("x{0}", gift->giftCount));
    row->Get("get_img")->SetActive(isStored);
    row->Get<Label>("time_text")->SetText(gift->giftFrom + " ~ " + gift->giftTo);
    co_await cell->GetIcon([image = row->Get<Image>("item_img")](SpritePtr icon) {
        // The picture may be gone by the time the icon arrives, hence the test.
        if (image) image->SetSprite(std::move(icon));
    });
}

void UI_LoginBonusMenu::AddBonusRow(const MBonusExtras& bonus) {
    // An event that does not pass the check is still listed, but at 0.2.
    const float alpha = bonus.IsPassValidate() ? 1 : kIdleBonusAlpha;
    const Ref<ObjectPart> row = AddRow(PoolEnum::statusbonus_content, Part("bonus_content_group"), alpha);
    row->Get<Label>("text")->SetText(bonus.BonusText());
    row->Get<Label>("time")->SetText(bonus.bonusFrom + " ~ " + bonus.bonusTo);
}

Routine UI_LoginBonusMenu::AfterFadeInFn() {
    co_await Seconds(kUnclosableSeconds);
    SetClosable(true);
}

// The rows stay on the board while the gift menu is awaited, and go back to the pool afterwards.
Routine UI_LoginBonusMenu::BeforeDeactive() {
    if (DbHelperGift::Instance()->AnyGift()) co_await UIManager::Instance()->OpenGiftMenu();
    ReturnRows();
    co_await NextFrame();
}

void UI_LoginBonusMenu::SetClosable(bool closable) {
    for (const char* key : kCloseButtons) Part<CommonButton>(key)->SetEnabled(closable);
}

// Runs before filling as well as on closing, so a board filled again while open does not list its
// rows twice.
void UI_LoginBonusMenu::ReturnRows() {
    for (const char* key : {"content_group", "bonus_content_group"}) ExClass::ReTurnChildToPool(Part(key));
}

}  // namespace gf
