#pragma once

#include <cstdint>
#include <functional>
#include <queue>
#include <string>
#include <vector>

#include "core/GlobalEnum.h"
#include "core/MonoSingleton.h"
#include "core/ObjectPart.h"
#include "data/Records.h"
#include "engine/assets/Sprite.h"

namespace gf {

class CommonButton;
class DragObject;
class InventoryDataUI;
class Monster;
class UI_BossMenu;
class UI_BossResultMenu;
class UI_BossStatusMenu;
class UI_ChatMenu;
class UI_ChoiceMenu;
class UI_ComboMenu;
class UI_ConfigMenu;
class UI_DirectGachaMenu;
class UI_ExtraOptionMenu;
class UI_FriendEventMenu;
class UI_LoginBonusMenu;
class UI_MainMenu;
class UI_ManagerCore;
class UI_OnlineChatMenu;
class UI_PushMenu;
class UI_QuestReceiveMenu;
class UI_QuestViewMenu;
class UI_QuickDetailMenu;
class UI_RandomQuestReceiveMenu;
class UI_SkillBarMenu;
class UI_StageNameMenu;
class UI_StatusMenu;
class UI_TalkMenu;
class UI_TowerMenu;
class UI_WorldMapMenu;

/// The HUD's hub, and the one way into the menus of the game scene. There is none in any other scene.
/// Refreshers and closers act only on a menu that is shown.
class SubMenuManager : public MonoSingleton<SubMenuManager> {
public:
    using Action = std::function<void()>;

    // Talks and choices.

    /// "#" ends a page. After the last, `nextAction` runs with the box still open; without one the box closes.
    void ShowTalk(const std::string& msg, Action nextAction = {}, const std::string& name = "");
    void CloseTalk();
    /// Up to five texts with their actions. The box has closed when the chosen action runs.
    void ShowChoice(const std::vector<std::string>& c1, const std::vector<Action>& c1A);
    void CloseChoice();
    void ShowReviveChoice();
    void ShowTrainingReviveChoice();

    // The panels over the field.

    void ShowStageName();
    void PlusCombo(float damage);
    void PushLvUpBtn();
    void CheckPush();
    void ReloadSkillUI();
    void ReloadSkillUISP();
    void ReloadSkillUIITEMCOUNT();
    void ShowQuickDetail(std::shared_ptr<InventoryDataUI> invData);
    void ShowQuickDetail(const std::string& text);
    /// Alerts that arrive while one is shown pile up below it.
    void ShowQuickAlert(const std::string& text, float autoCloseTime);
    void HideQuickDetail();
    void StartDrag(std::shared_ptr<InventoryDataUI> data);
    void EndtDrag();
    /// Leaves the home button alone on the screen.
    void InitTrainingMode();
    void ReloadAutoAtkBtn();
    void CheckShareBtn();
    void ScrenshotLayoutShow(bool isshow);

    // The other menus.

    void ShowMainMenu();
    void ReloadMainMenu();
    void ReloadMainMenuLang();
    void CloseMainMenu();
    Ref<UI_MainMenu> GetManMenuObj() const { return mainmenu; }
    void ShowExtraOption();
    void ShowConfig(Action callback = {});
    void ShowWorldMap();
    void ShowLoginBonus(float delayOpen = 0);
    void ShowGacha(int index);
    void UpdateGachaMenuGemText();
    void ShowChat(CHAT_TYPE type, int innerId, const std::string& title);
    void ShowBoss(Action callback = {}, bool isFromRetry = false);
    void ShowBossStatusMenu(Ref<Monster> m);
    void ShowBossResultMenu(int64_t hp, int64_t maxHp, int64_t dmg, const std::string& name);
    void ShowTowerStart(std::shared_ptr<MMission> missionData, int level);
    void ShowQuest(int missionId);
    void ShowRandomQuest();
    void ReloadQuestView();
    void HideQuestView();
    void ReloadOnlineChatUI();
    /// A party record from that member, who may have just joined.
    void NotePartyMember(const std::string& userKey);

