/*
 * Splits a message into pages at each '#' and turns them by taps on the mask button. That button's
 * action doubles as the state: SetMsg sets it, Dismiss and EndFn clear it, and IsTalking reads it.
 */
#include "ui/hud/UI_TalkMenu.h"

#include "engine/base/Strings.h"
#include "engine/canvas/Label.h"
#include "ui/button/CommonButton.h"

namespace gf {

void UI_TalkMenu::InitParts() {
    textMsg = Part<Label>("msg_text");
    nameMsg = Part<Label>("name_text");
    maskBtn = Part<CommonButton>("mask_btn");
    nameGroup = Part("name_group");
    minAliveTime = 0;
}

void UI_TalkMenu::SetMsg(const std::string& npcName, const std::string& msg, std::function<void()> nextAction) {
    talkList = Split(msg, '#');
    page_ = 0;
    nameGroup->SetActive(!npcName.empty());
    nameMsg->SetText(npcName);
    textMsg->SetText(talkList.front());
    maskBtn->pointerUpAction = [this, nextAction] { TurnPage(nextAction); };
}

void UI_TalkMenu::Dismiss() {
    maskBtn->pointerUpAction = nullptr;
    CloseWhenAble();
}

bool UI_TalkMenu::IsTalking() const { return object().IsActive() && maskBtn->pointerUpAction; }

void UI_TalkMenu::TurnPage(const std::function<void()>& nextAction) {
    // For "Hi#Bye" page_ starts at 0, the first tap shows "Bye", and the second finds no page
    // left.
    if (page_ + 1 < talkList.size()) {
        textMsg->SetText(talkList[++page_]);
    } else if (nextAction) {
        nextAction();
    } else {
        Dismiss();
    }
}

Routine UI_TalkMenu::EndFn() {
    maskBtn->pointerUpAction = nullptr;
    co_await NextFrame();
}

}  // namespace gf
