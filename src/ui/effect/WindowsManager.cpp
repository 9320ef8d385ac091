/*
 * Fades whole object trees in alpha steps and scales them along one axis. FadeIn and FadeOut pack
 * their arguments into a SteppedFade and start FadeCore on this manager; FadeCore and FadeCoreX
 * both lead to RunFade and differ in the components they collect and in the length of a step. The
 * colours are collected once as a fade begins, and each is written through a pointer that its
 * owner guards.
 */
#include "ui/effect/WindowsManager.h"

#include <algorithm>

#include "core/ExClass.h"
#include "engine/base/Strings.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "engine/draw/SpriteRenderer.h"
#include "ui/effect/Leap.h"

namespace gf {
namespace {

constexpr float kSpriteStepSeconds = 0.1f;
constexpr float kCanvasStepSeconds = 0.03f;
constexpr float kReappearStep = 0.15f;
constexpr int kShadowPercent = 50;
/// Objects whose alpha is never capped.
constexpr std::string_view ExceptionList[] = {"nofadeBg"};

/// One colour of one component.
struct Faded {
    // The colour lies inside this component, so the pointer may be used only while the owner still
    // exists.
    Ref<Component> owner;
    Color* color;
    // The default is above any alpha, which leaves the element uncapped.
    float cap = std::numeric_limits<float>::max();
};

// "fade30" becomes "30" and so a cap of 0.3. A name that leaves no number takes the usual
// percentage: "shadow" gets 0.5 from SpritesOf.
Faded CappedByName(Component& owner, Color& color, int usualPercent = 100) {
    const std::string& name = owner.object().name();
    if (std::ranges::count(ExceptionList, name) > 0) return {owner, &color};
    return {owner, &color, ParseInt(ReplaceAll(name, "fade", "")).value_or(usualPercent) / 100.f};
}

std::vector<Faded> SpritesOf(Object& root) {
    std::vector<Faded> found;
    for (const auto& sprite : root.GetAllInChildren<SpriteRenderer>()) {
        found.push_back(
            CappedByName(*sprite, sprite->color, sprite->object().name() == "shadow" ? kShadowPercent : 100));
    }
    return found;
}

// Images are capped by name here, while labels and sprites keep no cap. A label gives two entries,
// since its outline has a colour of its own.
std::vector<Faded> EverythingOf(Object& root) {
    std::vector<Faded> found;
    for (const auto& image : root.GetAllInChildren<Image>()) found.push_back(CappedByName(*image, image->color));
    for (const auto& label : root.GetAllInChildren<Label>()) {
        found.push_back({label, &label->color});
        found.push_back({label, &label->outlineColor});
    }
    for (const auto& sprite : root.GetAllInChildren<SpriteRenderer>()) found.push_back({sprite, &sprite->color});
    return found;
}

// The step must be above zero for the loop to end. Fading in by 0.15 takes seven steps, as six
// reach 0.9 and the seventh gives 1.05, which is clamped to 1. Fading out counts down from 1, so
// an element capped at 0.3 stays there until the count falls below that.
Routine RunFade(Ref<Object> g, SteppedFade fade, std::vector<Faded> (*collect)(Object&), float stepSeconds) {
    const bool in = fade.IsFadein;
    if (fade.timeout > 0) co_await Seconds(fade.timeout);
    // A stepped fade out also switches the object on, since it has to be visible to fade. Only an
    // instant fade out switches it off here.
    if (g) g->SetActive(in || !fade.instantProcess);
    if (g && !fade.instantProcess) {
        const std::vector<Faded> elements = collect(*g);
        for (float alpha = in ? 0 : 1; in ? alpha < 1 : alpha > 0;) {
            alpha += in ? fade.fadeSpd : -fade.fadeSpd;
            for (const Faded& element : elements) {
                // An element may be destroyed between two steps; the others go on.
                if (element.owner) element.color->a = Clamp01(std::min(alpha, element.cap));
            }
            co_await Seconds(stepSeconds);
        }
        if (g && !in && fade.disableIfFadeout) g->SetActive(false);
    }
    // Stands outside the stepped part, so an instant fade out deletes too. The callback below runs
    // even when the object has gone in the meantime.
    if (g && !in && fade.deleteAfterEnd) g->Destroy();
    ExClass::Call(fade.callback);
}

Routine ScaleAxis(Ref<Object> g, float from, float to, float seconds, bool IsY) {
    for (float elapsed = 0; elapsed < seconds && g;) {
        elapsed += Clock::UnscaledDelta();
        const float v = Lerp(from, to, elapsed / seconds);
        g->SetLocalScale(IsY ? Vec3(1, v, 1) : Vec3(v, 1, 1));
        co_await NextFrame();
    }
    // The other two axes stay at 1 during the run, and here all three take the end value, so a
    // scale out finishes at zero in every direction.
    if (g) g->SetLocalScale(Vec3(to));
}

}  // namespace

void WindowsManager::FadeIn(Ref<Object> g, float speed, std::function<void()> action) {
    StartRoutine(FadeCore(g, {.fadeSpd = speed, .callback = std::move(action)}));
}

void WindowsManager::FadeOut(Ref<Object> g, float speed, std::function<void()> action, bool deleteAfterEnd,
                             bool disableIfFadeout) {
    StartRoutine(FadeCore(g, {.IsFadein = false,
                              .fadeSpd = speed,
                              .deleteAfterEnd = deleteAfterEnd,
                              .callback = std::move(action),
                              .disableIfFadeout = disableIfFadeout}));
}

void WindowsManager::FadeInSpriteRenderer(Ref<Object> g) { FadeIn(g, kReappearStep); }

Routine WindowsManager::FadeCore(Ref<Object> g, SteppedFade fade) {
    return RunFade(g, std::move(fade), SpritesOf, kSpriteStepSeconds);
}

Routine WindowsManager::FadeCoreX(Ref<Object> g, SteppedFade fade) {
    return RunFade(g, std::move(fade), EverythingOf, kCanvasStepSeconds);
}

Routine WindowsManager::DoScaleIn(Ref<Object> g, std::function<void()> callback, float speed, bool IsY) {
    g->SetActive(true);
    co_await ScaleAxis(g, 0, 1, speed, IsY);
    ExClass::Call(std::move(callback));
}

Routine WindowsManager::DoScaleOut(Ref<Object> g, bool deleteAfterEnd, float speed, bool IsY,
                                   std::function<void()> callback) {
    if (g->IsActiveSelf()) co_await ScaleAxis(g, 1, 0, speed, IsY);
    // The callback may destroy the object itself, hence the test after it.
    ExClass::Call(std::move(callback));
    if (!g) co_return;
    if (deleteAfterEnd) {
        g->Destroy();
    } else {
        g->SetActive(false);
    }
}

Routine WindowsManager::LeapCanvasGroup(Ref<CanvasGroup> cv, float from, float to, float time) {
    return Leap(cv, &CanvasGroup::alpha, from, to, time);
}

Color WindowsManager::hexToColor(std::string_view hex) {
    const std::string digits = ReplaceAll(ReplaceAll(hex, "0x", ""), "#", "");
    if (digits.size() < 6) return kWhite;
    // "#FF8000" is used whole and eight digits keep their alpha, while seven are cut to the first
    // six. Digits that cannot be parsed give white.
    return ParseColor("#" + digits.substr(0, digits.size() == 8 ? 8 : 6)).value_or(kWhite);
}

}  // namespace gf
