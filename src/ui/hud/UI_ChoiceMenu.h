#pragma once

#include <array>

#include "ui/menu/UI_ManagerCore.h"

namespace gf {

class Label;
class Layout;

/// A column of answers. A tap closes it, and then runs that answer's action.
class UI_ChoiceMenu : public UI_ManagerCore {
public:
    /// A text without an action is left out.
    void SetChoice(const std::vector<std::string>& c1, const std::vector<std::function<void()>>& c1A);

protected:
    void InitParts() override;
    Routine InitFn() override;
    Routine AfterFadeInFn() override;
    Routine EndFn() override;

private:
    static constexpr size_t kMostChoices = 5;

    std::array<Ref<Label>, kMostChoices> cT;
    std::array<Ref<CommonButton>, kMostChoices> cE;
    Ref<Layout> vg;
};

}  // namespace gf
