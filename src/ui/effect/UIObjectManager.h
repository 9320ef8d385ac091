#pragma once

#include <functional>

#include "core/MonoSingleton.h"

namespace gf {

class CanvasGroup;
class Image;
class SpriteSheetGroupPlayer;

/// The timed effects that menus and the field share. It lives on the launch object, so its fades outlast their callers.
class UIObjectManager : public MonoSingleton<UIObjectManager> {
public:
    // The black cover.
    void FadeIn(float time, std::function<void()> callback = {});
    void FadeOut(float time, std::function<void()> callback = {});
    /// In, the callback, and out again.
    void Fade(float time, std::function<void()> callback = {});

    static Routine LeapCanvasGroup(Ref<CanvasGroup> cv, float from, float to, float time);
    static Routine LeapImgFill(Ref<Image> guage, float from, float to, float LeapTime);
    static Routine AniOut(Ref<SpriteSheetGroupPlayer> sp, bool DeleteAfterEnd);

protected:
    void OnStart() override;

private:
    Routine Cover(float time, std::function<void()> callback);
    Routine Uncover(float time, std::function<void()> callback);
    Routine CoverAndUncover(float time, std::function<void()> callback);

    Ref<CanvasGroup> fadeBgG;
};

}  // namespace gf
