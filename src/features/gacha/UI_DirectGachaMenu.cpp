/*
 * Builds one page per gacha of the sheet and sells draws from it. InitFnCore goes through the list
 * in order, and BuildPage fills each page, binds its buttons and shows the first featured item. A
 * tap on an item runs SwitchMainItem, which swaps the large picture and its description. A tap on
 * a draw button goes through OfferDraw, which asks first and then either draws or offers the
 * store. The pages share one detail panel, and their gem labels are gathered in textList so that
 * they can be updated together.
 */
#include "features/gacha/UI_DirectGachaMenu.h"

#include "core/DefineUI.h"
#include "core/ExClass.h"
#include "core/pool/ObjectPool.h"
#include "data/master/RankTable.h"
#include "data/player/SkillData.h"
#include "data/sheets/CsvReaderHelper.h"
#include "data/sheets/MPickupGachas.h"
#include "engine/base/Format.h"
#include "engine/base/Strings.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "features/gacha/GachaDisplay.h"
#include "features/item/UseItemManager.h"
#include "inventory/InventoryDataConnector.h"
#include "inventory/InventoryDataUI.h"
#include "presentation/animation/ObjectAnimation.h"
#include "presentation/animation/SpriteSheetGroupPlayer.h"
#include "presentation/sprite/SpriteStore.h"
#include "rules/StoreHelper.h"
#include "ui/button/CommonButton.h"
#include "ui/menu/UIManager.h"
#include "ui/overlay/GlobalMenuManager.h"

