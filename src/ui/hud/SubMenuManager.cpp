// The hub's start, its buttons and its loop.
#include "ui/hud/SubMenuManager.h"

#include "core/ExClass.h"
#include "core/startup/ChangeSceneManager.h"
#include "data/master/DbHelperMaster.h"
#include "data/master/MStage.h"
#include "data/save/PlayingDataSaveManager.h"
#include "engine/base/Format.h"
#include "engine/object/Clock.h"
#include "features/boss/UI_BossMenu.h"
#include "field/map/WarpPoint.h"
#include "inventory/drag/DragObject.h"
#include "online/InternetStatus.h"
#include "online/avatar/OtherPlayerDataController.h"
#include "online/web/WebApiManager.h"
#include "rules/GiftSys.h"
#include "rules/boost/AdsManager.h"
#include "rules/boost/Products.h"
#include "ui/button/CommonButton.h"
#include "ui/hud/UI_ChoiceMenu.h"
#include "ui/hud/UI_ComboMenu.h"
#include "ui/hud/UI_PushMenu.h"
#include "ui/hud/UI_QuickDetailMenu.h"
#include "ui/hud/UI_StageNameMenu.h"
#include "ui/hud/UI_StatusMenu.h"
#include "ui/hud/UI_TalkMenu.h"
#include "ui/hud/hotkey/UI_SkillBarMenu.h"
#include "ui/overlay/GlobalMenuManager.h"

