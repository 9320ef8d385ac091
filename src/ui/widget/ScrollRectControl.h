#pragma once

#include <vector>

#include "engine/object/Object.h"
#include "engine/tween/Tween.h"

namespace gf {

class CanvasGroup;
class ScrollView;

/// Beside a scroll view: holds a list that fits at its top, fades its bar and its upper entries, and scrolls to a
/// child. Menus reach it through ScrollRectControlHelper.
class ScrollRectControl : public Component {
public:
    MEMBER_ENUM(ScrollRectPosition, top, middle, bottom);

    // These need a vertical layout on the content.
    void GoToChild(int index, ScrollRectPosition type, float extraTopPadding, bool direct);
    void GoToObject(Ref<Object> obj, ScrollRectPosition type, float extraTopPadding, bool direct);

    /// Entries fade toward the top, and take no presses at an alpha of `lockButtonAt` or less.
    void InitFade(float additionnalYPixel, float lockButtonAt);
    void RecheckChild();
    /// The view prefers the height of its content, within these limits.
    void SetMinMaxSize(float min, float max);

    bool autoFadeVerticleBar = true;

    FIELDS(autoFadeVerticleBar)

protected:
    void OnEnable() override { RecheckChild(); }
    void OnStart() override;

private:
    Ref<ScrollView> sg() const;
    void OnScrolled();
    void FadeBarIn();
    Routine CollectEntries();
    Routine CollectAndFade();
    Routine SetUpFade(float additionnalYPixel);
    void DoFade();

    std::vector<Ref<CanvasGroup>> cvGroup;
    /// The height over which an entry fades away.
    float fadeAt = 0;
    float maxSize = 0;
    bool dostartFadeAtTop = false;
    float lockBtnAtTopPercent = 0.5f;
    bool isInitFadeposition = false;
    int lastChildCount = 0;
    Tween tween, barTween;
};

}  // namespace gf