    // The log, and the formats of its lines.

    void ShowLogMessage(const std::string& msg);
    /// Colour, amount, colour, bonus.
    std::string GetCoinFormat();
    /// Colour, amount, colour, bonus, percentage of the level.
    static std::string GetExpFormat();
    /// Colour, name, rebirths before and after.
    std::string GetCharFormat();
    /// Colour, name.
    std::string GetNewCharFormat();
    /// Colour, name.
    std::string GetItemFormat();
    /// Colour, name, count.
    std::string GetMultipleItemFormat();
    std::string GetSPNotEnoughMsg();
    /// Call it after a change of language.
    void InitMsg();

    bool IsReady = false;
    Ref<CommonButton> homeBtn;
    Ref<DragObject> dragObj;
    Ref<UI_FriendEventMenu> fri_req_menu;
    /// The lines that wait for a UI_LogMenu.
    std::queue<std::string> logMsg;

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    template <class T>
    void Find(Ref<T>& part, std::string_view key) {
        part = object().Get<ObjectPart>()->Get<T>(key);
    }
    void FindOtherMenus();

    // These three do nothing before the hub is ready, when it holds no menus yet.
    static bool IsShown(Ref<Component> menu);
    static void OpenMenu(Ref<UI_ManagerCore> menu, Action callback = {});
    static void CloseMenu(Ref<UI_ManagerCore> menu);

    void InitBattleMode();
    void InitNormalMode();
    void Onload();
    Routine UpdateEvery(float time);
    void CheckBoosts();
    void PressAutoAtk();
    void ToggelAutoAtk();
    void ToggelStatus();
    void ToggelSkill();
    void ToggelOnLineChat();
    void ShowQuestView();
    void ReopenOtherPanels();
    Routine OpenLoginBonus(float delay);

    void ReviveForGem();
    void ReviveForAdvert();

    void ExtraPush();
    /// `accept` is handed what hides the button again.
    void Suggest(std::string text, SpritePtr picture, std::function<void(Action hide)> accept);
    Routine OpenInvenWithGacha(int tplayeritemId);

    Ref<UI_TalkMenu> talkmenu;
    Ref<UI_ChoiceMenu> choiceMenu;
    Ref<UI_ComboMenu> comboMenu;
    Ref<UI_StatusMenu> statusMenu;
    Ref<UI_SkillBarMenu> skillMenu;
    Ref<UI_StageNameMenu> stage_name_menu;
    Ref<UI_PushMenu> push_menu;
    Ref<UI_QuickDetailMenu> quick_detail_menu;

    Ref<UI_MainMenu> mainmenu;
    Ref<UI_ExtraOptionMenu> extra_menu;
    Ref<UI_ConfigMenu> config_menu;
    Ref<UI_WorldMapMenu> worldmap_menu;
    Ref<UI_LoginBonusMenu> login_bonus_menu;
    Ref<UI_DirectGachaMenu> gacha_menu;
    Ref<UI_ChatMenu> chat_menu;
    Ref<UI_BossMenu> boss_menu;
    Ref<UI_BossStatusMenu> boss_status_menu;
    Ref<UI_BossResultMenu> boss_result_menu;
    Ref<UI_TowerMenu> tower_menu;
    Ref<UI_QuestReceiveMenu> quest_menu;
    Ref<UI_RandomQuestReceiveMenu> random_quest_menu;
    Ref<UI_QuestViewMenu> quest_view;
    Ref<UI_OnlineChatMenu> online_chat;

    Ref<CommonButton> statusBtn, skillBtn, autoBtn, ShareBtn, extraPush, extra_menu_btn, logBtn, quest_view_btn,
        closeBtn;
    Ref<Object> ScreenShotLayOut;
    RoutineHandle UpDateCo;

    std::string getCoinFormat_, getFormat_, getCharFormat_, getNewCharFormat_, getMultipleFormat_, spNotEnough_;
};

}  // namespace gf
