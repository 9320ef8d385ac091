/*
 * Draws a character in a framed box: body, worn pieces, rank frame and stars. SetByCurrentEquip
 * gathers the ids of the current player and starts InitChar, which also takes ids directly.
 * InitChar waits for the sprite sheets, then lets ShowBody choose the group for the number of legs
 * and ShowPiece fill in the equipment.
 */
#include "presentation/actor/CharPreview.h"

#include "core/ExClass.h"
#include "core/GameMainController.h"
#include "engine/canvas/Image.h"
#include "field/actor/Player.h"
#include "presentation/actor/CharacterRig.h"
#include "presentation/actor/WornEquipment.h"
#include "presentation/sprite/SpriteStore.h"
#include "rules/CharacterParameter.h"
#include "ui/button/CommonButton.h"
#include "ui/menu/UIManager.h"

namespace gf {
namespace {

constexpr int kStars = 6;

/// A group has those of these parts that its build needs.
constexpr std::pair<const char*, CHARACTER_SPRITE> kBodyParts[] = {
    {"head", CHARACTER_SPRITE::FACEDOWN}, {"body", CHARACTER_SPRITE::BODY}, {"tail", CHARACTER_SPRITE::TAIL},
    {"l", CHARACTER_SPRITE::TAIL},        {"r", CHARACTER_SPRITE::TAIL},
};

// Gives 0 for an empty slot; ShowPiece hides the image when an id leads to no equipment.
int WornId(EQUIPMENT_TYPE type) {
    const auto piece = WornEquipment(type);
    return piece ? piece->GetItemID() : 0;
}

}  // namespace

void CharPreview::SetByCurrentEquip(bool clickable) {
    const int species = GameMainController::Instance()->CurrentPlayer->charparam()->MMonster_id;
    StartRoutine(InitChar(species, WornId(EQUIPMENT_TYPE::HAT), WornId(EQUIPMENT_TYPE::WEAPON),
                          WornId(EQUIPMENT_TYPE::GUARD), clickable));
}

Routine CharPreview::InitChar(int monid, int hatid, int weaponid, int guardid, bool clickAble) {
    const std::shared_ptr<MMonster> species = MMonster::Get(monid);
    // An unknown species leaves the box as it was. The box also stays unchanged while the sheets
    // load, since drawing starts after the wait.
    if (!species) co_return;
    const CharacterSheets sheets = co_await CharacterSheets::Load(monid);
    // Must come before the pieces, because ShowPiece looks for their images inside cha.
    cha = ShowBody(*ExClass::Parts(object()), species->leg, sheets);
    ShowPiece("hat", hatid);
    ShowPiece("weapon", weaponid);
    ShowPiece("guard", guardid);

    ObjectPart& parts = *ExClass::Parts(object());
    parts.Get<Image>("frame_img")->sprite = SpriteStore::Instance()->GetUiSprite("iconframe", species->rank);
    // A box can be filled more than once, so the earlier action is removed first; otherwise a box
    // that is no longer clickable would still open the menu.
    parts.Get<CommonButton>("frame_img")->ResetAction();
    if (clickAble)
        parts.Get<CommonButton>("frame_img")->pointerUpAction = [] { UIManager::Open(&UIManager::OpenStatusMenu); };
    // Rank 3 lights s1 to s3 and switches s4 to s6 off, which also clears the stars of a previous
    // character.
    for (int star = 1; star <= kStars; ++star) parts.Get("s" + std::to_string(star))->SetActive(species->rank >= star);
}

Ref<Object> CharPreview::ShowBody(ObjectPart& box, int leg, const CharacterSheets& sheets) {
    const auto keyOf = [](int legs) { return std::to_string(legs) + "leg"; };
    if (!box.ContainKeys(keyOf(leg))) return nullptr;
    // All three groups must exist in the box. For two legs "2leg" is switched on and "0leg" and
    // "4leg" off, so a previous body does not show through.
    for (const int legs : {0, 2, 4}) box.Get(keyOf(legs))->SetActive(legs == leg);
    const Ref<Object> group = box.Get(keyOf(leg));
    for (const auto& [key, picture] : kBodyParts) {
        // A part that the group lacks is skipped. The tail, l and r images all take the TAIL
        // picture.
        if (const Ref<Image> image = ExClass::Parts(group)->Get<Image>(key))
            image->sprite = CharacterSheets::Picture(sheets.character, picture);
    }
    return group;
}

void CharPreview::ShowPiece(const char* key, int equipmentId) {
    const Ref<Image> image = ExClass::Parts(cha)->Get<Image>(key);
    const std::shared_ptr<MEquipment> piece = MEquipment::Get(equipmentId);
    // Switched in both directions, so a piece hidden for one character comes back for the next
    // that wears one.
    image->object().SetActive(piece != nullptr);
    if (piece) image->sprite = piece->GetSprite();
}

}  // namespace gf
