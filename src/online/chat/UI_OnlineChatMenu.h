#pragma once

#include <array>
#include <deque>
#include <string>

#include "engine/FreshStart.h"
#include "online/realtime/OnlineRecords.h"
#include "ui/menu/UI_ManagerCore.h"

namespace gf {

class InputField;
class Label;
class UI_OnlineChatMenuFriendtemIcon;

/// The HUD's chat panel, with the log of game events and the party view. Its logs last as long as the process.
class UI_OnlineChatMenu : public UI_ManagerCore {
public:
    /// It waits to be filed until the panel is shown.
    static void ProcessChatFromOnlineData(const ChatData& chat);
    /// Rich text.
    static void EnqueueSystemMessage(std::string text);

    /// Files what has arrived, and redraws.
    void ProcessChat();
    void ShowCurrentMessage();
    void ShowMessage(ChatMode tab);
    void SendMessage();
    /// Between the small strip and the big panel.
    void ToggleMenu();
    void Close(std::function<void()> callback = {}, float delay = 0) override;
    /// A record of the party from that member: a newcomer joins the list that is open.
    void NoteMember(const std::string& userKey);

protected:
    void OnDisable() override;
    void InitParts() override;
    Routine InitFn() override;
    Routine AfterFadeInFn() override;

private:
    struct msgData {
        /// The game time at which it was filed.
        float time = 0;
        std::string msg;
    };
    using Log = std::deque<msgData>;

    static Log& LogOf(ChatMode tab) { return logList.at(static_cast<size_t>(tab)); }
    static void File(Log& log, std::string line);
    static void ProcessMessage(const ChatData& chat);
    Routine BlockSending();
    void ToggleSystemLog();

    void OpenParty();
    void CloseParty();
    void RefreshParty();
    void ReadMembers();
    void ShowMembers(const std::vector<WorldData>& members);
    void AllowRequests(bool allowed);

    static inline std::deque<ChatData> chatMsg;
    /// By ChatMode.
    static inline std::array<Log, 3> logList;
    static inline Log systemLogList;
    static inline bool isBig = true;
    static inline const KeptForGood keptForGood_{[] {
        chatMsg.clear();
        logList = {};
        systemLogList = {};
        isBig = true;
    }};

    Ref<Label> viewPortContent;
    Ref<Object> input_group, party_group, chat_block;
    Ref<InputField> inpF;
    std::vector<Ref<UI_OnlineChatMenuFriendtemIcon>> memberRows_;
    std::vector<std::string> shownMembers_;
    ChatMode currentMode = ChatMode::world;
    bool showSystemLog = true;
};

}  // namespace gf