namespace gf {
namespace {

constexpr float kLoopSeconds = 5;
constexpr auto kBackTo = static_cast<MTEXT_NUM>(3409);

PlayingDataSave& Saved() { return PlayingDataSaveManager::Instance()->pData; }

/// The scene comes back on the last map that was no battle's: a floor's is the arena's lobby, and a boss's wherever the
/// battle was joined. Only a town is called one.
std::string LeavingQuestion() {
    const MAPENUM back = Saved().lastMap();
    if (ExClass::IsInTown(back)) return ExClass::Text(MTEXT_NUM::UI_MENU_Backtotown) + "?";
    // A map without a stage record leaves the name empty.
    const auto stage = MStage::Get(back);
    return Format(ExClass::Text(kBackTo), stage ? DbHelperMaster::Instance()->GetText(stage->stageNameId) : "");
}

// Nothing changes while the question is open: the boss data is cleared and the scene loaded only
// inside `leave`, which is handed to the alert.
void AskToLeaveBattle() {
    const auto leave = [] {
        WebApiManager::Instance()->ClearBossData();
        ChangeSceneManager::Instance()->LoadScene(SCENE::GameScene);
    };
    GlobalMenuManager::Instance()->ShowAlert(LeavingQuestion(), "", nullptr, leave, [] {});
}

}  // namespace

// The strings are the names of objects in the layout, so renaming an object there means changing
// it here as well.
void SubMenuManager::OnCreate() {
    Find(talkmenu, "talk_menu");
    Find(choiceMenu, "choice_menu");
    Find(comboMenu, "combo_menu");
    Find(statusMenu, "status_menu");
    Find(skillMenu, "skill_menu");
    Find(stage_name_menu, "stage_name_menu");
    Find(push_menu, "push_menu");
    Find(quick_detail_menu, "quick_detail_menu");
    FindOtherMenus();
    Find(statusBtn, "status_menu_btn");
    Find(skillBtn, "skill_menu_btn");
    Find(autoBtn, "auto_btn");
    Find(ShareBtn, "share_btn");
    Find(extraPush, "extra_push");
    Find(extra_menu_btn, "extra_menu_btn");
    Find(logBtn, "online_chat_btn");
    Find(quest_view_btn, "quest_view_btn");
    Find(homeBtn, "homeBtn");
    Find(closeBtn, "closeBtn");
    Find(dragObj, "dragObj");
    ScreenShotLayOut = object().Get<ObjectPart>()->Get("screen_shot");

    for (const auto& button : {closeBtn, extraPush, ShareBtn}) ExClass::Off(button);
    // Set last, once the lookups above are done.
    IsReady = true;
}

// The mode is chosen before Onload, because battle mode switches the auto attack off and Onload
// then copies that state to its button.
void SubMenuManager::OnStart() {
    statusBtn->pointerUpAction = [this] { ToggelStatus(); };
    skillBtn->pointerUpAction = [this] { ToggelSkill(); };
    // NextMap may be empty, so it is tested before it is read.
    if (UI_BossMenu::IsBattlingBoss || (WarpPoint::NextMap && ExClass::IsArena(*WarpPoint::NextMap))) {
        InitBattleMode();
    } else {
        InitNormalMode();
    }
    logBtn->pointerUpAction = [this] { ToggelOnLineChat(); };
    quest_view_btn->pointerUpAction = [this] { ShowQuestView(); };
    Onload();
}

void SubMenuManager::InitBattleMode() {
    ProductAutoAtk::Instance()->isActive = false;
    ProductAutoItem::Instance()->isActive = false;
    for (const auto& button : {autoBtn, homeBtn, extra_menu_btn, quest_view_btn}) ExClass::Off(button);
    ExClass::On(closeBtn);
    // Set as the down action, so it answers a long press, or the press itself if the button has
    // NoAnim, and not a click.
    closeBtn->pointerDownAction = AskToLeaveBattle;
}

// The actions of these buttons are set here and not in OnStart, since battle mode hides them.
void SubMenuManager::InitNormalMode() {
    ExClass::Off(closeBtn);
    for (const auto& button : {autoBtn, homeBtn, extra_menu_btn, quest_view_btn}) ExClass::On(button);
    homeBtn->pointerUpAction = [this] { ShowMainMenu(); };
    extra_menu_btn->pointerUpAction = [this] { ShowExtraOption(); };
    autoBtn->pointerUpAction = [this] { PressAutoAtk(); };
}

// Leaves homeBtn and closeBtn as they are.
void SubMenuManager::InitTrainingMode() {
    for (const auto& button : {statusBtn, logBtn, quest_view_btn, ShareBtn, skillBtn, autoBtn, extra_menu_btn}) {
        ExClass::Off(button);
    }
    ExClass::Off(push_menu);
}

// Brings the panels and button looks back from the saved flags. It can run again: the old loop is
// stopped first, or two would run side by side, and the status and skill panels are not opened
// twice.
void SubMenuManager::Onload() {
    UpDateCo.Stop();
    UpDateCo = StartRoutine(UpdateEvery(kLoopSeconds));

    if (Saved().UI_Status_ON && !IsShown(statusMenu)) OpenMenu(statusMenu);
    if (Saved().UI_Skill_ON && !IsShown(skillMenu)) OpenMenu(skillMenu);
    ReopenOtherPanels();

    // This look comes from the boost itself and not from a saved flag, unlike the three below.
    ReloadAutoAtkBtn();
    skillBtn->SetIsActived(Saved().UI_Skill_ON);
    logBtn->SetIsActived(Saved().UI_Log_ON);
    quest_view_btn->SetIsActived(Saved().UI_QuestView_ON);

    CheckPush();
    CheckShareBtn();
    ExtraPush();
    ScrenshotLayoutShow(false);
    StartRoutine(GiftSys::Instance()->CheckAppReview());
}

// The wait comes last, so the first check runs at once and not after five seconds. It is in real
// time, so a changed time scale does not alter the pace.
Routine SubMenuManager::UpdateEvery(float time) {
    while (true) {
        CheckBoosts();
        if (IsShown(push_menu)) push_menu->CheckBuff();
        if (const auto own = OtherPlayerDataController::Own()) own->UIMode();
        co_await RealSeconds(time);
    }
}

void SubMenuManager::CheckBoosts() {
    ProductAutoAtk::Instance()->CheckTimeOut();
    // Must follow the timeout check, which may have ended the boost. It only switches the look
    // off; switching it on is left to the press and to ReloadAutoAtkBtn.
    if (autoBtn->IsActived() && !ProductAutoAtk::Instance()->isActive) autoBtn->SetIsActived(false);
    ProductAutoItem::Instance()->CheckTimeOut();
    // Game time goes back to normal speed when this boost runs out.
    ProductX2Speed::Instance()->CheckTimeOut([] { Clock::SetTimeScale(1); });
    ProductSpdLimit::Instance()->CheckTimeOut();
    ProductAtkSpdLimit::Instance()->CheckTimeOut();
    ProductDmgLimit::Instance()->CheckTimeOut();
    ProductLuckyLimit::Instance()->CheckTimeOut();
    ProductMagicLimit::Instance()->CheckTimeOut();
    ProductMoreStatus::Instance()->CheckTimeOut();
}

// A boost still in effect is simply toggled. Otherwise the press offers an ad for it, which needs
// internet time; without that it reports the missing network and stops.
void SubMenuManager::PressAutoAtk() {
    const auto boost = ProductAutoAtk::Instance();
    if (boost->HasEffect()) return ToggelAutoAtk();

    const auto dialogs = GlobalMenuManager::Instance();
    if (!InternetStatus::Instance()->IsUseInternetTime()) return dialogs->ReportNoNetwork();
    // Holds the button and not `this`, because the ad may end after the menu has gone. The boost
    // is then still granted, and the button is touched only if it exists.
    const auto reward = [button = autoBtn] {
        ProductAutoAtk::Instance()->ActivateAfterAds();
        if (button) button->SetIsActived(true);
    };
    // The timer is in seconds, so 600 is shown as 10.
    const std::string minutes = ToText(boost->timerSec / 60) + ExClass::Text(MTEXT_NUM::UI_COMMON_Min);
    dialogs->ShowAlert(
        Format(ExClass::Text(MTEXT_NUM::UI_MENU_SHOP_AlertAdsConfirm), minutes, boost->title), "", nullptr,
        [reward] { AdsManager::Instance()->ShowAds(reward); }, [] {});
}

void SubMenuManager::ReloadAutoAtkBtn() { autoBtn->SetIsActived(ProductAutoAtk::Instance()->isActive); }

void SubMenuManager::ToggelAutoAtk() {
    // A reference, so the flip below changes the boost's own flag and not a copy.
    bool& isActive = ProductAutoAtk::Instance()->isActive;
    isActive = !isActive;
    autoBtn->SetIsActived(isActive);
}

// Goes by whether the panel is shown, while ToggelSkill goes by its button's look. The new state
// is saved before the panel opens or closes, and the map status returns to HIDE either way.
void SubMenuManager::ToggelStatus() {
    const bool show = !IsShown(statusMenu);
    Saved().UI_Status_ON = show;
    Saved().UI_Status_Map_STATUS = MAP_STATUS::HIDE;
    PlayingDataSaveManager::Instance()->Save();
    show ? OpenMenu(statusMenu) : CloseMenu(statusMenu);
}

void SubMenuManager::ToggelSkill() {
    const bool show = !skillBtn->IsActived();
    Saved().UI_Skill_ON = show;
    PlayingDataSaveManager::Instance()->Save();
    show ? OpenMenu(skillMenu) : CloseMenu(skillMenu);
    // The next press reads this look to choose its direction, so it has to change together with
    // the panel.
    skillBtn->SetIsActived(show);
}

// The gem shows on the share button only while today's gift for sharing can still be earned.
void SubMenuManager::CheckShareBtn() {
    const bool earnable = GiftSys::Instance()->IsDailySpecialGiftAddable(DAILY_SPECIAL_GIFT::SHARE);
    object().Get<ObjectPart>()->Get("share_btn_gem_img")->SetActive(earnable);
}

void SubMenuManager::ScrenshotLayoutShow(bool isshow) { ScreenShotLayOut->SetActive(isshow); }

// A menu that is null counts as not shown, which lets CloseMenu take one too.
bool SubMenuManager::IsShown(Ref<Component> menu) { return menu && menu->object().IsActive(); }

void SubMenuManager::OpenMenu(Ref<UI_ManagerCore> menu, Action callback) {
    // The callback does not run in this case.
    if (!menu) return;
    // The object is switched on before Open is called on it.
    ExClass::On(menu);
    menu->Open(std::move(callback));
}

void SubMenuManager::CloseMenu(Ref<UI_ManagerCore> menu) {
    if (IsShown(menu)) menu->Close();
}

}  // namespace gf
