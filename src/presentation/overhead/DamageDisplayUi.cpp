/*
 * Shows a combat result as a number or word that fades out and then deactivates itself, ready to
 * be used again. ReInit resets the state and place and has SetText look up the style of the
 * result's kind. From then on UpdateMe fades, lifts or holds it as the style's motion says. Each
 * text takes its sorting order from one shared counter, so later ones lie on top.
 */
#include "presentation/overhead/DamageDisplayUi.h"

#include <algorithm>
#include <cmath>

#include "core/ColorDefine.h"
#include "core/Define.h"
#include "core/DefineCommonText.h"
#include "core/DefineUI.h"
#include "core/pool/PoolBase.h"
#include "engine/base/Random.h"
#include "engine/object/Clock.h"

namespace gf {
namespace {

using Kind = CAL_DAMAGE_RESULT_TYPE;
using namespace ColorDefine;

constexpr float kHitLift = 2.5f, kWordLift = 3, kTotalLift = 4.8f;
constexpr float kJitter = 0.5f;
constexpr float kRowHeight = 0.15f;
constexpr float kSeconds = 0.5f, kTotalSeconds = 3;
// At a pace of 1 a hit stays opaque for (3 - 1) / 4 = 0.5 seconds, and a new total for (3 - 1) / 1
// = 2 seconds.
constexpr float kFirstAlpha = 3, kWordAlpha = 1.5f;
constexpr float kFadePerFrame = 0.03f;
constexpr float kHitFade = 4, kRisingFade = 1.5f, kTotalFade = 1;
constexpr float kRiseSpeed = 0.25f;
constexpr int kSmallestHitSize = 9, kLargestHitSize = 12, kGrownTotalSize = 7;
constexpr int kFirstOrder = 1000, kLastOrder = 3000, kTotalOrderBonus = 1000;

enum class Motion { hit, total, rising, word };

struct Style {
    Kind kind = Kind::NORMAL;
    Motion motion = Motion::hit;
    float lift = kHitLift;
    /// Without one, the colour of the side that dealt it.
    std::optional<Color> color;
    /// 0 for the size of a hit.
    int size = 0;
    /// Shown in place of the power.
    const char* word = nullptr;
    int row = 0;
};

constexpr Style kStyles[] = {
    {Kind::REFLECT, Motion::hit, kHitLift, ORANGE_C},
    {Kind::NO_SP, Motion::hit, kHitLift, WHITE_C, 5},
    {Kind::TOTAL_DAMAGE, Motion::total, kTotalLift, PURPLE_C},
    {Kind::RECOVERHP, Motion::rising, 1.2f, LIGHTGREEN_C, 6},
    {Kind::RECOVERSP, Motion::rising, 0.9f, LIGHTBLUE_C, 6},
    {Kind::MISS, Motion::rising, 0.8f, WHITE_C, 7, "miss"},
    {Kind::LUCKY, Motion::rising, kWordLift, YELLOW_C, 5, "lucky"},
    {Kind::FRENZY, Motion::word, kWordLift, GOODSTATUS_C, 6, "frenzy", 1},
    {Kind::RUSHSTRIKE, Motion::word, kWordLift, std::nullopt, 6, "rush", 1},
    {Kind::DOUBLE, Motion::word, kWordLift, GOODSTATUS_C, 6, "double", 1},
    {Kind::SLOW, Motion::word, kWordLift, BADSTATUS_C, 6, "slow", 2},
    {Kind::STUN, Motion::word, kWordLift, BADSTATUS_C, 6, "stun", 3},
    {Kind::ATKDOWN, Motion::word, kWordLift, BADSTATUS_C, 6, "atkdown", 4},
    {Kind::HITDOWN, Motion::word, kWordLift, BADSTATUS_C, 6, "hitdown", 5},
    {Kind::GUARDBREAK, Motion::word, kWordLift, BADSTATUS_C, 6, "guardbreak", 6},
};

// Kinds without an entry, such as a critical hit, get the default: a jittering hit in the colour
// of its side.
Style StyleOf(Kind kind) {
    const auto found = std::ranges::find(kStyles, kind, &Style::kind);
    return found != std::end(kStyles) ? *found : Style{};
}

std::string TextOf(const DamageResult& damage) {
    if (damage.type == Kind::NO_SP) return DefineCommonText::Instance()->noSpText;
    const char* word = StyleOf(damage.type).word;
    // The fraction is cut off, not rounded: 12.9 counts as 12.
    return word ? word : DefineUI::DamageTextCal(std::trunc(damage.power()));
}

// Weighs the channels by how bright they look. Pure green gives 0.59 and counts as pale, pure red
// gives 0.3 and does not.
bool IsPale(Color color) { return 0.3f * color.r + 0.59f * color.g + 0.11f * color.b > 0.5f; }

RandomStream gRandom("floating numbers");

}  // namespace

void DamageDisplayUi::OnStart() {
    // The owner may have called ReInit before the start. A second call would jitter the place
    // again and restart the time.
    if (!IsInit) ReInit();
}

void DamageDisplayUi::OnDisable() {
    Updated::OnDisable();
    if (txt) txt->SetText("");
}

float DamageDisplayUi::endTime() const { return IsTotal() ? kTotalSeconds : kSeconds; }

void DamageDisplayUi::ReInit() {
    if (!damage) return object().SetActive(false);
    currTime = 0;
    isInitLabel = stopMe = false;
    scaleDown = kFirstAlpha;

    const Style style = StyleOf(damage->type);
    const bool jitters = style.motion == Motion::hit || style.motion == Motion::total;
    // ScaleDown left the scale at 0 when the last showing ended.
    object().SetLocalScale(Vec3(1));
    object().SetPosition(targetPosi + Vec3(jitters ? gRandom.Range(-kJitter, kJitter) : 0, style.lift, 0));
    // Must come before SetText, because Sort gives the mark an order only while it is active.
    cri->object().SetActive(damage->type == Kind::CRI);
    cri->color = criColor.WithAlpha(1);
    SetText();
    IsInit = true;
}

// Needs `damage` to be set. A total has no size of its own in the table and keeps the current
// `fontsize`.
void DamageDisplayUi::SetText() {
    const Style style = StyleOf(damage->type);
    if (style.size > 0) {
        fontsize = style.size;
    } else if (!IsTotal()) {
        fontsize = IsFromMonster ? kSmallestHitSize : gRandom.Range(kSmallestHitSize, kLargestHitSize + 1);
    }
    txt->size = static_cast<float>(fontsize);
    txt->color = style.color.value_or(IsFromMonster ? RED_C : WHITE_C);
    txt->outlineColor = IsPale(txt->color) ? darkOutline : kWhite;
    txt->SetText(TextOf(*damage));
    Sort();
}

void DamageDisplayUi::Sort() {
    if (order > kLastOrder) order = kFirstOrder;
    // The mark takes the lower order, so it lies behind its text: from 1000, the mark gets 1001
    // and the text 1002.
    if (cri->object().IsActiveSelf()) cri->sortingOrder = ++order;
    txt->sortingOrder = ++order + (IsTotal() ? kTotalOrderBonus : 0);
}

// Call it after SetText, which would put the old size back, and after `targetPosi` is set. The
// alpha restarts at 1, so a grown total begins to fade at once, yet it stays active for three more
// seconds and can go on growing.
void DamageDisplayUi::ReInitTotalDmg() {
    txt->size = kGrownTotalSize;
    currTime = 0;
    scaleDown = 1;
    isInitLabel = false;
    object().SetPosition(targetPosi + Vec3(0, kTotalLift, 0));
}

void DamageDisplayUi::ForceEnd() {
    stopMe = true;
    object().SetActive(false);
}

void DamageDisplayUi::ReturnPool() {
    if (const Ref<PoolBase> myPool = object().Get<PoolBase>()) myPool->Release();
}

void DamageDisplayUi::UpdateMe() {
    // ForceEnd sets `stopMe`, and only ReInit clears it.
    if (!IsInit || stopMe) return;
    currTime += Clock::Delta();
    // This is what ends a showing. AlphaDown can make the text invisible but leaves the object
    // active until the time is up.
    if (currTime > endTime()) ScaleDown(kFadePerFrame);

    const Style style = StyleOf(damage->type);
    switch (style.motion) {
        case Motion::hit: return AlphaDown(kHitFade);
        case Motion::total: return AlphaDown(kTotalFade);
        case Motion::rising: SlideUp(); return AlphaDown(kRisingFade);
        case Motion::word:
            // Only the first update goes on from here. It lifts the word by its row once, so that
            // words shown together do not overlap: stun, in row 3, rises by 0.45. Later fading is
            // left to ScaleDown.
            if (std::exchange(isInitLabel, true)) return;
            scaleDown = kWordAlpha;
            object().Translate({0, style.row * kRowHeight, 0});
    }
}

// Loses a fixed amount per call, not per second: a word at 1.5 is gone after about 50 frames.
void DamageDisplayUi::ScaleDown(float amount) {
    ShowAlpha(scaleDown - amount);
    if (scaleDown > 0) return;
    object().SetLocalScale(Vec3(0));
    object().SetActive(false);
}

void DamageDisplayUi::AlphaDown(float speed) {
    ShowAlpha(scaleDown - Clock::Delta() * speed * performanceLevel * Define::GLOBAL_SPEED);
}

void DamageDisplayUi::SlideUp() {
    object().Translate({0, Clock::Delta() * kRiseSpeed * performanceLevel * Define::GLOBAL_SPEED, 0});
}

// `scaleDown` keeps the unclamped value. The part above 1 is the time that the text stays opaque.
void DamageDisplayUi::ShowAlpha(float alpha) {
    scaleDown = alpha;
    txt->color.a = cri->color.a = Clamp01(alpha);
}

}  // namespace gf
