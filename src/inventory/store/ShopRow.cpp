/*
 * Copies the values of a row into the named parts of a row object.
 */
#include "inventory/store/ShopRow.h"

#include "core/ObjectPart.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "ui/button/CommonButton.h"

namespace gf {

// Every part is written, even with an empty value, because the object may come from a pool and
// still show its last offer. The tap action is replaced likewise.
void ShopRow::Fill(ObjectPart& row) const {
    row.Get<Image>("item_img")->sprite = icon;
    row.Get<Image>("frame")->sprite = frame;
    row.Get<Label>("name_text")->SetText(name);
    row.Get<Label>("detail_text")->SetText(detail);
    row.Get<Label>("price_text")->SetText(price);
    row.Get("coin")->SetActive(currency == Currency::Coin);
    row.Get("gem")->SetActive(currency == Currency::Gem);
    row.object().Get<CommonButton>()->pointerUpAction = onTap;
}

}  // namespace gf
