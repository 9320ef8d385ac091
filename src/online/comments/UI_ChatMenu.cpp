/*
 * Runs a comment board under a lock screen: opening it fetches the comments, and posting sends the
 * text and then fetches them again. AddMessage leads to Post, and a successful Post sets
 * addFromLocal and starts RefreshContent, which adds the typed text to the local list before
 * asking for the comments. A failure on either way ends in GiveUp, which unlocks and closes.
 * holdsLock_ records that the panel owes an unlock, so that OnDisable can pay it if the panel goes
 * first.
 */
#include "online/comments/UI_ChatMenu.h"

#include <ranges>

#include "app/Settings.h"
#include "core/ExClass.h"
#include "core/loop/TaskRunner.h"
#include "data/player/DbHelperPlayer.h"
#include "engine/base/Format.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/widgets/InputField.h"
#include "engine/canvas/widgets/ScrollView.h"
#include "engine/text/RichText.h"
#include "online/web/WebApiManager.h"
#include "ui/overlay/GlobalMenuManager.h"

namespace gf {
namespace {

constexpr int kLongestComment = 60;
constexpr float kProgressSending = 0.3f, kProgressAnswered = 0.8f;
constexpr auto kInvitation = static_cast<MTEXT_NUM>(3405);

}  // namespace

void UI_ChatMenu::InitParts() {
    SwitchToOnlineOnlyMode();
    label = Part<Label>("label");
    main_content = Part<Label>("main_content");
    placeHolder = Part<Label>("placeHolder");
    input_text = Part<InputField>("input_text");
    for (const char* key : {"close_btn", "close_bg"}) OnClick(key, [this] { Close(); });
    OnClick("send", [this] { AddMessage(); });
    input_text->limit = kLongestComment;
    input_text->onChanged = [this](const std::string&) {
        if (!WebApiManager::Instance()->IsChatAble()) input_text->SetText("");
    };
}

void UI_ChatMenu::OnUpdate() {
    const Ref<WebApiManager> service = WebApiManager::Instance();
    placeHolder->SetText(service->IsChatAble() ? ExClass::Text(kInvitation) : service->NextChatText());
}

// The flag is raised before the first wait, so that a panel disabled while the lock screen appears
// still takes it down.
Routine UI_ChatMenu::RefreshContent() {
    holdsLock_ = true;
    co_await GlobalMenuManager::Instance()->ShowLockMsgIE();
    label->SetText(title);
    const auto user = DbHelperPlayer::Instance()->GetCurrentUserData();
    // The exchange comes first, so the flag is used up even when there is no user or no name. The
    // input still holds the posted text here, and is emptied only after it has been copied.
    if (std::exchange(addFromLocal, false) && user && !user->userName.empty()) {
        WebApiManager::Instance()->AddLocalChat(type, innerId, user->userName, input_text->text());
        input_text->SetText("");
    }
    co_await WebApiManager::Instance()->GetChat(type, innerId, [this](std::shared_ptr<TChatsList> comments) {
        if (!comments) return GiveUp();
        ShowComments(*comments);
        Unlock();
    });
    // Scrolling waits for the end of the frame, after the text has been set.
    co_await EndOfFrame();
    Part<ScrollView>("comments")->ScrollToBottom();
}

// The list is written back to front: entries a, b, c become the lines c, b, a, so the first entry
// ends up at the bottom, where the view scrolls to. Names are escaped, while messages lose their
// angle brackets: "<b>hi" shows as "bhi".
void UI_ChatMenu::ShowComments(const TChatsList& comments) {
    std::string lines;
    for (const TChats& comment : comments.arrObject | std::views::reverse) {
        std::string message = comment.message;
        std::erase_if(message, [](char letter) { return letter == '<' || letter == '>'; });
        lines += Format("<color=orange>{0}</color> : {1}\n", EscapeRichText(comment.name), message);
    }
    main_content->SetText(lines);
}

void UI_ChatMenu::AddMessage() {
    holdsLock_ = true;
    GlobalMenuManager::Instance()->ShowLockMsg(WhileAlive([this] {
        // The panel may have been hidden or begun to close while the lock screen came up; nothing
        // is posted then.
        if (!object().IsActive() || IsClosing()) return GiveUp();
        StartRoutine(Post());
    }));
}

Routine UI_ChatMenu::Post() {
    GlobalMenuManager::Instance()->SetLockLoadPercent(kProgressSending);
    // Too soon after the last one, it is not sent at all.
    const bool sends = WebApiManager::Instance()->IsChatAble();
    co_await WebApiManager::Instance()->AddChat(type, innerId, input_text->text(), [this, sends](bool posted) {
        GlobalMenuManager::Instance()->SetLockLoadPercent(kProgressAnswered);
        if (!posted && sends) {
            // The server inside the game fails only where its disk does, and is told of as every failed write is.
            if (Settings::Current().server.empty()) {
                GlobalMenuManager::Instance()->ReportNotSaved();
            } else {
                GlobalMenuManager::Instance()->ReportNoNetwork();
            }
        }
        if (!posted) return GiveUp();
        addFromLocal = true;
        StartRoutine(RefreshContent());
    });
}

void UI_ChatMenu::GiveUp() {
    Unlock();
    CloseWhenAble();
}

void UI_ChatMenu::Unlock() {
    holdsLock_ = false;
    // OnDisable can also lead here, so a missing manager is allowed for.
    if (const auto overlays = GlobalMenuManager::Instance()) overlays->HideLockMsg();
}

void UI_ChatMenu::OnDisable() {
    // The request under way ends here, and with it whatever would have taken the lock screen down.
    if (holdsLock_ && TaskRunner::Instance()) Unlock();
}

Routine UI_ChatMenu::EndFn() {
    label->SetText("");
    main_content->SetText("");
    type = CHAT_TYPE::NONE;
    innerId = 0;
    co_await NextFrame();
}

}  // namespace gf
