/*
 * Restarts a routine for each dragged record that loads its picture and then its card portrait,
 * and shows the eye for cards and characters.
 */
#include "inventory/drag/DragObject.h"

#include "core/ExClass.h"
#include "engine/canvas/Image.h"
#include "inventory/icon/RecordPictures.h"

namespace gf {

Ref<Image> DragObject::Item() const { return ExClass::Parts(object())->Get<Image>("item"); }
Ref<Image> DragObject::Item2() const { return ExClass::Parts(object())->Get<Image>("item2"); }
Ref<Image> DragObject::Eye() const { return ExClass::Parts(object())->Get<Image>("eye"); }

void DragObject::SetDragObject(std::shared_ptr<InventoryDataUI> data) {
    // Without this stop, a slow load for the earlier record could finish late and cover the new
    // picture.
    filling_.Stop();
    filling_ = StartRoutine(SetDragObject_(std::move(data)));
}

Routine DragObject::SetDragObject_(std::shared_ptr<InventoryDataUI> data) {
    for (const Ref<Image>& part : {Item(), Item2(), Eye()}) ExClass::Off(part);
    ShowIfAny(Item(), co_await LoadPicture(data));
    ShowIfAny(Item2(), co_await LoadCardPortrait(data));
    Eye()->object().SetActive(ShowsCard(*data) || ShowsCharacter(*data));
}

}  // namespace gf
