#pragma once

#include "inventory/InventoryDataUI.h"

namespace gf {

class Image;
class Label;
class Object;

// What every view of a record has in common.

/// Owned, or in the picture book.
bool ShowsCard(const InventoryDataUI& record);
bool ShowsCharacter(const InventoryDataUI& record);

RoutineOf<SpritePtr> LoadPicture(std::shared_ptr<InventoryDataUI> record);
/// The face of a card's monster. None for any other record.
RoutineOf<SpritePtr> LoadCardPortrait(std::shared_ptr<InventoryDataUI> record);

/// "x5", and "x99+" from a hundred on.
std::string StackText(int count);

/// Shows the image's object exactly when there is a picture.
void ShowIfAny(Ref<Image> image, SpritePtr picture);
/// The clover with its count, shown only above 0.
void ShowRebirths(Ref<Object> group, Ref<Label> count, int rebirths);

}  // namespace gf
