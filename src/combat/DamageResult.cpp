/*
 * Holds the parts of a hit's outcome that need more than its own fields: the damage cap, the
 * choice of sound and the combo. The raw power is kept as given and capped whenever it is read, so
 * the cap follows isMonsterDamage even if that is set after construction.
 */
#include "combat/DamageResult.h"

#include "core/Define.h"
#include "core/ExClass.h"
#include "data/master/MMonster.h"
#include "presentation/sound/Sound.h"
#include "rules/CharacterParameter.h"
#include "ui/hud/SubMenuManager.h"

namespace gf {
namespace {

constexpr float kPlainHitVolume = 0.3f;

}  // namespace

DamageResult::DamageResult(Kind kind, float Power, float ReflectPower)
    : DamageResult(kind, ExClass::ToMaxInGameInt(Power), ReflectPower) {}

float DamageResult::power() const {
    return std::min<float>(_power, isMonsterDamage ? Define::MAX_DAMAGE_MONSTER : Define::MAX_DAMAGE());
}

// The range test leans on the order in which the enum declares its kinds: one inserted between
// STUN and GUARDBREAK becomes a label too.
bool DamageResult::IsLabelStatus() const {
    return IsLucky() || ExClass::IsBetween(type, Kind::STUN, Kind::GUARDBREAK) || IsRUSHSTRIKE() || IsDOUBLE();
}

// The first matching case wins, so a critical hit that is also reflected sounds as a critical. A
// plain hit takes the sound of the attacker's species, and stays silent if there is no species
// data.
void DamageResult::PlaySound(const CharacterParameter& charParameter) const {
    const Ref<Sound> sound = Sound::Instance();
    if (!sound) return;
    if (overrideDamageSe) {
        sound->PlaySe(*overrideDamageSe);
    } else if (IsMiss() || IsLucky()) {
        sound->PlaySe(ExClass::Random<SE_ATK>({SE_ATK::atk_miss_0, SE_ATK::atk_miss_1, SE_ATK::atk_miss_2}));
    } else if (IsCri()) {
        sound->PlaySe(SE_ATK::atk_critical);
    } else if (IsRecovery()) {
        sound->PlaySe(SE_SKILL::heal);
    } else if (isReflect()) {
        sound->PlaySe(SE_ATK::atk_reflect);
    } else if (const auto species = charParameter.GetBaseMonsterData()) {
        sound->PlaySe(species->GetAtkSound(), kPlainHitVolume);
    }
}

void DamageResult::PlusCombo(const CharacterParameter& charParameter) const {
    if (charParameter.baseType != BASE_TYPE::PLAYER || IsMiss() || IsLucky() || IsRecovery() || isReflect()) return;
    if (const auto hud = SubMenuManager::Instance()) hud->PlusCombo(power());
}

}  // namespace gf
