/*
 * Draws the shown hot-key set as eight squares and acts when one is pressed. A full rebuild goes
 * from Reload through InitSkill to ReloadHotKey, which empties each square, looks up its saved
 * entry and lets DrawEntry fill it; only a square that was drawn gets an action. Two narrower
 * methods renew just the SP texts or the item counts. A press goes to ReadySkill, which looks the
 * entry up again, readies or cancels a skill, and leaves items and equipment to UseEntry.
 * Positions count from 1, but skillSlot is indexed from 0.
 */
#include "ui/hud/hotkey/UI_SkillBarMenu.h"

#include "combat/skill/SkillManager.h"
#include "core/DefineCommonText.h"
#include "core/GameMainController.h"
#include "data/player/DbHelperPlayer.h"
#include "data/save/PlayingDataSaveManager.h"
#include "detail/helper/ItemDetailHelperBase.h"
#include "engine/base/Format.h"
#include "engine/canvas/Label.h"
#include "features/item/UseItemManager.h"
#include "field/actor/Player.h"
#include "presentation/actor/SpriteManager.h"
#include "presentation/overhead/ObjectInfo.h"
#include "presentation/sprite/SpriteStore.h"
#include "rules/CharacterParameter.h"
#include "ui/button/CommonButton.h"

namespace gf {
namespace {

constexpr int kItemFrame = 1;

/// None for an empty position.
std::optional<TPlayerShortcutLocal> EntryAt(int posi, int slot) {
    for (const auto& entry : PlayingDataSaveManager::Instance()->pUiData.GetTPlayerShortcut(slot)) {
        // The first entry at the position decides, and a target id of 0 counts as empty.
        if (entry.position == posi) return entry.targetId != 0 ? std::optional(entry) : std::nullopt;
    }
    return std::nullopt;
}

std::shared_ptr<ItemData> StackOf(const TPlayerShortcutLocal& entry) {
    const auto stacks = DbHelperPlayer::Instance()->GetAllItem(entry.targetId);
    return stacks.empty() ? nullptr : stacks.front();
}

/// None unless the card is in a deck.
std::shared_ptr<SkillData> CardOf(const TPlayerShortcutLocal& entry) {
    const auto card = DbHelperPlayer::Instance()->GetSkillDataByTPlayerCardtId(entry.targetId);
    // DrawEntry reads card->activeSkill without a check and relies on the last of these tests.
    return card && card->GetIsEquip() && card->IsActiveSkill() ? card : nullptr;
}

std::string CountText(const ItemData& stack) { return Format("x{0}", stack.tPlayerData->count); }

std::string SpText(const SkillData& card) {
    const auto player = GameMainController::ReadyPlayer();
    const int cost = card.ActiveSkillSp();
    // With 20 SP, a cost of 30 gives the no-SP text and a cost of 20 gives "sp : 20", since just
    // enough will do. Without a ready player the cost is shown.
    if (player && player->charparam()->CurrentSp() < cost) return DefineCommonText::Instance()->noSpText;
    return Format("sp : {0}", cost);
}

void Empty(const HotKeySlot& key) {
    const auto button = key.object->Get<CommonButton>();
    // Drops the action as well as the picture, so that a square which loses its entry cannot fire
    // the old one.
    button->ResetAction();
    button->SetEnabled(false);
    key.Draw(SpriteStore::Instance()->GetUiSprite("skillSlotBg"), nullptr, "");
}

}  // namespace

void UI_SkillBarMenu::InitParts() {
    togBtn = OnClick("toggle", [this] {
        isslot1 = !isslot1;
        Reload();
    });
    for (int posi = 1; posi <= kHotKeys; ++posi) skillSlot.push_back({Part(ToText(posi))});
}

Routine UI_SkillBarMenu::InitFn() {
    Reload();
    // The opening goes on only when the squares are drawn.
    co_await rebuild_;
}

void UI_SkillBarMenu::Reload() {
    rebuild_.Stop();  // One that waits for an icon would finish later, and draw over the new one.
    rebuild_ = StartRoutine(InitSkill());
}

Routine UI_SkillBarMenu::InitSkill() {
    co_await WaitUntil([] { return static_cast<bool>(GameMainController::ReadyPlayer()); });
    co_await ReloadHotKey(ShownSet());
}

Routine UI_SkillBarMenu::ReloadHotKey(int slot) {
    Part<Label>("set_text")->SetText(ToText(slot));
    for (int posi = 1; posi <= kHotKeys; ++posi) {
        const HotKeySlot key = skillSlot[posi - 1];
        Empty(key);
        const auto entry = EntryAt(posi, slot);
        // On false the square stays as Empty left it: disabled and without an action.
        if (!entry || !co_await DrawEntry(key, *entry)) continue;
        const auto button = key.object->Get<CommonButton>();
        button->SetEnabled(true);
        // Captures the position and the set, not the entry, so a press acts on what is saved at
        // that moment.
        button->pointerDownAction = [this, posi, slot] { ReadySkill(posi, slot); };
    }
}

// Both parameters are taken by value: the routine may be suspended while an icon loads, and a
// reference could outlive what it refers to.
RoutineOf<bool> UI_SkillBarMenu::DrawEntry(HotKeySlot key, TPlayerShortcutLocal entry) {
    if (entry.type == SHORTCUT_TYPE::ITEM) {
        const auto stack = StackOf(entry);
        if (!stack || stack->tPlayerData->count < 1) co_return false;
        key.Draw(SpriteStore::Instance()->GetUiSprite("iconframe", kItemFrame), stack->item->GetSprite(),
                 CountText(*stack));
    } else if (entry.type == SHORTCUT_TYPE::EQUIP) {
        const auto piece = DbHelperPlayer::Instance()->GetEquipmentDataByTPlayerEquipmentId(entry.targetId);
        // A worn piece is not offered on the bar, unlike in HotKeyLook::Of, which shows it.
        if (!piece || piece->GetIsEquip()) co_return false;
        key.Draw(piece->GetFrameIcon(), piece->GetTargetItemSprite(), "");
    } else {
        // A type that is none of the three ends up with no card, and so with an empty square.
        const auto card = entry.type == SHORTCUT_TYPE::SKILL ? CardOf(entry) : nullptr;
        if (!card) co_return false;
        const SpritePtr icon = co_await LoadSkillIcon(card->activeSkill->id);
        key.Draw(card->GetFrameIcon(), icon, SpText(*card));
    }
    co_return true;
}

// Needs no wait, unlike a full rebuild, because the frame and icon stay as they were drawn.
void UI_SkillBarMenu::ReloadHotKeySpOnly(int slot) {
    for (int posi = 1; posi <= kHotKeys; ++posi) {
        const auto entry = EntryAt(posi, slot);
        if (!entry || entry->type != SHORTCUT_TYPE::SKILL) continue;
        if (const auto card = CardOf(*entry)) skillSlot[posi - 1].SetText(SpText(*card));
    }
}

void UI_SkillBarMenu::ReloadHotKeyItemCountOnly(int slot) {
    for (int posi = 1; posi <= kHotKeys; ++posi) {
        const auto entry = EntryAt(posi, slot);
        if (!entry || entry->type != SHORTCUT_TYPE::ITEM) continue;
        const auto stack = StackOf(*entry);
        if (!stack) {
            // A stack that is gone takes the square's action with it, not just its number.
            Empty(skillSlot[posi - 1]);
        } else if (stack->tPlayerData->count >= 1) {
            skillSlot[posi - 1].SetText(CountText(*stack));
        }
    }
}

void UI_SkillBarMenu::ReadySkill(int posi, int slot) {
    const auto player = GameMainController::ReadyPlayer();
    if (!player) return;
    const auto entry = EntryAt(posi, slot);
    if (!player->skillManager->IsSkillActiving) {
        // The test for cancelling comes first: a second press on the readied position must take
        // the skill back, not ready it again. While a skill is active neither branch is reached.
        if (player->skillManager->IsPreparingSkill(posi, slot)) {
            HideSkillReady();
        } else if (entry && entry->type == SHORTCUT_TYPE::SKILL) {
            ShowSkillReady(posi, slot);
        }
    }
    // Runs for a skill entry too, but UseEntry has no branch for that type and does nothing.
    if (entry) UseEntry(*entry);
}

void UI_SkillBarMenu::ShowSkillReady(int posi, int slot) {
    // Not tested for null here or in HideSkillReady; ReadySkill has done so before it calls
    // either.
    const auto player = GameMainController::ReadyPlayer();
    const std::string answer = player->skillManager->SetReadySkill(posi, slot);
    const auto overhead = player->objInfo();
    // The answer is either the mark for too little SP or the text to show overhead. The first is
    // reported even during a normal attack, the second is held back then.
    if (answer == SkillManager::kNotEnoughSp) {
        overhead->ShowExtraStatus(CAL_DAMAGE_RESULT_TYPE::NO_SP, player->object());
    } else if (!player->skillManager->IsNormalAttacking()) {
        overhead->ShowReadySkill(answer);
    }
}

void UI_SkillBarMenu::HideSkillReady() {
    const auto player = GameMainController::ReadyPlayer();
    player->objInfo()->HideReadySkill();
    player->skillManager->ResetReadySkill();
}

void UI_SkillBarMenu::UseEntry(const TPlayerShortcutLocal& entry) {
    if (entry.type == SHORTCUT_TYPE::ITEM) {
        // The bool is ignored, so the counts are redrawn whichever value comes back.
        UseItemManager::Instance()->UseItem(entry.targetId, WhileAlive([this](bool) { ReloadItemCount(); }));
    } else if (entry.type == SHORTCUT_TYPE::EQUIP) {
        // Has to come first, so that the sprite, the detail data and the bar are all refreshed
        // from the new equipment.
        DbHelperPlayer::Instance()->Equip(entry.targetId, true);
        GameMainController::ReadyPlayer()->spriteManager->RefreshEquipment();
        ItemDetailHelperBase::ReloadAllDataStatic(/*quickLoad=*/false);
        Reload();
    }
}

}  // namespace gf
