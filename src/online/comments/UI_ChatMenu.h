#pragma once

#include <string>

#include "core/GlobalEnum.h"
#include "ui/menu/UI_ManagerCore.h"

namespace gf {

class InputField;
class Label;
struct TChatsList;

/// The comment board of one item, monster or boss. It closes when the web service fails it.
class UI_ChatMenu : public UI_ManagerCore {
public:
    Routine RefreshContent();
    /// Posts what has been typed.
    void AddMessage();

    // The subject, set by the opener each time.
    CHAT_TYPE type = CHAT_TYPE::NONE;
    int innerId = 0;
    std::string title;

protected:
    void InitParts() override;
    void OnUpdate() override;
    void OnDisable() override;
    Routine InitFn() override { return RefreshContent(); }
    Routine EndFn() override;

private:
    Routine Post();
    void ShowComments(const TChatsList& comments);
    void GiveUp();
    void Unlock();

    Ref<Label> label, main_content, placeHolder;
    Ref<InputField> input_text;
    /// What is typed has been posted, and the next refresh adds it to the list.
    bool addFromLocal = false;
    bool holdsLock_ = false;
};

}  // namespace gf
