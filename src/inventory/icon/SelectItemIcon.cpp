/*
 * Fills a cell's named parts from a record. OnCreate looks the parts up once, so it has to run
 * before Init. Init sets what is known at once and leaves the pictures to a routine, which it
 * restarts for each record.
 */
#include "inventory/icon/SelectItemIcon.h"

#include "core/ExClass.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "inventory/icon/RecordPictures.h"

namespace gf {

void SelectItemIcon::OnCreate() {
    ObjectPart& parts = *ExClass::Parts(object());
    item_frame = parts.Get<Image>("item_frame");
    item_img = parts.Get<Image>("item_img");
    item2_img = parts.Get<Image>("item2_img");
    element_img = parts.Get<Image>("element_img");
    item_eye_img = parts.Get("item_eye_img");
    clover_group = parts.Get("clover_group");
    itemcount_group = parts.Get("itemcount_group");
    equipping_img = parts.Get("equipping_img");
    clover_text = parts.Get<Label>("clover_text");
    itemcount_text = parts.Get<Label>("itemcount_text");
    parts.Get("material_img")->SetActive(false);
}

// The record must not be null, as it is read right away.
void SelectItemIcon::Init(std::shared_ptr<InventoryDataUI> e) {
    item_frame->sprite = e->GetFrameIcon();
    // Emptied first, so the pictures of the previous record don't stay up while the new ones load.
    item_img->sprite = item2_img->sprite = nullptr;
    item2_img->object().SetActive(ShowsCard(*e));
    // Stopped before the next load starts, or a slow picture of the previous record could land on
    // this one.
    loading_.Stop();
    loading_ = StartRoutine(LoadPictures(e));
    item_eye_img->SetActive(ShowsCard(*e) || ShowsCharacter(*e));
    ShowRebirths(clover_group, clover_text, e->reborn());
    itemcount_group->SetActive(e->count() > 1);
    itemcount_text->SetText(StackText(e->count()));
    equipping_img->SetActive(e->IsEquip());
    ShowIfAny(element_img, e->GetElementIcon());
}

// The pictures load one after the other. For records other than cards the portrait is null, and
// Init has already hidden its image.
Routine SelectItemIcon::LoadPictures(std::shared_ptr<InventoryDataUI> e) {
    item_img->SetSprite(co_await LoadPicture(e));
    item2_img->SetSprite(co_await LoadCardPortrait(e));
}

}  // namespace gf
