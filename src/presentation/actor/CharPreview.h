#pragma once

#include "data/Records.h"
#include "engine/object/Object.h"

namespace gf {

class ObjectPart;
struct CharacterSheets;

/// Shows a species with its equipment in a menu, inside the frame of its rank.
class CharPreview : public Component {
public:
    /// The main character. A clickable one opens the status menu.
    void SetByCurrentEquip(bool clickable);
    /// The ids are those of master rows, with 0 for no equipment.
    Routine InitChar(int monid, int hatid, int weaponid, int guardid, bool clickAble);

    /// Shows the group "0leg", "2leg" or "4leg" of a box, and gives it. Other numbers of legs change nothing.
    static Ref<Object> ShowBody(ObjectPart& box, int leg, const CharacterSheets& sheets);

private:
    void ShowPiece(const char* key, int equipmentId);

    /// The group of parts for the species' number of legs.
    Ref<Object> cha;
};

}  // namespace gf
