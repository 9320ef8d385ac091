// The tabs of the species' skills and of the extra slots.
#include "core/ColorDefine.h"
#include "core/ExClass.h"
#include "core/GameMainController.h"
#include "data/master/MPassiveSkill.h"
#include "data/player/DbHelperPlayer.h"
#include "detail/character/ItemDetailCharacterHelper.h"
#include "engine/base/Format.h"
#include "engine/canvas/Box.h"
#include "inventory/InventoryDataUI.h"
#include "rules/CharacterMenuHelper.h"
#include "rules/PlayingData.h"
#include "ui/button/ButtonGroup.h"
#include "ui/overlay/GlobalMenuManager.h"

namespace gf {
namespace {

using enum MTEXT_NUM;

// Extra slots follow the species' levels in one numbering: slot 0 is this level, slot 2 is two
// above it, and InitCharUISkill subtracts it to get the slot back.
constexpr int kFirstExtraLevel = PlayerData::kSpeciesSlots + 1;

void AddSpacer(Ref<Object> tabs) { Object::Create("spacer", tabs)->GetOrAdd<Box>(); }

}  // namespace

void ItemDetailCharacterHelper::AddSkillTabs(Ref<Object> tabs) {
    for (int lv = 1; lv <= PlayerData::kSpeciesSlots; ++lv) {
        // A level without a skill still takes up its place, so the tabs after it keep their
        // positions.
        if (Shown().GetPassiveSkillId(lv) == 0) {
            AddSpacer(tabs);
            continue;
        }
        // A locked skill keeps a working tab; only the label differs, and does not tell the level.
        const std::string label =
            Shown().IsSkillActive(lv) ? Format("{0} Lv{1}", ExClass::Text(UI_MENU_Skill), lv) : ExClass::Text(UI_Lock);
        AddTab(tabs, label, [this, lv] { Start(InitCharUISkill(lv)); });
    }
    AddSpacer(tabs);
}

void ItemDetailCharacterHelper::AddExtraTabs(Ref<Object> tabs) {
    // The smaller of what the species allows and what a row can store; with 0 no tab is added.
    const int slots = std::min(Shown().baseMonsterData->extraSkillSlot, TPlayerCharacter::maxExSlot);
    for (int slot = 0; slot < slots; ++slot) {
        const std::string label = Format("Ex{0}", slot + 1);
        if (_invData->isViewMode()) {
            // Only for show: the button is inactive and has no action.
            CommonMenuHelper::InitCommonBtn(tabs, label, {}, std::nullopt, /*isActive=*/false, label, false);
        } else if (Shown().tPlayerCharacter->GetExSkillIdAtSlot(slot) != 0) {
            // A filled slot opens its skill, with a button to remove it; an empty one opens the
            // shop.
            AddTab(tabs, Format("<color={0}>{1}</color>", ColorDefine::HAS_SKILLEX_BTN, label),
                   [this, slot] { Start(InitCharUISkill(kFirstExtraLevel + slot)); });
        } else {
            AddTab(tabs, label, [this, slot] { ShowSkillShop(slot); });
        }
    }
}

Routine ItemDetailCharacterHelper::InitCharUISkill(int lv) {
    co_await ShowRows(CharacterMenuHelper::GetCharcterPassiveSkill(Shown(), lv));
    // The window may have been closed while the rows were being shown, and then its parts must not
    // be touched.
    if (!IsWindowOpen()) co_return;
    lv >= kFirstExtraLevel ? InitRemoveSkillBtn(lv - kFirstExtraLevel) : InitBottomBtn();
    Part("infotext")->SetActive(true);
}

void ItemDetailCharacterHelper::ShowSkillShop(int slot) {
    InitBuySkillBtn(slot);
    // Rank 1 matches the tab that InitChooseSkillByLevel marks as selected.
    Start(InitCharUIBuySkill(1, slot));
}

void ItemDetailCharacterHelper::InitBuySkillBtn(int slot) {
    ClearBottomBtn(_detailObj);
    const Ref<Object> ranks = Part("buttom_btn_g");
    for (int rank = 1; rank <= kTopRank; ++rank) InitChooseSkillByLevel(ranks, rank, slot);
    // The group was there before these tabs were added, so it has to take them in anew.
    ranks->Get<ButtonGroup>()->ReloadButtonGroup();
}

void ItemDetailCharacterHelper::InitChooseSkillByLevel(Ref<Object> group, int rank, int slot) {
    const auto show = [this, rank, slot] { Start(InitCharUIBuySkill(rank, slot)); };
    AddTab(group, Format("Rank{0}", rank), show, /*selected=*/rank == 1);
}

Routine ItemDetailCharacterHelper::InitCharUIBuySkill(int viewRank, int slot) {
    // A purchase marks the items as changed before the reload; removing a skill does not.
    const Action afterPurchase = Keeping([this] {
        MarkItemsChanged();
        ReloadAfterSkillChange();
    });
    co_await ShowRows(CharacterMenuHelper::GetBuyablePassiveSkill(Shown(), viewRank), afterPurchase, slot);
}

void ItemDetailCharacterHelper::InitRemoveSkillBtn(int slot) {
    ClearBottomBtn(_detailObj);
    // Buying is offered for a filled slot as well, and leads to the same shop.
    AddButton(Part("buttom_btn_l"), UI_COMMON_Buy, Keeping([this, slot] { ShowSkillShop(slot); }));

    const auto skill = MPassiveSkill::Get(Shown().tPlayerCharacter->GetExSkillIdAtSlot(slot));
    // The question ends without a name when no skill is found for the id.
    const std::string question = ExClass::Text(UI_ALERT_MSG_ConfirmDeleteExSkill) + "\n" + (skill ? skill->name() : "");
    const Action remove = Keeping([this, slot] {
        DbHelperPlayer::Instance()->DeleteExtraSkill(_invData->inventoryId, slot);
        ReloadAfterSkillChange();
    });
    AddButton(Part("buttom_btn_r"), UI_COMMON_Remove,
              [question, remove] { GlobalMenuManager::Instance()->ShowAlert(question, "", nullptr, remove, [] {}); });
}

void ItemDetailCharacterHelper::ReloadAfterSkillChange() {
    // The player on the field takes over changed skills through the same call as after a rebirth.
    if (GameMainController::ReadyPlayer()) PlayingData::Instance()->UpdatePlayingAfterReborn();
    ReloadAllData(false);
    Start(ReloadWindowById(_invData->inventoryId));
}

}  // namespace gf
