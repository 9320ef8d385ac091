// The top of the window, the tab row and the status tab.
#include "detail/character/ItemDetailCharacterHelper.h"

#include "core/Define.h"
#include "core/ExClass.h"
#include "core/GameMainController.h"
#include "data/player/CharacterStat.h"
#include "data/player/DbHelperPlayer.h"
#include "detail/character/CharBoxManager.h"
#include "detail/character/GemOffer.h"
#include "engine/base/Format.h"
#include "engine/canvas/Label.h"
#include "features/item/UseItemManager.h"
#include "field/actor/Player.h"
#include "inventory/InventoryDataUI.h"
#include "inventory/InventoryManagerBase.h"
#include "rules/CharacterMenuHelper.h"
#include "rules/PlayingData.h"
#include "rules/boost/AdsManager.h"
#include "ui/InputMenu.h"
#include "ui/button/ButtonGroup.h"
#include "ui/button/CommonButton.h"
#include "ui/overlay/GlobalMenuManager.h"

namespace gf {
namespace {

using enum MTEXT_NUM;

constexpr float kContentHeight = 260;
// Two points for one gem; an advert pays the same number of points.
constexpr int stPointGet = 2, kGemsForPoints = 1;
constexpr const char* kStatusPoint = "Status Point";
// Each pair is the name of a button in the points row and the id of the item which that button
// spends.
constexpr std::pair<const char*, int> kCandies[] = {{"candy1", 23}, {"candy2", 24}};

/// By STATUS_POINT.
constexpr MTEXT_NUM kExplanations[] = {UI_MENU_STREXPLAIN, UI_MENU_INTEXPLAIN, UI_MENU_VITEXPLAIN,
                                       UI_MENU_AGIEXPLAIN, UI_MENU_DEXEXPLAIN, UI_MENU_LUKEXPLAIN};

/// What the larger of a stat's two buttons spends.
int BigStep(int points) {
    // With fewer than 10 points no step fits, and 50 is more than the player has, so
    // SetPlusBtnCore hides the larger button.
    constexpr int kOutOfReach = 50;
    // Runs from large to small, so the first step that fits is the largest: 130 points give 100,
    // and 7 points fall through to 50.
    for (const int step : {5000, 1000, 500, 100, 50, 10}) {
        if (points >= step) return step;
    }
    return kOutOfReach;
}

// The cast picks the text by position, so kExplanations must keep the order of STATUS_POINT,
// counted from 0.
void SetExplainStatus(CommonButton& button, STATUS_POINT stat) {
    button.NoAnim = true;
    button.SetExplainText(ExClass::Text(kExplanations[static_cast<int>(stat)]));
}

/// Equipment and cards count for the main character, the party's abilities for the pets too.
StatBonuses BonusesOf(const InventoryDataUI& record) {
    const TPlayerCharacter& row = *record.playerData->tPlayerCharacter;
    const Ref<Player> player = GameMainController::ReadyPlayer();
    // Without a ready player, in view mode or for a character that is not equipped, no bonuses are
    // added to the figures.
    if (!player || record.isViewMode() || row.isNotEquip()) return {};
    return row.isCharEquip() ? player->bonuses() : StatBonuses{.partySkillData = player->bonuses().partySkillData};
}

}  // namespace

const PlayerData& ItemDetailCharacterHelper::Shown() const { return *_invData->playerData; }

// AddStatus and DoEvolute work from this fresh read, because the copy behind Shown() may be out of
// date by the time a button is pressed.
std::shared_ptr<PlayerData> ItemDetailCharacterHelper::Current() const {
    const auto stored = DbHelperPlayer::Instance()->GetPlayerData(_invData->inventoryId);
    // The id of a deleted row may have gone to a newer one.
    return stored && stored->baseMonsterData->id == _invData->masterId ? stored : nullptr;
}

void ItemDetailCharacterHelper::MarkItemsChanged() { InventoryManagerBase::IsDataChange[INVENTORY_TYPE::ITEM] = true; }

std::string ItemDetailCharacterHelper::infoText() const { return ExClass::Text(UI_MENU_charaterdetailInfo); }

void ItemDetailCharacterHelper::CoreSetEquippingcharbox(Ref<Object> charBox, Record record,
                                                        std::optional<Rows<InventoryDataUI>> petRecords, bool clickAble,
                                                        Ref<Object> content_drop) {
    CharBoxManager& box = *ExClass::AddOrReplaceComponent<CharBoxManager>(charBox);
    box.invenToryData = std::move(record);
    box.SubInvenToryData = std::move(petRecords);
    box.clickAble = clickAble;
    box.content_drop = content_drop;
}

Routine ItemDetailCharacterHelper::InitTopContent(Ref<Object>, Record record) {
    const Ref<Object> top = Part("chartop");
    Part("commontop")->SetActive(false);
    top->SetActive(true);
    SetLabel("title_text", "");
    // The template is cloned only into an empty top. Otherwise the copy already there is filled
    // again, so boxes do not pile up.
    if (top->ChildCount() == 0) InputMenu::Instance()->GetMenuObject(InputMenu::PARTS::equippingcharboxNew)->Clone(top);
    CoreSetEquippingcharbox(top->Child(0), record, std::nullopt, /*clickAble=*/false);
    co_await NextFrame();
}

void ItemDetailCharacterHelper::InitMainContent(Ref<Object>, Record) {
    SetContentHeight(kContentHeight);
    InitCharUIStatus();
}

void ItemDetailCharacterHelper::AddTab(Ref<Object> group, const std::string& label, Action action, bool selected) {
    CommonMenuHelper::InitCommonBtn(group, label, Keeping(std::move(action)), std::nullopt, true, "none", selected);
}

void ItemDetailCharacterHelper::InitDetailTopBtn(Ref<Object>, Record) {
    const Ref<Object> tabs = ClearTabs();
    // The skill tabs put their own buttons at the bottom, so coming back to the status has to
    // build the usual ones again.
    const auto showStatus = [this] {
        InitCharUIStatus();
        InitBottomBtn();
    };
    AddTab(tabs, ExClass::Text(UI_MENU_Status), showStatus, /*selected=*/true);
    AddSkillTabs(tabs);
    AddExtraTabs(tabs);
    tabs->Add<ButtonGroup>();
}

void ItemDetailCharacterHelper::InitCharUIStatus() {
    const bool readOnly = _invData->isViewMode();
    const int points = Shown().tPlayerCharacter->statusPoint;
    // It lays the rows out in its first step, and then waits for the scroll view.
    Start(ShowStatusRows(
        CharacterMenuHelper::GetCharcterDetailWithEquipmentAndSkill(Shown(), BonusesOf(*_invData), points, readOnly),
        !readOnly && points > 0));
    // In view mode the rows are only shown: no button is set up here, neither for spending points
    // nor for getting more.
    if (readOnly) return;
    // Each pair must match a row made above, because SetPlusBtnCore finds the row by both names,
    // in this order.
    SetPlusBtnCore(STATUS_POINT::STR, STATUS_POINT::INT);
    SetPlusBtnCore(STATUS_POINT::VIT, STATUS_POINT::DEX);
    SetPlusBtnCore(STATUS_POINT::AGI, STATUS_POINT::LUK);
    InitBuyStatusPointBtn();
}

Routine ItemDetailCharacterHelper::ShowStatusRows(RowLines rows, bool pointsToSpend) {
    // Has to come before the first co_await: InitCharUIStatus looks the rows up as soon as Start
    // returns, and they must exist by then. The content is cleared first, so rows from another tab
    // do not stay.
    CommonMenuHelper::InitContent(ExClass::Clear(Part("main_viewport_content")), rows);
    // The rows that spend them come last, below the fold: a player who has just been told to spend them finds them.
    co_await CommonMenuHelper::InitScroll(Part("content_group"), /*fromBottom=*/pointsToSpend);
}

void ItemDetailCharacterHelper::SetPlusBtnCore(STATUS_POINT l, STATUS_POINT r) {
    TPlayerCharacter& character = *Shown().tPlayerCharacter;
    const int extraSet = BigStep(character.statusPoint);
    ObjectPart& row = *ExClass::Parts(Part("main_viewport_content")->Find(Format("detailContent3_{0}_{1}", l, r)));
    for (const auto& [side, stat] : {std::pair("l", l), std::pair("r", r)}) {
        SetExplainStatus(*row.Get<CommonButton>(Format("{0}_bg", side)), stat);
        row.Get<Label>(Format("{0}_plus50text", side))->SetText(Format("+{0}", extraSet));
        // The part keeps the name plus50 whatever the step is. With 130 points the pair is +1 and
        // +100, and the points cover both; with 7 points only +1 is left, and with none neither.
        for (const auto& [key, num] : {std::pair("{0}_plus", 1), std::pair("{0}_plus50", extraSet)}) {
            CommonButton& button = *row.Get<CommonButton>(Format(key, side));
            // The points must cover the whole step, and a stat that has reached MAX_HPSP loses
            // both its buttons.
            button.object().SetActive(character.statusPoint >= num && StatOf(character, stat) < Define::MAX_HPSP);
            button.pointerUpAction = Keeping([this, stat, num] { Start(AddStatus(stat, num)); });
        }
    }
}

Routine ItemDetailCharacterHelper::AddStatus(STATUS_POINT statusPoint, int num) {
    // Experience may have landed on the row since the window was filled.
    const auto stored = Current();
    if (!stored || !DbHelperPlayer::Instance()->AddTPlayerStatusData(stored->tPlayerCharacter, num, statusPoint)) {
        co_return;
    }
    // Brings the player on the field up to date, and is skipped while none is ready.
    if (GameMainController::ReadyPlayer()) PlayingData::Instance()->UpdatePlayingMainStatus();
    co_await ReloadAfterStatusChage();
}

void ItemDetailCharacterHelper::InitBuyStatusPointBtn() {
    ObjectPart& row = *ExClass::Parts(Part("main_viewport_content")->Find("detailContent8_status"));
    // A hidden button gets no action here, so the candy lambda can count on a stack that was
    // found.
    const auto offer = [&](const char* key, bool shown, Action action) {
        row.Get(key)->SetActive(shown);
        if (shown) row.Get<CommonButton>(key)->pointerUpAction = Keeping(std::move(action));
    };
    bool hasCandy = false;
    for (const auto& [key, itemId] : kCandies) {
        const auto stack = DbHelperPlayer::Instance()->LeftItem(itemId);
        hasCandy = hasCandy || stack;
        offer(key, stack != nullptr, [this, stack] { UseCandy(stack->tPlayerData->id); });
    }
    // Gems and adverts are offered only to a player without a candy. The advert must also be ready
    // when the row is built; a later reload asks again.
    offer("plus", !hasCandy, [this] { OfferPointsForGems(); });
    offer("plusad", !hasCandy && AdsManager::Instance()->IsAdsReady(), [this] { OfferPointsForAdvert(); });
}

void ItemDetailCharacterHelper::UseCandy(int stackId) {
    const Action reload = Keeping([this] {
        MarkItemsChanged();
        Start(ReloadAfterStatusChage());
    });
    // The callback ignores its bool, so the window is reloaded whatever came of the use.
    UseItemManager::Instance()->UseItem(stackId, [reload](bool) { reload(); }, 1, _invData->inventoryId);
}

void ItemDetailCharacterHelper::OfferPointsForGems() {
    const GemOffer offer = {.gems = kGemsForPoints, .count = stPointGet, .goods = kStatusPoint};
    if (!offer.CheckBalance()) return;
    // The grant reports whether the points were stored, which Ask needs to keep gems and points
    // together. It holds the id and not the window, so only the reload depends on the window.
    offer.Ask(
        [id = _invData->inventoryId] { return DbHelperPlayer::Instance()->AddStatusPointByTplayerID(id, stPointGet); },
        Keeping([this] { Start(ReloadAfterStatusChage()); }));
}

void ItemDetailCharacterHelper::OfferPointsForAdvert() {
    // Nothing is granted on yes: the reward is handed to ShowAds to run. The reload follows
    // whatever the write returned, and so shows what is stored.
    const Action reward = Keeping([this] {
        DbHelperPlayer::Instance()->AddStatusPointByTplayerID(_invData->inventoryId, stPointGet);
        Start(ReloadAfterStatusChage());
    });
    GlobalMenuManager::Instance()->ShowAlert(
        Format(ExClass::Text(UI_ALERT_MSG_AlertAdsConfirm), stPointGet, kStatusPoint), "", nullptr,
        [reward] { AdsManager::Instance()->ShowAds(reward); }, [] {});
}

Routine ItemDetailCharacterHelper::ReloadAfterStatusChage() {
    ReloadAllData(false);
    co_await ReloadWindow(_invData);
}

}  // namespace gf
