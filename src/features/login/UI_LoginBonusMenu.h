#pragma once

#include "ui/menu/UI_ManagerCore.h"

namespace gf {

struct MBonusExtras;
struct MGifts;

/// The board of today's gifts and bonus events. It only shows them: GiftSys hands the gifts out.
class UI_LoginBonusMenu : public UI_ManagerCore {
protected:
    void InitParts() override;
    Routine InitFn() override;
    Routine AfterFadeInFn() override;
    Routine BeforeDeactive() override;

private:
    Routine AddGiftRow(std::shared_ptr<MGifts> gift, bool isStored);
    void AddBonusRow(const MBonusExtras& bonus);
    void SetClosable(bool closable);
    void ReturnRows();
};

}  // namespace gf
