/*
 * Holds the picture loading and display rules that the record views share. The loaders turn the
 * callback of GetIcon into a value that a calling routine can await, and the Show functions hide a
 * part when it has nothing to show.
 */
#include "inventory/icon/RecordPictures.h"

#include "data/master/MMonster.h"
#include "data/player/SkillData.h"
#include "engine/base/Format.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"

namespace gf {

bool ShowsCard(const InventoryDataUI& record) {
    return record.inventoryType == INVENTORY_TYPE::CARD || record.inventoryType == INVENTORY_TYPE::LIBCARD;
}

bool ShowsCharacter(const InventoryDataUI& record) {
    return record.inventoryType == INVENTORY_TYPE::CHARACTER || record.inventoryType == INVENTORY_TYPE::LIBCHAR;
}

// The record is taken by value, so the routine itself keeps it alive while the load is pending.
RoutineOf<SpritePtr> LoadPicture(std::shared_ptr<InventoryDataUI> record) {
    SpritePtr picture;
    co_await record->GetIcon([&picture](SpritePtr loaded) { picture = std::move(loaded); });
    co_return picture;
}

RoutineOf<SpritePtr> LoadCardPortrait(std::shared_ptr<InventoryDataUI> record) {
    // Null for anything but a card, and then nothing is loaded and the empty face is returned at
    // once.
    const auto monster = ShowsCard(*record) ? MMonster::Get(record->cardData->cardData->monsterId) : nullptr;
    // Shared, since the load may still answer after this routine has been stopped.
    const auto face = std::make_shared<SpritePtr>();
    if (monster) co_await monster->GetIcon([face](SpritePtr loaded) { *face = std::move(loaded); });
    co_return *face;
}

std::string StackText(int count) {
    constexpr int kMostShown = 99;
    return Format("x{0}", count > kMostShown ? "99+" : std::to_string(count));
}

void ShowIfAny(Ref<Image> image, SpritePtr picture) {
    // Tested before the move below, which leaves the pointer empty.
    image->object().SetActive(picture != nullptr);
    image->sprite = std::move(picture);
}

void ShowRebirths(Ref<Object> group, Ref<Label> count, int rebirths) {
    group->SetActive(rebirths > 0);
    count->SetText(std::to_string(rebirths));
}

}  // namespace gf
