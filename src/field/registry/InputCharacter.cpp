/*
 * Clones character templates by leg count and finishes the copies that are wanted active. The
 * order is to copy, set up, add the bubble and activate last, so the character's own start finds
 * everything in place. A null copy passes through Activate as null.
 */
#include "field/registry/InputCharacter.h"

#include "combat/monster/MonsterVisionManager.h"
#include "engine/object/Template.h"

namespace gf {
namespace {

constexpr float kPartyEmoHeight = 0.5f, kMonsterEmoHeight = 0.7f, kFourLeggedMonsterEmoHeight = 1.4f;

}  // namespace

// The templates are authored inactive, so nothing of a copy runs until it is activated.
Ref<Object> InputCharacter::Copy(const std::string& kind, int leg) {
    if (leg != 0 && leg != 2 && leg != 4) return nullptr;
    // Kind "Monster/mon" with 4 legs gives "RuntimePrefabs/Monster/mon4leg".
    return LoadTemplate("RuntimePrefabs/" + kind + std::to_string(leg) + "leg")->Clone();
}

Ref<Object> InputCharacter::GetEmo() const { return LoadTemplate("RuntimePrefabs/util/emo")->Clone(); }

Ref<Object> InputCharacter::AddEmo(Ref<Object> character, float height) const {
    const Ref<Object> emo = GetEmo();
    // The parent is set first, so that the height below is measured from the character.
    emo->SetParent(character, Keep::LocalPlacement);
    emo->SetLocalPosition({0, height, 0});
    emo->SetActive(true);
    return emo;
}

Ref<Object> InputCharacter::Activate(Ref<Object> character, float emoHeight) const {
    if (!character) return nullptr;
    AddEmo(character, emoHeight);
    character->SetActive(true);
    return character;
}

Ref<Object> InputCharacter::GetMonster(bool IsAggressive, int leg) const {
    const Ref<Object> monster = GetMonsterRaw(leg);
    // Set while the copy is still inactive, before its components can run. An unsupported leg
    // count has no visionRange to find, hence the check.
    if (monster) monster->Find("visionRange")->Get<MonsterVisionManager>()->IsAggressive = IsAggressive;
    return Activate(monster, leg == 4 ? kFourLeggedMonsterEmoHeight : kMonsterEmoHeight);
}

Ref<Object> InputCharacter::GetPlayer(int leg) const { return Activate(GetPlayerRaw(leg), kPartyEmoHeight); }

Ref<Object> InputCharacter::GetSubPlayer(int leg) const { return Activate(GetSubPlayerRaw(leg), kPartyEmoHeight); }

}  // namespace gf
