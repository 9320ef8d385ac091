#pragma once

#include "engine/draw/SpriteRenderer.h"
#include "engine/object/Clock.h"

namespace gf {

/// Keeps the tiled sprite on its object drifting sideways.
class WaterEf : public Component {
public:
    /// In sprites a second.
    float scrollSpeed = 0.1f;
    FIELDS(scrollSpeed)

protected:
    void OnStart() override { rend = object().Get<SpriteRenderer>(); }

private:
    void OnUpdate() override { rend->scroll = {Clock::Now() * scrollSpeed, 0}; }

    Ref<SpriteRenderer> rend;
};

}  // namespace gf
