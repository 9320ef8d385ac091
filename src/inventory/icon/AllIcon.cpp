/*
 * Draws one record, or one piece of upgrade data, into a fixed set of images and labels. Each
 * drawing starts with Blank, which stops the previous routine and hides the parts, so nothing of
 * the last record shows through. Records are drawn by a routine that waits for their pictures,
 * upgrade data in one go. ShowAfterStart stores its argument until the component is both started
 * and enabled, while Show draws at once and stores nothing.
 */
#include "inventory/icon/AllIcon.h"

#include "data/master/MMonster.h"
#include "data/player/IUpgradeData.h"
#include "engine/base/Format.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "inventory/InventoryDataConnector.h"
#include "inventory/icon/RecordPictures.h"

namespace gf {
namespace {

/// Of a monster's face, to fit the window of a card.
constexpr float kPortraitScale = 0.66f;

std::string LevelBadge(const char* pattern, int level) { return level > 0 ? Format(pattern, level) : ""; }

// A level of 0 and a stack of one get no badge. A character at level 12 reads "lv12", equipment at
// level 3 "+3", an item held 5 times "x5".
std::string BadgeOf(const InventoryDataUI& record) {
    switch (record.inventoryType) {
        case INVENTORY_TYPE::CHARACTER: return LevelBadge("lv{0}", record.level);
        case INVENTORY_TYPE::EQUIPMENT:
        case INVENTORY_TYPE::CARD: return LevelBadge("+{0}", record.level);
        default: return record.count() > 1 ? StackText(record.count()) : "";
    }
}

}  // namespace

void AllIcon::OnStart() {
    isStarted = true;
    DrawWaiting();
}

// An enable that comes before OnStart draws nothing; OnStart then makes up for it.
void AllIcon::OnEnable() {
    if (isStarted) DrawWaiting();
    isEnabled = true;
}

void AllIcon::ShowAfterStart(std::shared_ptr<InventoryDataUI> e) {
    localE = std::move(e);
    if (isStarted && isEnabled) DrawWaiting();
}

void AllIcon::ShowAfterStart(std::shared_ptr<const IUpgradeData> e) {
    localE2 = std::move(e);
    if (isStarted && isEnabled) DrawWaiting();
}

void AllIcon::ShowByGachaType(GACHA_TYPE type, int id, int rebirths, int count) {
    const auto record = InventoryDataConnector::DoConvertData(type, id);
    if (record) {
        record->SetReborn(rebirths);
        record->SetCount(count);
    }
    // A null record is passed on too, and empties the icon.
    Show(record);
}

void AllIcon::ShowMonster(int id, int rebirths, bool showFrame) {
    const auto record = InventoryDataConnector::DoConvertData(MMonster::Get(id));
    if (record) record->SetReborn(rebirths);
    Draw(record, showFrame);
}

void AllIcon::Clear() {
    Blank();
    localE = nullptr;
    localE2 = nullptr;
    isEnabled = false;
}

void AllIcon::Blank() {
    // Has to come first: a routine still waiting for a picture would otherwise fill the parts
    // again after they were hidden.
    drawing_.Stop();
    for (const Ref<Image>& image : {frame, card, monster, equipment, element}) ShowIfAny(image, nullptr);
    DrawMarks(0, "");
}

void AllIcon::DrawWaiting() {
    // A remembered record takes precedence over remembered upgrade data. Clear forgets both.
    if (localE) {
        Show(localE);
    } else if (localE2) {
        DrawUpgradeData(*localE2);
    }
}

void AllIcon::Draw(std::shared_ptr<InventoryDataUI> e, bool showFrame) {
    Blank();
    if (e) drawing_ = StartRoutine(DrawRecord(std::move(e), showFrame));
}

Routine AllIcon::DrawRecord(std::shared_ptr<InventoryDataUI> e, bool showFrame) {
    if (showFrame) ShowIfAny(frame, e->GetFrameIcon());
    // Set for every record, since the same image holds a character at full size and a card's
    // monster at 0.66. Without the reset, a character drawn after a card would stay small.
    monster->object().SetLocalScale(Vec3(ShowsCard(*e) ? kPortraitScale : 1));
    const Ref<Image> part = ShowsCard(*e) ? card : ShowsCharacter(*e) ? monster : equipment;
    const SpritePtr picture = co_await LoadPicture(e);
    part->object().SetActive(true);
    part->sprite = picture;
    if (const SpritePtr face = co_await LoadCardPortrait(e)) ShowIfAny(monster, face);
    DrawMarks(e->reborn(), BadgeOf(*e));
    ShowIfAny(element, e->GetElementIcon());
}

void AllIcon::DrawUpgradeData(const IUpgradeData& e) {
    Blank();
    ShowIfAny(frame, e.GetFrameIcon());
    ShowIfAny(equipment, e.GetTargetItemSprite());
    DrawMarks(e.GetReborn(), LevelBadge("+{0}", e.GetLevel()));
    ShowIfAny(element, e.GetElementIcon());
}

// Zero rebirths and an empty badge hide their groups, which is how Blank clears them.
void AllIcon::DrawMarks(int rebirths, const std::string& badge) {
    ShowRebirths(cloverGroup, clover, rebirths);
    itemCountGroup->SetActive(!badge.empty());
    itemcount->SetText(badge);
}

}  // namespace gf
