/*
 * Loads a species' pictures and puts them, with its equipment, on the named sprite parts of a
 * character. BindRig must come first, since the other methods work on the references that it fills
 * and pass over the empty ones. ShowSheets then sets the pictures of the species, the Wear methods
 * those of the equipment, and the Sort methods the drawing order.
 */
#include "presentation/actor/CharacterRig.h"

#include "core/ExClass.h"
#include "data/master/MEquipment.h"
#include "presentation/sprite/SpriteStore.h"

namespace gf {
namespace {

/// These weapons are aimed rather than swung, so they are held differently.
constexpr int kFirstAimedWeapon = 25, kLastAimedWeapon = 30;

// Without a piece the part is switched off and keeps its old sprite, which stays unseen until
// another piece switches it on again.
void Wear(Ref<SpriteRenderer> part, const std::shared_ptr<MEquipment>& piece) {
    if (!part) return;
    part->object().SetActive(piece != nullptr);
    if (piece) part->sprite = piece->GetSprite();
}

}  // namespace

RoutineOf<CharacterSheets> CharacterSheets::Load(int monId) {
    // Shared, because a load may answer after this routine has died with its host.
    const auto sheets = std::make_shared<CharacterSheets>();
    // The two loads run one after the other, and the result is copied out only when both waits
    // have ended.
    co_await SpriteStore::Instance()->GetAllMonsterSprite(monId,
                                                          [sheets](SpriteList list) { sheets->character = list; });
    co_await SpriteStore::Instance()->GetMonsterShadow([sheets](SpriteList list) { sheets->shadow = list; });
    co_return *sheets;
}

SpritePtr CharacterSheets::Picture(const std::vector<SpritePtr>& sheet, CHARACTER_SPRITE picture) {
    const auto index = static_cast<size_t>(picture);
    // The index is checked against the size, so an empty sheet gives none for each picture, and
    // ShowSheets then clears the sprite instead of reading past the end.
    return index < sheet.size() ? sheet[index] : nullptr;
}

void CharacterRig::BindRig(ObjectPart& parts) {
    sprHead = parts.Get<SpriteRenderer>("head_sp");
    sprHeadEquip = parts.Get<SpriteRenderer>("hat_sp");
    sprWeaponEquip = parts.Get<SpriteRenderer>("weapon_sp");
    sprWeapon2Equip = parts.Get<SpriteRenderer>("weapon2_sp");
    sprGuardEquip = parts.Get<SpriteRenderer>("guard_sp");
    sprEye = parts.Get<SpriteRenderer>("eye_sp");
    sprBody = parts.Get<SpriteRenderer>("body_sp");
    sprLHand = parts.Get<SpriteRenderer>("l_hand_sp");
    sprRHand = parts.Get<SpriteRenderer>("r_hand_sp");
    sprTail = parts.Get<SpriteRenderer>("tail_sp");
    sprShadow = parts.Get<SpriteRenderer>("shadow");
}

void CharacterRig::ShowSheets(const CharacterSheets& sheets) {
    Show(sprHead, CharacterSheets::Picture(sheets.character, CHARACTER_SPRITE::FACEDOWN));
    Show(sprBody, CharacterSheets::Picture(sheets.character, CHARACTER_SPRITE::BODY));
    // The tail and both hands share one picture, as a build uses either the one or the others.
    for (const Ref<SpriteRenderer>& limb : {sprTail, sprLHand, sprRHand})
        Show(limb, CharacterSheets::Picture(sheets.character, CHARACTER_SPRITE::TAIL));
    Show(sprShadow, sheets.shadow.empty() ? nullptr : sheets.shadow.front());
}

void CharacterRig::WearHat(const std::shared_ptr<MEquipment>& hat) {
    Wear(sprHeadEquip, hat);
    // The scale is set only along with a hat, so taking one off leaves the last scale on the
    // hidden part. The next hat overwrites it.
    if (hat && sprHeadEquip) sprHeadEquip->object().SetLocalScale({hat->size, hat->size, 1});
}

void CharacterRig::WearWeapon(const std::shared_ptr<MEquipment>& weapon) {
    // Weapon 27 is aimed, so it goes to the second weapon part and the first is switched off.
    // Weapon 10 does the reverse.
    const bool isAimed = weapon && ExClass::IsBetween(weapon->equipmentId.value(), kFirstAimedWeapon, kLastAimedWeapon);
    // Both parts are written on each change. Otherwise going from a swung weapon to an aimed one
    // would leave two weapons showing.
    Wear(sprWeaponEquip, isAimed ? nullptr : weapon);
    Wear(sprWeapon2Equip, isAimed ? weapon : nullptr);
}

void CharacterRig::WearGuard(const std::shared_ptr<MEquipment>& guard) { Wear(sprGuardEquip, guard); }

void CharacterRig::Show(Ref<SpriteRenderer> part, SpritePtr picture) {
    if (part) part->sprite = std::move(picture);
}

void CharacterRig::Sort(Ref<SpriteRenderer> part, int order) {
    if (part) part->sortingOrder = order;
}

void CharacterRig::SortEquipment(int order) {
    for (const Ref<SpriteRenderer>& part : {sprHeadEquip, sprWeaponEquip, sprWeapon2Equip, sprGuardEquip})
        Sort(part, order);
}

}  // namespace gf
