/*
 * Turns saved hot-key entries into pictures and texts. HotKeyLook::Of tries the equipped cards,
 * then the items, then the equipment, and the first match fills the look; with no match only the
 * default frame is left and assigned is false. HotKeySlot puts a frame, an icon and a text on one
 * square.
 */
#include "ui/hud/hotkey/HotKeySlot.h"

#include <algorithm>

#include "data/player/DbHelperPlayer.h"
#include "data/save/PlayingDataSaveManager.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "presentation/sprite/SpriteStore.h"

namespace gf {
namespace {

int RowId(const ItemData& stack) { return stack.tPlayerData->id; }
int RowId(const IUpgradeData& piece) { return piece.GetTPlayerDataID(); }

/// The first of `owned` that an entry of that type and position names.
template <class View>
std::shared_ptr<View> Held(const Rows<View>& owned, SHORTCUT_TYPE type, int slot, int position) {
    for (const auto& entry : PlayingDataSaveManager::Instance()->pUiData.GetTPlayerShortcut(slot)) {
        // The type is checked before the id, so an entry for item 7 cannot pick a card whose row
        // id is also 7.
        if (entry.position != position || entry.type != type) continue;
        const auto found = std::ranges::find(owned, entry.targetId, [](const auto& view) { return RowId(*view); });
        // An entry whose target is not among `owned` is passed over, so a position that points at
        // something gone reads as empty.
        if (found != owned.end()) return *found;
    }
    return nullptr;
}

}  // namespace

RoutineOf<HotKeyLook> HotKeyLook::Of(int slot, int position) {
    const auto owned = DbHelperPlayer::Instance();
    HotKeyLook look{.frame = SpriteStore::Instance()->GetUiSprite("iconframe"), .assigned = true};
    if (const auto card = Held(owned->GetEquippingSkill(), SHORTCUT_TYPE::SKILL, slot, position)) {
        look.frame = card->GetFrameIcon();
        // A card without an active skill keeps its frame and still counts as assigned, but has no
        // name or icon.
        if (card->activeSkill) {
            look.name = card->activeSkill->name();
            look.icon = co_await LoadSkillIcon(card->activeSkill->id);
        }
    } else if (const auto stack = Held(owned->GetAllItem(), SHORTCUT_TYPE::ITEM, slot, position)) {
        look.icon = stack->item->GetSprite();
        look.name = stack->item->name();
        look.count = stack->tPlayerData->count;
    } else if (const auto piece = Held(owned->GetAllEquipment(), SHORTCUT_TYPE::EQUIP, slot, position)) {
        look.frame = piece->GetFrameIcon();
        look.icon = piece->GetTargetItemSprite();
        look.name = piece->equipment ? piece->equipment->name() : "";
        look.rankUps = piece->GetReborn();
    } else {
        look.assigned = false;
    }
    co_return look;
}

RoutineOf<SpritePtr> LoadSkillIcon(int activeSkillId) {
    // Shared, since a load may still answer after this routine has been stopped.
    const auto icon = std::make_shared<SpritePtr>();
    co_await SpriteStore::Instance()->GetSkillSprite(activeSkillId, [icon](SpritePtr loaded) { *icon = loaded; });
    co_return *icon;
}

void HotKeySlot::Draw(SpritePtr frame, SpritePtr icon, const std::string& text) const {
    object->Get<Image>()->SetSprite(std::move(frame));
    const Ref<Object> img = object->Find("img");
    img->SetActive(icon != nullptr);
    img->Get<Image>()->SetSprite(std::move(icon));
    SetText(text);
}

// Apart from Draw, so that the bar can change a count or an SP text without touching the frame and
// icon.
void HotKeySlot::SetText(const std::string& text) const {
    const Ref<Object> label = object->Find("text");
    label->SetActive(!text.empty());
    label->Get<Label>()->SetText(text);
}

}  // namespace gf
