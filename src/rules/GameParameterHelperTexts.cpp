/*
 * Formats stats for display as a base value followed by its bonus, or as the cap once that is
 * reached. Most texts get the two parts by asking for the same stat twice, once for the character
 * without bonuses and once for the bonuses with a null character. The charge time is instead asked
 * for once with everything included.
 */
#include "core/ColorDefine.h"
#include "core/Define.h"
#include "core/ExClass.h"
#include "engine/base/Format.h"
#include "rules/GameParameterHelper.h"
#include "rules/bonus/EquipData.h"

namespace gf {
namespace {

constexpr const char* kFineStyle = "0.000";

std::string Green(const std::string& text) { return Format("<color={0}>{1}</color>", ColorDefine::GREEN, text); }

std::string MaxText(float cap, const char* unit = "") { return Green("(MAX) " + ToText(cap) + unit); }

// The cap is compared with the sum, and replaces both parts: 95 with a bonus of 10 under a cap of
// 100 reads "(MAX) 100".
std::string CappedText(float value, float bonus, float cap, const char* unit = "") {
    if (value + bonus >= cap) return MaxText(cap, unit);
    return GameParameterHelper::GetFloatMainPlusSubText(value, bonus, false, kFineStyle) + unit;
}

}  // namespace

std::string GameParameterHelper::GetMainPlusSubText(int num, int plus) {
    return plus == 0 ? ToText(num) : ToText(num) + Green("+" + ToText(plus));
}

std::string GameParameterHelper::GetMainPlusSubText(float num, float plus) {
    // Both parts become integers first, so a bonus that converts to 0 leaves no suffix.
    return GetMainPlusSubText(ExClass::ToMaxInGameInt(num), ExClass::ToMaxInGameInt(plus));
}

std::string GameParameterHelper::GetFloatMainPlusSubText(float num, float plus, bool IsMinus, const char* format) {
    const std::string value = ToText(num, format);
    if (plus == 0) return value;
    // A negative reduction makes the value larger, so 1.5 with -0.2 reads 1.500 followed by a red
    // +0.200.
    if (IsMinus && plus < 0) return Format("{0}<color=red>+{1}</color>", value, ToText(-plus, format));
    return value + Green((IsMinus ? "-" : "+") + ToText(plus, format));
}

std::string GameParameterHelper::GetHitText(const CharacterParameter& character, const StatBonuses& bonuses) {
    return GetMainPlusSubText(GetHit(&character), GetHit(nullptr, bonuses));
}

std::string GameParameterHelper::GetFleeText(const CharacterParameter& character, const StatBonuses& bonuses) {
    return GetMainPlusSubText(GetFlee(&character), GetFlee(nullptr, bonuses));
}

std::string GameParameterHelper::GetDefenseText(const CharacterParameter& character, const StatBonuses& bonuses,
                                                bool showVit) {
    const int value = GetDefense(&character), bonus = GetDefense(nullptr, bonuses);
    const std::string defense =
        value + bonus >= Define::MAXDEFENSE ? MaxText(Define::MAXDEFENSE) : GetMainPlusSubText(value, bonus);
    const std::string vit =
        showVit ? Format("Vit[{0}]  ", ToInt(GetMainParam(STATUS_POINT::VIT, &character, bonuses))) : "";
    // The arguments are placed in reverse, so VIT comes first: "Vit[12]  Def(30)%". Without
    // `showVit` that part is empty.
    return Format("{1}Def({0})%", defense, vit);
}

std::string GameParameterHelper::GetAttackSpeedText(const CharacterParameter& character, const StatBonuses& bonuses) {
    const float interval = GetAttackSpeed(&character, {}, /*showMinus=*/true);
    // Worn MINUSATTACKSPEED counts against the saving, which can therefore turn negative and show
    // in red.
    const float saved = GetPlusAttackSpeed(nullptr, bonuses) - bonuses.Worn(&EquipData::MINUSATTACKSPEED);
    const float floor = Define::MAXATTACKSPEEDWITHITEM();
    // A shorter interval is faster, so the cap is a lower bound: 1.5 less 0.3 is still above a
    // floor of 1 and shows both parts.
    return interval - saved > floor ? GetFloatMainPlusSubText(interval, saved, true, kFineStyle) : MaxText(floor);
}

std::string GameParameterHelper::GetMoveSpeedText(const CharacterParameter& character, const StatBonuses& bonuses) {
    return CappedText(GetMoveSpeed(&character), GetMoveSpeed(nullptr, bonuses), Define::MAXMOVESPEED());
}

std::string GameParameterHelper::GetPerFectDodgeText(const CharacterParameter& character, const StatBonuses& bonuses) {
    return CappedText(GetPerFectDodge(&character), GetPerFectDodge(nullptr, bonuses), Define::MAXPERFECTDOGGE(), "%");
}

std::string GameParameterHelper::GetCriticalText(const CharacterParameter& character, const StatBonuses& bonuses) {
    return CappedText(GetCritical(&character), GetCritical(nullptr, bonuses), Define::MAXCRITICAL(), "%");
}

std::string GameParameterHelper::GetSpellChargeTimeText(const CharacterParameter& character,
                                                        const StatBonuses& bonuses) {
    // Turns the fraction saved into the percentage left: 0.3 leaves 70.0%. Once the limit is
    // reached, MaxText receives what is left and not the limit itself.
    const float left = 100 - GetSpellChargeTime(&character, bonuses) * 100;
    return left > 100 - Define::MAX_REDUCE_CHARGE_PERCENT() * 100 ? ToText(left, "0.0") + "%" : MaxText(left, "%");
}

}  // namespace gf
