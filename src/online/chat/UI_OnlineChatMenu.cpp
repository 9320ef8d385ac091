/*
 * Gathers chat and system messages and shows the newest of them for the chosen tab. Incoming chat
 * waits in chatMsg until ProcessChat sorts it into a log by mode, while system messages go
 * straight into their own log; both appear when the view is next drawn. The party view fills its
 * rows through callbacks and sets PlayerOnlineManager::allowRequest, which is cleared when that
 * view is refreshed or closed and when the menu is disabled.
 */
#include "online/chat/UI_OnlineChatMenu.h"

#include <algorithm>

#include "core/ExClass.h"
#include "data/save/PlayingDataSaveManager.h"
#include "engine/base/Strings.h"
#include "engine/canvas/widgets/InputField.h"
#include "engine/object/Clock.h"
#include "engine/text/RichText.h"
#include "online/chat/UI_OnlineChatMenuFriendtemIcon.h"
#include "online/realtime/PlayerOnlineManager.h"
#include "online/realtime/RealtimeManager.h"
#include "presentation/animation/ObjectAnimationGroupPlayerNew.h"
#include "ui/hud/SubMenuManager.h"

namespace gf {
namespace {

// Each log keeps at least as many lines as the view shows, so one tab can fill it alone.
constexpr size_t kKeptLines = 13, kShownLines = 12;
constexpr int kMemberRows = 7;
constexpr float kSendPauseSeconds = 1;
/// Says how to chat, under the lines of a game played offline.
constexpr auto kNeedsOnline = static_cast<MTEXT_NUM>(3112);
// The keys are also the names of the tab buttons.
constexpr std::pair<const char*, ChatMode> kTabs[] = {
    {"world", ChatMode::world}, {"map", ChatMode::map}, {"party", ChatMode::party}};

}  // namespace

void UI_OnlineChatMenu::InitParts() {
    viewPortContent = Part<Label>("content");
    input_group = Part("input_group");
    party_group = Part("party_group");
    chat_block = Part("chat_block");
    inpF = Part<InputField>("input");
    for (int i = 0; i < kMemberRows; ++i)
        memberRows_.push_back(Part<UI_OnlineChatMenuFriendtemIcon>("party_member_" + std::to_string(i)));

    for (const auto& [key, tab] : kTabs) OnClick(key, [this, tab] { ShowMessage(tab); });
    OnClick("system", [this] { ToggleSystemLog(); });
    OnClick("send", [this] { SendMessage(); });
    inpF->onSubmit = [this](const std::string&) {
        SendMessage();
        // Keeps the keyboard on the field, so that the next line can be typed at once.
        inpF->Focus();
    };
    OnClick("close_chat", [this] { Close(); });
    OnClick("tgl_menu", [this] { ToggleMenu(); })->object().SetActive(static_cast<bool>(RealtimeManager::Ready()));

    OnClick("open_party", [this] { OpenParty(); });
    OnClick("close_party", [this] { CloseParty(); });
    OnClick("create", [this] {
        RealtimeManager::Instance()->CreateParty();
        RefreshParty();
    });
    OnClick("request", [this] {
        AllowRequests(true);
        // Hidden while requests are allowed; RefreshParty, which ends that, brings it back for a
        // party member.
        Part("request")->SetActive(false);
    });
    // Leaving finishes later, so the view is refreshed from the callback, and only if the menu
    // still exists.
    OnClick("leave", [this] { RealtimeManager::Instance()->LeaveParty(WhileAlive([this] { RefreshParty(); })); });
    Part<Label>("req_msg_text")->SetText(ExClass::Text(MTEXT_NUM::UI_PARTY_Taponotherplayertorequestparty));
}

Routine UI_OnlineChatMenu::InitFn() {
    // Files whatever chat queued up before the menu opened.
    ProcessChat();
    chat_block->SetActive(false);
    co_await NextFrame();
    Part<CommonButton>("system")->SetIsActived(showSystemLog);
}

Routine UI_OnlineChatMenu::AfterFadeInFn() {
    co_await NextFrame();
    // A large menu falls back to the small form offline, where there is nothing to send to.
    isBig = isBig && RealtimeManager::Ready();
    input_group->SetActive(isBig);
    objAniGroup()->Play(isBig ? "big" : "small");
}

void UI_OnlineChatMenu::Close(std::function<void()> callback, float delay) {
    const Ref<PlayingDataSaveManager> saves = PlayingDataSaveManager::Instance();
    saves->pData.UI_Log_ON = false;
    saves->Save();
    UI_ManagerCore::Close(std::move(callback), delay);
}

void UI_OnlineChatMenu::OnDisable() {
    // A warp takes the notice away with the scene, and taps must not go on inviting without it.
    PlayerOnlineManager::allowRequest = false;
}

void UI_OnlineChatMenu::ToggleMenu() {
    // The input shows before the menu grows, but goes away only once it has shrunk.
    if (!isBig) input_group->SetActive(true);
    objAniGroup()->Stop("small");
    objAniGroup()->Stop("big");
    objAniGroup()->Play(isBig ? "small" : "big", 0.f, [this] {
        // Until the animation ends, isBig still tells the old size.
        isBig = !isBig;
        input_group->SetActive(isBig);
    });
}

// The logs.

void UI_OnlineChatMenu::ProcessChatFromOnlineData(const ChatData& chat) {
    // Queued even without a HUD, so the line waits for the next ProcessChat.
    chatMsg.push_back(chat);
    if (const Ref<SubMenuManager> hud = SubMenuManager::Instance()) hud->ReloadOnlineChatUI();
}

void UI_OnlineChatMenu::EnqueueSystemMessage(std::string text) { File(systemLogList, std::move(text)); }

void UI_OnlineChatMenu::File(Log& log, std::string line) {
    // The oldest line makes room: the 14th pushes out the first.
    if (log.size() >= kKeptLines) log.pop_front();
    log.push_back({Clock::Now(), std::move(line)});
}

void UI_OnlineChatMenu::ProcessChat() {
    // The queue is emptied before the loop, so no line is filed twice.
    for (const ChatData& chat : std::exchange(chatMsg, {})) ProcessMessage(chat);
    ShowCurrentMessage();
}

void UI_OnlineChatMenu::ProcessMessage(const ChatData& chat) {
    // Name and text are escaped together before the colour tags are added, so only the menu's own
    // tags take effect.
    const std::string line = EscapeRichText(chat._userName + ":" + chat._msg);
    if (chat._chatMode == ChatMode::world || chat._chatMode == ChatMode::map) {
        // World and map chat both land in the world log. Either kind is also filed under map if it
        // came from the map the player is on at this moment, so a later warp does not sort old
        // lines anew.
        File(LogOf(ChatMode::world), line);
        // A party line that carries another party's key is dropped.
        if (chat._mapId == CurrentMapId()) File(LogOf(ChatMode::map), line);
    } else if (chat._chatMode == ChatMode::party && chat._chatParam == PlayerOnlineManager::partyKey()) {
        File(LogOf(ChatMode::party), "<color=yellow>" + line + "</color>");
    }
}

void UI_OnlineChatMenu::ShowCurrentMessage() {
    // Works on a copy, so merging and cutting leave the logs whole.
    Log shown = LogOf(currentMode);
    if (showSystemLog) shown.insert(shown.end(), systemLogList.begin(), systemLogList.end());
    // Sorted newest first to cut off the old lines, then back to oldest first for reading. With 13
    // chat and 13 system lines, the newest 12 of the 26 remain.
    std::ranges::stable_sort(shown, std::greater(), &msgData::time);
    if (shown.size() > kShownLines) shown.resize(kShownLines);
    std::ranges::stable_sort(shown, {}, &msgData::time);

    std::vector<std::string> lines;
    for (const msgData& line : shown) lines.push_back(line.msg);
    // Added after the cut, so the notice is always the last line and never pushed out.
    if (!RealtimeManager::Ready()) lines.push_back("<color=#ffd98a>" + ExClass::Text(kNeedsOnline) + "</color>");
    viewPortContent->SetText(Join(lines, "\n"));
}

void UI_OnlineChatMenu::ShowMessage(ChatMode tab) {
    currentMode = tab;
    ShowCurrentMessage();
}

void UI_OnlineChatMenu::ToggleSystemLog() {
    showSystemLog = !showSystemLog;
    Part<CommonButton>("system")->SetIsActived(showSystemLog);
    ShowCurrentMessage();
}

void UI_OnlineChatMenu::SendMessage() {
    // chat_block is both the visible cover and the lock. During the pause nothing is sent and the
    // typed text stays in the field.
    if (inpF->text().empty() || chat_block->IsActiveSelf()) return;
    StartRoutine(BlockSending());
    RealtimeManager::Instance()->SendChat(inpF->text(), currentMode,
                                          currentMode == ChatMode::party ? PlayerOnlineManager::partyKey() : "");
    inpF->SetText("");
}

Routine UI_OnlineChatMenu::BlockSending() {
    chat_block->SetActive(true);
    co_await Seconds(kSendPauseSeconds);
    chat_block->SetActive(false);
}

// The party view.

void UI_OnlineChatMenu::OpenParty() {
    party_group->SetActive(true);
    objAniGroup()->ReCheckChild();
    objAniGroup()->Play("showparty");
    RefreshParty();
}

void UI_OnlineChatMenu::CloseParty() {
    // The group stays on until the animation has played, but requests stop at once.
    objAniGroup()->Play("hideparty", 0.f, [this] { party_group->SetActive(false); });
    AllowRequests(false);
}

void UI_OnlineChatMenu::AllowRequests(bool allowed) {
    PlayerOnlineManager::allowRequest = allowed;
    Part("req_msg")->SetActive(allowed);
}

void UI_OnlineChatMenu::RefreshParty() {
    AllowRequests(false);
    // Clears the rows right away, so the members of a former party do not stand there while the
    // new list is read.
    ShowMembers({});
    const std::string key = PlayerOnlineManager::partyKey();
    // Without a party only create is offered; with one, request and leave.
    Part("create")->SetActive(key.empty());
    for (const char* button : {"request", "leave"}) Part(button)->SetActive(!key.empty());
    ReadMembers();
}

void UI_OnlineChatMenu::NoteMember(const std::string& userKey) {
    // A user already listed causes no new read, and neither does anyone while the party view is
    // hidden.
    if (party_group->IsActive() && std::ranges::find(shownMembers_, userKey) == shownMembers_.end()) ReadMembers();
}

void UI_OnlineChatMenu::ReadMembers() {
    const std::string key = PlayerOnlineManager::partyKey();
    RealtimeManager::Instance()->GetPartyListText(key, WhileAlive([this, key](const std::vector<WorldData>& members) {
                                                      // The player may have left or changed party during
                                                      // the read, so an answer for another key is ignored.
                                                      if (PlayerOnlineManager::IsOwnParty(key)) ShowMembers(members);
                                                  }));
}

void UI_OnlineChatMenu::ShowMembers(const std::vector<WorldData>& members) {
    shownMembers_.clear();
    for (size_t i = 0; i < memberRows_.size(); ++i) {
        // With 3 members, rows 0 to 2 are on and 3 to 6 off. Members beyond the last row are
        // neither shown nor noted in shownMembers_.
        memberRows_[i]->object().SetActive(i < members.size());
        if (i < members.size()) memberRows_[i]->Setup(members[i]);
        if (i < members.size()) shownMembers_.push_back(members[i]._userKey);
    }
}

}  // namespace gf
