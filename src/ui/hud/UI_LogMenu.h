#pragma once

#include "ui/menu/UI_ManagerCore.h"

namespace gf {

class Label;

/// The last ten lines of a log. An opening takes those that wait at the hub.
class UI_LogMenu : public UI_ManagerCore {
public:
    void ShowMessage(std::string msg);
    /// Makes room for one more line.
    void ForceEndMsg();

protected:
    void InitParts() override;
    Routine InitFn() override;

private:
    Ref<Label> viewPortContent;
    std::vector<std::string> logList;
};

}  // namespace gf
