#pragma once

#include "ui/menu/UI_ManagerCore.h"

namespace gf {

class Label;

/// Shows what somebody says, a page to a tap.
class UI_TalkMenu : public UI_ManagerCore {
public:
    /// Starts at the first page. After the last, `nextAction` runs; without one the box closes.
    void SetMsg(const std::string& npcName, const std::string& msg, std::function<void()> nextAction);
    /// Takes no more taps, and closes as soon as it can.
    void Dismiss();
    /// Open, and not on its way out.
    bool IsTalking() const;

protected:
    void InitParts() override;
    Routine EndFn() override;

private:
    void TurnPage(const std::function<void()>& nextAction);

    Ref<Label> textMsg, nameMsg;
    Ref<CommonButton> maskBtn;
    Ref<Object> nameGroup;
    std::vector<std::string> talkList;
    size_t page_ = 0;
};

}  // namespace gf
