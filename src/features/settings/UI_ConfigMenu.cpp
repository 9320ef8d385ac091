/*
 * Binds the settings widgets to fields of PlayingDataSave, with kTabs, kSwitches and kLanguages
 * each driving a loop. InitParts does the wiring, and OnReinit puts the menu back on the game tab.
 * Sliders and switches change the save in memory until EndFn writes it, while SetLanguage writes
 * at once and then redraws texts in other menus as well as its own. The button groups must be
 * fetched before initCommonwithLang, which uses langBtnGr through initLang.
 */
#include "features/settings/UI_ConfigMenu.h"

#include "core/Define.h"
#include "core/DefineCommonText.h"
#include "core/ExClass.h"
#include "data/save/PlayingDataSaveManager.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/widgets/Slider.h"
#include "features/quest/UI_QuestViewMenu.h"
#include "field/camera/CameraController.h"
#include "presentation/effect/ParticleHelper.h"
#include "presentation/sound/Sound.h"
#include "ui/button/ButtonGroup.h"
#include "ui/button/CommonButton.h"
#include "ui/hud/SubMenuManager.h"
#include "ui/widget/SetText.h"

namespace gf {
namespace {

using enum MTEXT_NUM;
using Mode = UI_ConfigMenu::MODE;
using Save = PlayingDataSave;

Save& Saved() { return PlayingDataSaveManager::Instance()->pData; }

constexpr struct {
    Mode mode;
    const char *button, *group;
} kTabs[] = {
    {Mode::game, "game_btn", "game_group"},
    {Mode::sound, "sound_btn", "sound_group"},
    {Mode::sys, "system_btn", "system_group"},
};

constexpr struct Switch {
    const char* key;
    /// With UI_NONE the template's wording stays.
    MTEXT_NUM label;
    // A pointer to the save's field lets one loop serve all switches: for "jump", Saved().*saved
    // is Saved().jumpse.
    bool Save::* saved;
    // Runs after the new value is stored, so it can read the setting from the save. Null means
    // that storing the value is enough.
    void (*apply)() = nullptr;
} kSwitches[] = {
    {"jump", UI_MENU_JumpSE, &Save::jumpse},
    {"atk", UI_MENU_BattleSE, &Save::atkse},
    {"item", UI_MENU_ItemSE, &Save::itemse},
    {"dmgshow", UI_MENU_ShowDamage, &Save::DmgShow},
    {"eff", UI_MENU_ShowEffect, &Save::EffOn, [] { ParticleHelper::Instance()->ShowLastWeather(); }},
    {"framerate", UI_NONE, &Save::HFrameOn, [] { PlayingDataSaveManager::Instance()->ApplyFrameRate(); }},
    {"mon", UI_MENU_MonsterX2, &Save::MonX2},
    {"autoegg", UI_MENU_AutoopenEgg, &Save::EggOn},
    {"camerazoom", UI_MENU_Camerazoominmode, &Save::ZoomOn, [] { CameraController::Instance()->SwitchMode(); }},
    {"vibrate", UI_MENU_Vibrate, &Save::Vibrate},
    {"takeallitem", UI_MENU_TalkallitemAutoItem, &Save::autoTakeItemAll},
};

constexpr std::pair<const char*, LANGUAGE> kLanguages[] = {{"jpn", LANGUAGE::JPN}, {"eng", LANGUAGE::ENG}};

void Flip(const Switch& setting, CommonButton& button) {
    bool& on = Saved().*setting.saved;
    on = !on;
    button.SetIsActived(on);
    if (setting.apply) setting.apply();
}

void OnBgmValueChange(float volume) {
    Saved().bgm = volume;
    Sound::Instance()->ReloadBgmVol();
}

// Only stores the value; unlike the music volume, no reload of Sound follows.
void OnSeValueChange(float volume) { Saved().se = volume; }

}  // namespace

void UI_ConfigMenu::InitParts() {
    topmenu_group = Part<ButtonGroup>("topmenu_group");
    langBtnGr = Part<ButtonGroup>("lang");
    for (const auto& tab : kTabs) OnClick(tab.button, [this, mode = tab.mode] { SwitchMode(mode); });
    for (const char* key : {"close_btn", "close_bg"}) OnClick(key, [this] { Close(); });
    initSlider("bgm", "BGM", OnBgmValueChange, Saved().bgm);
    initSlider("se", "SE", OnSeValueChange, Saved().se);
    initCommonwithLang();
}

Routine UI_ConfigMenu::InitFn() {
    OnReinit();
    co_await NextFrame();
}

Routine UI_ConfigMenu::EndFn() {
    PlayingDataSaveManager::Instance()->Save();
    co_await NextFrame();
}

void UI_ConfigMenu::OnReinit() {
    SwitchMode(Mode::game);
    // SwitchMode shows the group but leaves the tab buttons alone, so their flags are set here
    // before the group redraws from them.
    for (const auto& tab : kTabs) Part<CommonButton>(tab.button)->isClick_buttonGroup = tab.mode == Mode::game;
    topmenu_group->ReloadButtonGroup();
}

void UI_ConfigMenu::SwitchMode(MODE m) {
    for (const auto& tab : kTabs) Part(tab.group)->SetActive(tab.mode == m);
    // The language marks are refreshed only on entering the sys tab.
    if (m != Mode::sys) return;
    MarkLanguage();
    langBtnGr->ForceReloadButtonGroup();
}

void UI_ConfigMenu::SetRowLabel(std::string_view key, const std::string& label) {
    Part(key)->Find("label")->Get<Label>()->SetText(label);
}

void UI_ConfigMenu::initSlider(std::string_view key, const std::string& label, std::function<void(float)> onValChange,
                               float defaultVal) {
    SetRowLabel(key, label);
    const Ref<Slider> slider = Part(key)->Find("slider")->Get<Slider>();
    slider->onValueChanged = std::move(onValChange);
    slider->SetValue(defaultVal);
}

void UI_ConfigMenu::initCommonwithLang() {
    for (const Switch& setting : kSwitches) {
        if (setting.label != UI_NONE) SetRowLabel(setting.key, ExClass::Text(setting.label));
        const Ref<CommonButton> button = Part(setting.key)->Find("btn")->Get<CommonButton>();
        // Capturing the setting by reference is sound because it is an element of kSwitches, which
        // lives as long as the program. Assigning the action replaces the earlier one, so running
        // this method again does not make a tap flip twice.
        button->pointerUpAction = [&setting, button] { Flip(setting, *button); };
        button->SetIsActived(Saved().*setting.saved);
    }
    initLang();
}

void UI_ConfigMenu::initLang() {
    SetRowLabel("lang", ExClass::Text(UI_MENU_Language));
    for (const auto& [key, language] : kLanguages) OnClick(key, [this, language] { SetLanguage(language); });
    MarkLanguage();
    langBtnGr->ReloadButtonGroup();
}

void UI_ConfigMenu::MarkLanguage() {
    // The marks follow the save, not the last tap. With ENG saved, "jpn" gets false and "eng" gets
    // true.
    for (const auto& [key, language] : kLanguages)
        Part<CommonButton>(key)->isClick_buttonGroup = language == Saved().lang;
}

void UI_ConfigMenu::SetLanguage(LANGUAGE language) {
    const Ref<SubMenuManager> hub = SubMenuManager::Instance();
    // The language changes ahead of the reloads below, so that they can look their texts up in the
    // new one.
    Define::CURRENT_LANG = language;
    hub->InitMsg();
    Saved().lang = language;
    PlayingDataSaveManager::Instance()->Save();
    DefineCommonText::Instance()->Reload();
    SetText::FollowLanguage();
    UI_QuestViewMenu::Reload();
    hub->ReloadMainMenuLang();
    hub->ReloadMainMenu();  // Its previews bear names too.
    // Fetches the switch and language labels again. The slider labels are fixed strings and need
    // no redraw.
    initCommonwithLang();
}

}  // namespace gf
