/*
 * Keeps one constant row for each status and looks it up by the enum's number. The rows last for
 * the whole run, so the returned reference may be kept.
 */
#include "field/actor/StatusEffect.h"

#include <array>

#include "core/Define.h"

namespace gf {
namespace {

using Label = CAL_DAMAGE_RESULT_TYPE;

constexpr Color kCyan{0, 1, 1, 1}, kMagenta{1, 0, 1, 1};

/// In the order of ACTOR_STATUS.
constexpr std::array<StatusEffect, 8> kEffects = {{
    {},
    {Define::slow_time, SE_ATK::atk_slow, EFFECT::status_slow, Label::SLOW, kCyan},
    {Define::stun_time, SE_ATK::atk_stun, EFFECT::status_stun, Label::STUN, kBlack},
    {Define::frenzy_time, SE_ATK::atk_frenzy, EFFECT::status_frenzy, Label::FRENZY, kRed},
    {Define::atkdown_time, SE_ATK::atk_statusdown, EFFECT::status_down, Label::ATKDOWN, kMagenta},
    {Define::hitdown_time, SE_ATK::atk_statusdown, EFFECT::status_down, Label::HITDOWN, kMagenta},
    {Define::guardbreak_time, SE_ATK::atk_guardbreak, EFFECT::status_guardbreak, Label::GUARDBREAK, kMagenta},
    {Define::rushstrike_time, SE_ATK::atk_emosurprise, EFFECT::status_frenzy, Label::RUSHSTRIKE, kWhite},
}};

}  // namespace

// A new status needs its row at the place of its enum number, and a larger array. A number past
// the last row makes at() throw.
const StatusEffect& StatusEffect::Of(ACTOR_STATUS status) { return kEffects.at(static_cast<size_t>(status)); }

}  // namespace gf
