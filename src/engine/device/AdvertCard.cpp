/*
 * Counts the card down on unscaled time and ends it when the time is up or on a click, both by way
 * of End.
 */
#include "engine/device/AdvertCard.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "engine/object/Clock.h"

namespace gf {

void AdvertCard::OnPointerClick(const PointerEvent& event) {
    const auto onSkip = [this](Vec2 point) {
        const Ref<Object> found = Canvas::ObjectAt(point);
        return found && found->IsWithin(*skip);
    };
    // Press and release must both land on `skip` or something within it, so sliding onto it or off
    // it does not count.
    if (onSkip(event.pressPosition) && onSkip(event.position)) End(AdvertResult::skipped);
}

void AdvertCard::OnUpdate() {
    elapsed_ += Clock::UnscaledDelta();
    gauge->fill = Progress(elapsed_, seconds);
    countdown->SetText(std::to_string(CeilToInt(seconds - elapsed_)));
    if (elapsed_ >= seconds) End(AdvertResult::finished);
}

void AdvertCard::End(AdvertResult result) {
    object().DestroyNow();
    CallIfSet(onResult, result);
}

}  // namespace gf
