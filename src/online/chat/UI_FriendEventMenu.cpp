/*
 * Shows one invitation from OpenAccept until EndFn clears it. The result of accepting arrives
 * later through a callback, so requestFrom stops a press after the end and answered_ stops a
 * second answer.
 */
#include "online/chat/UI_FriendEventMenu.h"

#include "engine/canvas/Label.h"
#include "engine/text/RichText.h"
#include "online/avatar/OtherPlayerDataController.h"
#include "online/avatar/OtherPlayerGenerateManager.h"
#include "online/realtime/PlayerOnlineManager.h"
#include "online/realtime/RealtimeManager.h"
#include "ui/hud/SubMenuManager.h"

namespace gf {

void UI_FriendEventMenu::OpenAccept(const PartyRequestData& from) {
    const Ref<UI_FriendEventMenu> dialog = SubMenuManager::Instance()->fri_req_menu;
    if (dialog->object().IsActiveSelf()) return;
    // Set before Open, because InitFn reads the sender from it.
    dialog->requestFrom = from;
    dialog->object().SetActive(true);
    dialog->Open();
}

void UI_FriendEventMenu::InitParts() {
    OnClick("accept", [this] { Accept(); });
    OnClick("decline", [this] { Decline(); });
}

Routine UI_FriendEventMenu::InitFn() {
    answered_ = false;
    std::string name;
    // The name stays blank if the sender has no link on this map or their record is incomplete.
    if (const auto link = OtherPlayerGenerateManager::LinkOf(requestFrom->_userKey); link && link->CurrentData())
        name = link->CurrentData()->_basicData._userName;
    // The name is a player's own text, so any markup in it must show as plain characters.
    Part<Label>("req_text")->SetText("Party Request from : " + EscapeRichText(name));
    co_await NextFrame();
}

void UI_FriendEventMenu::Accept() {
    if (!requestFrom || answered_) return;
    const auto conclude = [this](bool joined) {
        // Two presses before the first answer send two requests, but only one result is announced.
        if (std::exchange(answered_, true)) return;
        if (joined) {
            RealtimeManager::Instance()->SendChat("[Party Joined]", ChatMode::party, PlayerOnlineManager::partyKey());
        } else {
            SubMenuManager::Instance()->ShowLogMessage("Party Full!");
        }
        CloseWhenAble();
    };
    // The dialog may be gone when the answer comes, hence WhileAlive.
    RealtimeManager::Instance()->AcceptParty(requestFrom->_userKey, WhileAlive(conclude));
}

Routine UI_FriendEventMenu::EndFn() {
    requestFrom.reset();
    co_await NextFrame();
}

}  // namespace gf
