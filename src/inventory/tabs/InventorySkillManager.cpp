/*
 * Lists either the active skills, one row for each record, or a single block with the player's
 * passive effects. currentMode decides which: the two middle buttons change it through SwitchTo,
 * which marks the right button and reloads, and DoInitContentItem reads it when the rows are
 * built. DoInitMiddleContent marks the button too, so a mode set by the opener shows correctly
 * from the start.
 */
#include "inventory/tabs/InventorySkillManager.h"

#include <algorithm>

#include "core/ExClass.h"
#include "core/GameMainController.h"
#include "data/player/SkillData.h"
#include "data/save/PlayingDataSaveManager.h"
#include "detail/CommonMenuHelper.h"
#include "engine/base/Format.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "field/actor/Player.h"
#include "inventory/icon/RecordPictures.h"
#include "rules/bonus/EquipSkillData.h"
#include "rules/upgrade/CardMenuHelper.h"
#include "ui/InputMenu.h"
#include "ui/button/CommonButton.h"

namespace gf {
namespace {

bool IsOnHotKey(int cardId) {
    return std::ranges::any_of(PlayingDataSaveManager::Instance()->pUiData.GetTPlayerShortcut(),
                               [cardId](const TPlayerShortcutLocal& entry) {
                                   // Type and id must both match, so an entry of another type with
                                   // the same targetId does not count. The id compared is the
                                   // inventoryId that AddSkillRow passes in.
                                   return entry.ShortcutType() == SHORTCUT_TYPE::SKILL && entry.targetId == cardId;
                               });
}

}  // namespace

Routine InventorySkillManager::SetUp() {
    NormalMenuMode();
    InitTitle(MTEXT_NUM::UI_MENU_Skill);
    InitLabel("", ExClass::Text(MTEXT_NUM::UI_Equipping));
    // Awaited here, where the other tabs just return it, because the control must be switched off
    // after CommonInit has ended.
    co_await CommonInit(kCellsPerPage);
    pm->SetControl(false);
}

// As wide as the list it may open over, whose close button it then covers.
void InventorySkillManager::NormalMenuMode() { Reshape({.size = {280, 350}, .listTop = 50, .listHeight = 260}); }

Routine InventorySkillManager::DoInitMiddleContent() {
    AddMiddleButton(MTEXT_NUM::UI_Activeskill, [this] { SwitchTo(mode::active); });
    AddMiddleButton(MTEXT_NUM::UI_Passiveskill, [this] { SwitchTo(mode::passive); });
    MarkMode();
    co_await NextFrame();
}

void InventorySkillManager::SwitchTo(mode wanted) {
    // exchange stores the new mode and gives back the old one, so pressing the button of the mode
    // already shown ends here without a reload.
    if (std::exchange(currentMode, wanted) == wanted) return;
    MarkMode();
    StartRoutine(ReLoad());
}

void InventorySkillManager::MarkMode() {
    for (const Ref<CommonButton>& button : parts()->Get("mid_menu_group")->GetAllInChildren<CommonButton>()) {
        button->allowActive = true;
        // The mode's number is compared with the button's place among its siblings. active is 0
        // and passive is 1, so DoInitMiddleContent has to add the buttons in the order of the
        // enum.
        button->SetIsActived(button->object().SiblingIndex() == static_cast<int>(currentMode));
    }
}

Routine InventorySkillManager::DoInitContentItem(Records toshowData) {
    co_await BeginRows();
    if (currentMode == mode::active) {
        for (const Record& data : toshowData) co_await AddSkillRow(data);
    } else {
        AddPassiveBlock();
    }
    co_await EndRows();
}

Routine InventorySkillManager::AddSkillRow(Record data) {
    const Ref<Object> source = InputMenu::Instance()->GetMenuObject(InputMenu::PARTS::skillEquipContentNew);
    // A clone of InputMenu's object, placed under mainContent, where the gift and news tabs get
    // their rows from AddRow.
    const Ref<ObjectPart> row = ExClass::Parts(source->Clone(mainContent));
    row->Get<Image>("frame_img")->sprite = data->GetFrameIcon();
    row->Get<Image>("skill_img")->SetSprite(co_await LoadPicture(data));
    row->Get<Image>("element_img")->sprite = data->GetElementIcon();
    ShowRebirths(row->Get("clover_group"), row->Get<Label>("clover_text"), data->reborn());
    row->Get<Label>("name_text")->SetText(data->cardData->activeSkill->name());
    row->Get<Label>("level_text")->SetText(Format("Lv {0}", data->level));
    row->Get<Label>("detail_text")->SetText(CardMenuHelper::GetActiveSkillDetail(*data->cardData));
    row->Get("equipping_img")->SetActive(IsOnHotKey(data->inventoryId));

    // One button serves both the press, which opens the detail, and the drag of this record.
    CommonButton& button = *row->object().Get<CommonButton>();
    button.pointerUpAction = WhileAlive([this, data] { ViewItemDetail(data); });
    MakeDragSource(button, data);
}

void InventorySkillManager::AddPassiveBlock() {
    // The effects come from the player's eqSkillData and not from the tab's records. Without a
    // ready player nothing is added and the list stays empty.
    if (const Ref<Player> player = GameMainController::ReadyPlayer()) {
        CommonMenuHelper::InitContent(mainContent,
                                      CardMenuHelper::GetCardTextPassive(player->eqSkillData->AllPassiveData, false));
    }
}

}  // namespace gf
