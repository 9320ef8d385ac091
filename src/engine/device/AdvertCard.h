#pragma once

#include "engine/canvas/Pointer.h"
#include "engine/device/Adverts.h"

namespace gf {

class Image;
class Label;

/// Counts down in frame time and then removes itself, as it does when `skip` is clicked.
class AdvertCard : public Component, public PressHandler {
public:
    float seconds = 5;
    Ref<Object> skip;
    Ref<Image> gauge;
    Ref<Label> countdown;
    std::function<void(AdvertResult)> onResult;

    FIELDS(seconds, skip, gauge, countdown)

    void OnPointerClick(const PointerEvent& event) override;

protected:
    void OnUpdate() override;

private:
    void End(AdvertResult result);

    float elapsed_ = 0;
};

}  // namespace gf
