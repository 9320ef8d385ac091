/*
 * Animates one floating number from its start to its own destruction. OnStart picks a random path,
 * takes the next sorting order from the counter that the numbers share, and writes the text.
 * OnUpdate then combines a springing scale, a slide or curved drift and a final shrink, according
 * to the kind of result. The result must be set before OnStart, or the object is destroyed at
 * once.
 */
#include "presentation/overhead/DamageDisplay.h"

#include <cmath>

#include "core/ColorDefine.h"
#include "core/Define.h"
#include "engine/base/Format.h"
#include "engine/base/Random.h"
#include "engine/object/Clock.h"
#include "engine/text/WorldLabel.h"

namespace gf {
namespace {

using Kind = CAL_DAMAGE_RESULT_TYPE;

constexpr int kFirstSort = 500, kLastSort = 1000, kSortStep = 3;
constexpr float kJitter = 0.5f;
constexpr float kCrowdedShrink = 0.08f, kEndShrink = 0.02f;
constexpr float kSlide = 0.025f;
constexpr Vec2 kDrift{0.1f, 0.13f};
constexpr float kTurn = 0.015f;

/// The swings of the spring, each by its step until the scale has passed its goal.
constexpr struct {
    float goal, step;
} kSwings[] = {{1.3f, 0.12f}, {0.8f, -0.09f}, {1.2f, 0.06f}, {0.9f, -0.03f}, {1, 0.02f}};

const char* ColorOf(Kind kind, bool isFromMonster) {
    switch (kind) {
        case Kind::MISS: return ColorDefine::WHITE;
        case Kind::LUCKY: return ColorDefine::YELLOW;
        case Kind::RECOVERHP: return ColorDefine::GREEN;
        case Kind::RECOVERSP: return ColorDefine::BLUE;
        default: return isFromMonster ? ColorDefine::RED : ColorDefine::WHITE;
    }
}

RandomStream gRandom("springing numbers");

}  // namespace

void DamageDisplay::OnStart() {
    if (!damage) return object().Destroy();
    direction = gRandom.Range(0, 2);
    rannd = gRandom.Range(0.3f, 0.8f);
    if (damage->type != Kind::MISS) {
        object().Translate({gRandom.Range(-kJitter, kJitter), gRandom.Range(-kJitter, kJitter), 0});
    }
    // Stepped before ShowText, which hands the value to the labels, and wrapped only after it.
    // From 500, the 167th number gets 1001 and the next one 503.
    sort += kSortStep;
    ShowText();
    if (sort > kLastSort) sort = kFirstSort;
    if (damage->type != Kind::CRI) return;
    const Ref<Object> cri = object().Find("cri");
    // Widens the mark with the text: four characters give 4 / 2 + 1 = 3 times the width, plus 0.2.
    const int widths = static_cast<int>(ToText(damage->power()).size()) / 2 + 1;
    cri->SetActive(true);
    cri->SetLocalScale(cri->localScale() * Vec3(widths, 1, 1) + Vec3(0.2f, 0, 0));
}

void DamageDisplay::ShowText() {
    const Kind kind = damage->type;
    const std::string text = kind == Kind::MISS ? "miss" : kind == Kind::LUCKY ? "Lucky" : ToText(damage->power(), "0");
    for (const Ref<WorldLabel>& label : object().GetAllInChildren<WorldLabel>()) {
        label->sortingOrder = sort;
        label->SetText(text);
    }
    // Comes after the loop, whose plain text would otherwise replace the coloured one.
    txtMesh = object().Get<WorldLabel>();
    txtMesh->SetText(Format("<color={0}>{1}</color>", ColorOf(kind, IsFromMonster), text));
}

void DamageDisplay::OnUpdate() {
    // Without a result ShowText never ran, so this also guards the reads of `damage` below.
    if (!txtMesh) return;
    currTime += Clock::Delta();
    // With the default limit of 10 the gap must exceed 30, which the eleventh newer number reaches
    // with 33. The flag stays set, even when `sort` starts over.
    TooManyObject |= sort - txtMesh->sortingOrder > kSortStep * maxObject;
    if (++currentframe % performanceLevel == 0) {
        const Kind kind = damage->type;
        const bool isHeal = kind == Kind::RECOVERHP || kind == Kind::RECOVERSP;
        if (!isHeal && !TooManyObject) Spring();
        if (isHeal || kind == Kind::MISS) {
            object().Translate({0, Paced(kSlide), 0});
        } else if (kind != Kind::LUCKY && !TooManyObject) {
            Drift();
        }
    }
    // Follows Spring, since both set the scale and the last one in the frame counts.
    if (TooManyObject) Shrink(kCrowdedShrink);
    if (currTime > endTime) Shrink(kEndShrink);
}

float DamageDisplay::Paced(float distance) const { return distance * Define::GLOBAL_SPEED * performanceLevel; }

void DamageDisplay::Shrink(float amount) {
    scaleDown -= Paced(amount);
    object().SetLocalScale({scaleDown, scaleDown, 1});
    if (scaleDown <= 0) object().Destroy();
}

// Runs through the swings in turn. At a pace of 1 the first adds 0.12 eleven times, from 0 to
// 1.32, and so passes 1.3. The last ends by setting exactly 1, whatever the overshoot.
void DamageDisplay::Spring() {
    if (step == std::ssize(kSwings)) return;
    const auto& swing = kSwings[step];
    object().SetLocalScale({scale, scale, 1});
    scale += Paced(swing.step);
    const bool passed = swing.step > 0 ? scale >= swing.goal : scale <= swing.goal;
    if (passed && ++step == std::ssize(kSwings)) object().SetLocalScale(Vec3(1));
}

// The angle starts at 0, so the number first climbs straight up, then bends to the side as the
// sine grows.
void DamageDisplay::Drift() {
    const float sideways = Paced(kDrift.x * rannd * std::sin(angle));
    object().Translate({direction == 1 ? -sideways : sideways, Paced(kDrift.y * rannd * std::cos(angle)), 0});
    angle += kTurn * Define::GLOBAL_SPEED;
}

}  // namespace gf
