#pragma once

#include <functional>
#include <string_view>

#include "core/MonoSingleton.h"

namespace gf {

class CanvasGroup;

/// How a stepped fade runs. An element named like "fade30" stops at that percentage.
struct SteppedFade {
    bool IsFadein = true;
    /// The change of alpha in each step.
    float fadeSpd = 1;
    /// Seconds before it begins.
    float timeout = 0;
    bool deleteAfterEnd = false;
    /// Only switches the object on or off.
    bool instantProcess = false;
    std::function<void()> callback;
    bool disableIfFadeout = false;
};

/// Fades and scales whole trees. It lives on the launch object, so its fades outlast their callers.
class WindowsManager : public MonoSingleton<WindowsManager> {
public:
    // These fade the sprites at and below `g`, by `speed` every tenth of a second.
    void FadeIn(Ref<Object> g, float speed, std::function<void()> action = {});
    void FadeOut(Ref<Object> g, float speed, std::function<void()> action = {}, bool deleteAfterEnd = false,
                 bool disableIfFadeout = false);
    void FadeInSpriteRenderer(Ref<Object> g);

    static Routine FadeCore(Ref<Object> g, SteppedFade fade);
    /// Images and labels too, in quicker steps.
    static Routine FadeCoreX(Ref<Object> g, SteppedFade fade);

    // Along one axis, over `speed` seconds.
    static Routine DoScaleIn(Ref<Object> g, std::function<void()> callback, float speed, bool IsY);
    static Routine DoScaleOut(Ref<Object> g, bool deleteAfterEnd, float speed, bool IsY,
                              std::function<void()> callback = {});

    static Routine LeapCanvasGroup(Ref<CanvasGroup> cv, float from, float to, float time);
    /// Six hexadecimal digits, after "#", "0x" or nothing, and two more for the alpha when there are eight. White for
    /// anything shorter.
    static Color hexToColor(std::string_view hex);
};

}  // namespace gf