namespace gf {
namespace {

using enum MTEXT_NUM;
using ExClass::Text;

// RatesText leaves out the rates of ranks below this one.
constexpr int kLowestListedRank = 4;

// Widened before the multiplication, so that a high price times the draws is worked out in 64
// bits.
int64_t PriceOf(const MPickupGachas& gacha, int draws) { return int64_t{gacha.price} * draws; }

/// A gacha without a last day is offered for good: its end would read as today's date, which is no end at all.
std::string UntilText(const MPickupGachas& gacha) {
    return gacha.gachaTo.empty() ? "" : Format(Text(UI_MENU_gachauntil), gacha.to().ToString("yyyy/MM/dd"));
}

std::string RatesText(const MPickupGachas& gacha) {
    std::string text = Format("PickUp「<color=red>{0}%</color>」\n", gacha.pickupRate);
    const std::map<int, int> rates = GachaDisplay::Rates(gacha);
    for (int rank = kTopRank; rank >= kLowestListedRank; --rank) {
        // A rank may be absent from the table, and at() below would throw for it.
        if (!rates.contains(rank)) continue;
        text += Format("<color=#FFFF00>{0}</color>「{1}%」\n", DefineUI::Star(rank), rates.at(rank));
        if (rank == kLowestListedRank) text += "\n";
    }
    // The featured ids are separated by bars. From "12|x|15" only 12 and 15 are looked up, and an
    // id that names nothing is left out as well.
    for (const std::string& piece : Split(gacha.pickupData, '|')) {
        const std::optional<int> id = ParseInt(piece);
        const auto prize = id ? GachaDisplay::FindPrize(gacha.GachaType(), *id) : std::nullopt;
        if (prize) text += Format("「<color=#FFFF00>{0}★</color>」 {1}\n", prize->rank, prize->name);
    }
    return text;
}

INVENTORY_TYPE LibraryOf(GACHA_TYPE kind) {
    if (kind == GACHA_TYPE::EQUIPMENT) return INVENTORY_TYPE::LIBEQ;
    return kind == GACHA_TYPE::CARD ? INVENTORY_TYPE::LIBCARD : INVENTORY_TYPE::LIBCHAR;
}

std::string SkillsText(const SkillData& card) {
    return Format("Active\n  {0}\n\nPassive\n  {1}", card.activeSkill ? card.activeSkill->name() : "-",
                  card.passiveSkill ? card.passiveSkill->name() : "-");
}

// Without a record for the id, both texts become empty and the element icon is hidden, so nothing
// of the item shown before remains.
void Describe(ObjectPart& page, GACHA_TYPE kind, int id) {
    std::string name, detail;
    SpritePtr element;
    if (const auto record = InventoryDataConnector::DoConvertData(kind, id)) {
        record->inventoryType = LibraryOf(kind);
        name = record->GetName();
        // FindPrize gives no abilities text for a card, so the card's active and passive skills
        // are listed instead.
        detail =
            kind == GACHA_TYPE::CARD ? SkillsText(*record->cardData) : GachaDisplay::FindPrize(kind, id)->abilities;
        element = record->GetElementIcon();
    }
    page.Get<Label>("item_name_text")->SetText(name);
    page.Get<Label>("item_detail_text")->SetText(detail);
    GachaDisplay::ShowPicture(page.Get("element_icon_img"), element);
}

}  // namespace

void UI_DirectGachaMenu::InitMyLocalPart() {
    detailRoot = Part<SpriteSheetGroupPlayer>("detail_group");
    detailText = Part<Label>("detail_text");
    OnClick("detail_group", [this] { StartRoutine(HideDetail()); });
}

Routine UI_DirectGachaMenu::InitFnCore() {
    // Holds one gem label per page, so it starts empty before the pages are built.
    textList.clear();
    for (const auto& gacha : CsvReaderHelper::Instance()->gachaList()) {
        // BuildPage puts the page into the slot at maxIndex, and the tab button takes the same
        // index, so it may be raised only after both.
        co_await BuildPage(gacha);
        TabButton(tabbtn[maxIndex], maxIndex);
        ++maxIndex;
    }
    // Called after the loop, when the labels of all pages are in textList.
    UpdateCurrentGem();
}

Routine UI_DirectGachaMenu::BuildPage(std::shared_ptr<MPickupGachas> gacha) {
    const Ref<ObjectPart> page = ObjectPool::Instance()->GetNormal<ObjectPart>(PoolEnum::gacha_content);
    GachaDisplay::ShowBanner(*page, *gacha);
    page->object().SetParent(a_content[maxIndex]->object(), Keep::LocalPlacement);

    // The order decides the slot: showId1 goes to "item0" and showId4 to "item3".
    const int showIds[] = {gacha->showId1, gacha->showId2, gacha->showId3, gacha->showId4};
    for (int slot = 0; slot < std::ssize(showIds); ++slot) {
        co_await SetItemButton(page, showIds[slot], gacha->GachaType(), Format("item{0}", slot));
    }

    // The large draw shows two prices, one for all 13 draws and one for the 10 that are paid. At a
    // price of 100 these are 1300 and 1000, and OfferDraw charges the second.
    const std::pair<const char*, std::string> labels[] = {
        {"date_text", UntilText(*gacha)},
        {"detail_btn_text", Text(UI_MENU_Detail)},
        {"gacha_btn_text", ToText(gacha->price)},
        {"gacha_btn_count_text", "1" + Text(UI_COMMON_1time)},
        {"gacha10_btn_text1", ToText(PriceOf(*gacha, baseCount + freeCount))},
        {"gacha10_btn_text2", ToText(PriceOf(*gacha, baseCount))},
        {"gacha10_btn_count_text1", ToText(baseCount)},
        {"gacha10_btn_count_text2", ToText(baseCount + freeCount) + "\n" + Text(UI_COMMON_multitime)},
        {"gacha10_btn_extra_text", Text(UI_COMMON_10gachaextra)},
    };
    for (const auto& [key, text] : labels) page->Get<Label>(key)->SetText(text);
    textList.push_back(page->Get<Label>("current_gem_text"));

    // The handler shares ownership of the gacha, so the record lives as long as the button can be
    // tapped. The rates are put together at the tap, not while the page is built.
    page->Get<CommonButton>("detail_btn")->pointerUpAction = [this, gacha] {
        StartRoutine(ShowDetail(RatesText(*gacha)));
    };
    BindDraws(*page, gacha);
    // The page opens with the first featured item as its main one, as if that had been tapped.
    co_await SwitchMainItem(gacha->GachaType(), gacha->showId1, page);
}

void UI_DirectGachaMenu::BindDraws(ObjectPart& page, std::shared_ptr<MPickupGachas> gacha) {
    page.Get<CommonButton>("gacha_btn")->pointerUpAction = [this, gacha] { OfferDraw(gacha, gacha->name_(), 1, 0, 0); };
    page.Get<CommonButton>("gacha10_btn")->pointerUpAction = [this, gacha] {
        const std::string what = Format(Text(UI_ALERT_MSG_10gachaalert), baseCount, freeCount, gacha->name_());
        // Only baseCount enters the price; the free draws and the one forced draw are passed on to
        // DirectGacha. The single draw above has neither.
        OfferDraw(gacha, what, baseCount, freeCount, 1);
    };
}

void UI_DirectGachaMenu::OfferDraw(std::shared_ptr<MPickupGachas> gacha, const std::string& what, int count, int free,
                                   int forced) {
    const int64_t price = PriceOf(*gacha, count);
    // The balance is compared when the player agrees, not when the alert opens, so gems gained or
    // spent in between count. The values are captured by copy because the alert outlasts this
    // call.
    const auto draw = WhileAlive([=, this] {
        if (StoreHelper::Instance()->GetCurrentGem() < price) return OfferGems();
        UseItemManager::Instance()->DirectGacha(*gacha, count, free, forced);
    });
    GlobalMenuManager::Instance()->ShowAlert(Format(Text(UI_ALERT_MSG_GACHAALERT), price, Text(UI_Gem), what), "",
                                             nullptr, draw, [] {});
}

void UI_DirectGachaMenu::OfferGems() {
    const auto openStore = [] { UIManager::Instance()->OpenStoreMenu_(); };
    // The store is handed to CloseWhenAble instead of being opened here, which ties it to the
    // closing of this menu.
    GlobalMenuManager::Instance()->ShowNotEnoughAlert(UI_Gem,
                                                      WhileAlive([this, openStore] { CloseWhenAble(openStore); }));
}

void UI_DirectGachaMenu::UpdateCurrentGem() {
    for (const auto& label : textList) {
        // A label may have gone with its page, and is then skipped.
        if (label) label->SetText(ToText(StoreHelper::Instance()->GetCurrentGem()));
    }
}

Routine UI_DirectGachaMenu::SetItemButton(Ref<ObjectPart> page, int showId, GACHA_TYPE kind, std::string key) {
    const auto prize = GachaDisplay::FindPrize(kind, showId);
    const Ref<ObjectPart> button = page->Get<ObjectPart>(key);
    // A slot whose id names nothing is hidden, and the rest of its setup is skipped.
    button->object().SetActive(prize.has_value());
    if (!prize) co_return;

    page->Get<CommonButton>(key)->pointerUpAction = [=, this] {
        // One handle serves the item buttons of all pages. The switch that an earlier tap began is
        // stopped, or its late picture could overwrite the newer choice.
        mainItemSwitch_.Stop();
        mainItemSwitch_ = StartRoutine(SwitchMainItem(kind, showId, page));
    };
    GachaDisplay::ShowPicture(button->Get("item_img"), prize->picture);
    button->Get<Image>("frame_img")->SetSprite(SpriteStore::Instance()->GetUiSprite("iconframe", prize->rank));
    // Only a character needs the monster's icon here. For the other kinds null is passed, which
    // hides the icon even though a card has a monster.
    co_await GachaDisplay::ShowMonster(button->Get("mon_img"), kind == GACHA_TYPE::EGG ? prize->monster : nullptr);
}

Routine UI_DirectGachaMenu::SwitchMainItem(GACHA_TYPE kind, int id, Ref<ObjectPart> page) {
    const auto animation = page->object().Get<SpriteSheetGroupPlayer>();
    // The contents are replaced between the Off and the On animation, and each step is awaited to
    // keep that order.
    co_await animation->Off();
    co_await GachaDisplay::ShowPrize(page, kind, id);
    // The page can be destroyed while the picture loads, so it is tested before it is used again.
    if (!page) co_return;
    Describe(*page, kind, id);
    co_await animation->On();
}

Routine UI_DirectGachaMenu::ShowDetail(std::string text) {
    // The panel is switched on before its animation plays. HideDetail goes the other way round and
    // lets the animation finish before switching it off.
    ExClass::On(detailRoot);
    detailText->SetText(text);
    co_await detailRoot->On();
}

Routine UI_DirectGachaMenu::HideDetail() {
    co_await detailRoot->Off();
    ExClass::Off(detailRoot);
}

}  // namespace gf
