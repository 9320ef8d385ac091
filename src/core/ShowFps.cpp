/*
 * Keeps a running average of the unscaled frame time and writes it out each frame, with its
 * reciprocal as the frame rate.
 */
#include "core/ShowFps.h"

#include "engine/base/Format.h"
#include "engine/canvas/Label.h"
#include "engine/object/Clock.h"

namespace gf {

void ShowFps::OnUpdate() {
    // Moves a tenth of the way to the new frame: from 0.020, a frame of 0.030 gives 0.021.
    deltaTime += (Clock::UnscaledDelta() - deltaTime) * 0.1f;
    object().Get<Label>()->SetText(Format("{0:0.0} ms ({1:0.} fps)", deltaTime * 1000, 1 / deltaTime));
}

}  // namespace gf
