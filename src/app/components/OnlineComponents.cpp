/*
 * Lists the classes for other players, chat, comments, sharing and patch loading for the component
 * table, one entry for each online header included above.
 */
#include "app/ComponentTypes.h"
#include "engine/object/ComponentTable.h"
#include "online/ShareButton.h"
#include "online/avatar/OtherPlayer.h"
#include "online/avatar/OtherPlayerGenerateManager.h"
#include "online/avatar/OtherPlayerMovementController.h"
#include "online/chat/UI_FriendEventMenu.h"
#include "online/chat/UI_OnlineChatMenu.h"
#include "online/chat/UI_OnlineChatMenuFriendtemIcon.h"
#include "online/comments/UI_ChatMenu.h"
#include "online/development/OnlineBot.h"
#include "online/development/testt.h"
#include "online/patch/InitUISpriteFromAssetBundle.h"
#include "online/patch/LoadingBoxManager.h"

namespace gf {

void AddOnlineComponents() {
    // The classes of src/online.
    COMPONENT_TYPE(ShareButton);
    COMPONENT_TYPE(InitUISpriteFromAssetBundle);
    COMPONENT_TYPE(LoadingBoxManager);
    // OnlineBot and testt come from online/development, yet they are entered unconditionally, with
    // no build switch around them.
    COMPONENT_TYPE(OnlineBot);
    COMPONENT_TYPE(OtherPlayer);
    COMPONENT_TYPE(OtherPlayerGenerateManager);
    COMPONENT_TYPE(OtherPlayerMovementController);
    COMPONENT_TYPE(UI_FriendEventMenu);
    COMPONENT_TYPE(UI_OnlineChatMenu);
    // The class name has to match its declaration letter for letter, so this spelling can only
    // change together with the header.
    COMPONENT_TYPE(UI_OnlineChatMenuFriendtemIcon);
    COMPONENT_TYPE(testt);
    COMPONENT_TYPE(UI_ChatMenu);
}

}  // namespace gf
