#pragma once

#include "data/Records.h"
#include "engine/object/Object.h"

namespace gf {

struct CharacterSheets;

/// Shows a species with its equipment in a menu, inside the frame of its rank.
class CharPreview : public Component {
public:
    /// The main character. A clickable one opens the status menu.
    void SetByCurrentEquip(bool clickable);
    /// The ids are those of master rows, with 0 for no equipment.
    Routine InitChar(int monid, int hatid, int weaponid, int guardid, bool clickAble);

private:
    void ShowBody(int leg, const CharacterSheets& sheets);
    void ShowPiece(const char* key, int equipmentId);

    /// The group of parts for the species' number of legs.
    Ref<Object> cha;
};

}  // namespace gf
