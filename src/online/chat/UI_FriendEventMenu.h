#pragma once

#include <optional>

#include "online/realtime/OnlineRecords.h"
#include "ui/menu/UI_ManagerCore.h"

namespace gf {

/// Asks whether to accept an invitation into a party.
class UI_FriendEventMenu : public UI_ManagerCore {
public:
    /// Does nothing while another invitation is showing.
    static void OpenAccept(const PartyRequestData& from);

    std::optional<PartyRequestData> requestFrom;

protected:
    void InitParts() override;
    Routine InitFn() override;
    Routine EndFn() override;

private:
    void Accept();
    void Decline() { CloseWhenAble(); }

    /// A failed read gives no answer, so Accept can be pressed again. Only the first answer counts.
    bool answered_ = false;
};

}  // namespace gf
