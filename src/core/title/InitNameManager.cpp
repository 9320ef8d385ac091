/*
 * Runs the first setup and reports its end by setting EndProcess. A user who has a name gets the
 * saved language and is finished in OnStart. Otherwise the device's language is saved, AskName
 * opens the box, and Confirm starts SaveName for the button and the field's submit alike.
 * EndProcess is then set only after UpdateName has succeeded and the box has faded.
 */
#include "core/title/InitNameManager.h"

#include "core/Define.h"
#include "core/ExClass.h"
#include "data/player/DbHelperPlayer.h"
#include "data/player/TUserData.h"
#include "data/save/PlayingDataSaveManager.h"
#include "engine/base/Log.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/widgets/InputField.h"
#include "engine/device/Device.h"
#include "ui/button/CommonButton.h"
#include "ui/effect/WindowsManager.h"
#include "ui/overlay/GlobalMenuManager.h"

namespace gf {
namespace {

constexpr int kMaxNameLength = 10;
constexpr float kFadeSeconds = 0.5f;

Routine Fade(Ref<CanvasGroup> group, float from, float to) {
    return WindowsManager::LeapCanvasGroup(group, from, to, kFadeSeconds);
}

}  // namespace

void InitNameManager::OnStart() {
    DbHelperPlayer::Instance()->InitTUserData();
    const std::shared_ptr<TUserData> userdata = DbHelperPlayer::Instance()->GetCurrentUserData();

    const Ref<ObjectPart> parts = ExClass::Parts(object());
    box = parts->Get<CanvasGroup>("main_box");
    langBox = parts->Get<CanvasGroup>("lang_box");
    inpText = parts->Get<InputField>("inpfield");
    parts->Get<CommonButton>("btn")->pointerUpAction = [this] { Confirm(); };
    inpText->onSubmit = [this](const std::string&) { Confirm(); };
    ExClass::Off(box);
    ExClass::Off(langBox);

    if (userdata && !userdata->userName.empty()) {
        Define::CURRENT_LANG = PlayingDataSaveManager::Instance()->pData.lang;
        EndProcess = true;
        return;
    }
    RunLogged([this] { ChooseLanguage(); });  // A full disk must not hold the title.
    StartRoutine(AskName());
}

void InitNameManager::ChooseLanguage() {
    // Any device language but "ja" gives English, so "fr" does too. It is set before Save, so that
    // the texts have their language even if saving fails.
    Define::CURRENT_LANG = Device::Language() == "ja" ? LANGUAGE::JPN : LANGUAGE::ENG;
    PlayingDataSaveManager::Instance()->pData.lang = Define::CURRENT_LANG;
    PlayingDataSaveManager::Instance()->Save();
}

Routine InitNameManager::AskName() {
    co_await Fade(langBox, langBox->alpha, 0);
    ExClass::On(box);
    ExClass::Parts(object())->Get<Label>("desc")->SetText(ExClass::Text(MTEXT_NUM::SYSTEM_REGIS_ENTERNAME));
    inpText->limit = kMaxNameLength;
    inpText->Focus();
    co_await Fade(box, 0, 1);
}

void InitNameManager::Confirm() {
    // The handle holds while SaveName runs, so a second press is ignored. After an empty name the
    // routine has ended, and the player can try again.
    if (!saving_) saving_ = StartRoutine(SaveName());
}

Routine InitNameManager::SaveName() {
    co_await GlobalMenuManager::Instance()->ShowLockMsgIE();
    if (inpText->text().empty()) {
        const Ref<Label> placeholder = ExClass::Parts(object())->Get<Label>("placeholder");
        placeholder->SetText(ExClass::Text(MTEXT_NUM::SYSTEM_REGIS_NOTENTERNAMEERR));
        placeholder->color = kRed;
        inpText->Focus();
    } else if (DbHelperPlayer::Instance()->UpdateName(inpText->text())) {
        co_await Fade(box, 1, 0);
        ExClass::Off(box);
        EndProcess = true;
    }
    // Also reached when the name was empty or UpdateName failed: the box then stays open, and the
    // lock must go for another try.
    GlobalMenuManager::Instance()->HideLockMsg();
}

}  // namespace gf
