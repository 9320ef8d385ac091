#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/ObjectPart.h"
#include "engine/FreshStart.h"

namespace gf {

class CanvasGroup;
class CommonButton;
class ObjectAnimationGroupPlayerNew;
class SpriteSheetGroupPlayer;

/// The base of every menu, dialog and panel. The caller activates the object, sets the menu's fields and opens it; a
/// closing ends by deactivating it. The part "main_box" animates: by its animation groups, or else by its alpha.
class UI_ManagerCore : public Component {
public:
    /// An opening or closing that is cut short never calls back.
    void Open(std::function<void()> callback = {});
    /// Opens within the caller's routine.
    Routine Open_(std::function<void()> callback = {});
    /// Silently dropped, with its callback, within a second of the last request or `minAliveTime` of the opening.
    virtual void Close(std::function<void()> callback = {}, float delay = 0);
    /// A close that is never dropped: it waits for the opening and the minimum time. Opening again cancels it.
    void CloseWhenAble(std::function<void()> callback = {});
    /// From an accepted close until its callback.
    bool IsClosing() const { return co && phase_ == Phase::Closing; }

    void SwitchToOnlineOnlyMode() { isOnlineOnly = true; }
    void SwitchToOfflineMode() { isOnlineOnly = false; }

    /// Whether a menu that stops the field is open.
    static bool IsOnUi();
    /// Forgets every open menu.
    static void Reset();

    bool PlaySoundOnOpen = false;
    std::string openSound = "ui_open";
    bool PlaySoundOnClose = false;
    std::string closeSound = "ui_close";

    FIELDS(PlaySoundOnOpen, openSound, PlaySoundOnClose, closeSound)

protected:
    void OnCreate() override;
    void OnStart() override { Init(); }

    /// Looks up the menu's own parts. Runs once, at creation.
    virtual void InitParts() {}
    void Init();

    template <class T>
    Ref<T> Part(std::string_view key) const {
        return object().Get<ObjectPart>()->Get<T>(key);
    }
    Ref<Object> Part(std::string_view key) const { return object().Get<ObjectPart>()->Get(key); }
    /// Sets the click action of the button with that key.
    Ref<CommonButton> OnClick(std::string_view key, std::function<void()> action) const;

    virtual std::string mainbox_key() const { return "main_box"; }
    virtual Routine DoClose(std::function<void()> callback, float delay);
    virtual Routine DoOpen(std::function<void()> callback);
    /// Before the menu appears.
    virtual Routine InitFn();
    virtual Routine AfterFadeInFn();
    /// Before the menu disappears.
    virtual Routine EndFn();
    virtual Routine BeforeDeactive();
    virtual Routine DeactiveProcess();

    /// Asks whether to leave for the store page.
    static void OfferUpdate(std::function<void()> declined);

    void OpenSound() const;
    void EndSound() const;
    Ref<SpriteSheetGroupPlayer> aniGroup() const;
    Ref<ObjectAnimationGroupPlayerNew> objAniGroup() const;

    bool DoFadeIn = false;
    RoutineHandle co;
    bool IsInitPart = false;
    float minAliveTime = 0.5f;
    bool SkipEndSound1time = false;
    Ref<CanvasGroup> cv;

private:
    /// `Leaving` is the rest of a closing, from its callback on.
    enum class Phase { Opening, Closing, Leaving };

    bool RefuseToOpen();
    void BeginOpening();
    void Close_(std::function<void()> callback, float delay);
    Routine CloseOnceOpen(std::function<void()> callback);
    bool HasLivedLongEnough() const;
    Routine FadeTo(float alpha);
    Routine PlayKey(std::string key, bool direct);

    float aliveTime = 0;
    bool isOnlineOnly = false;
    Phase phase_ = Phase::Opening;
    RoutineHandle pendingClose_;
    int keysPlayed_ = 0;

    static inline bool datachange = true;
    static inline bool IsOnUi_ = false;
    static inline float nextCheck = 0;
    /// Class names: two open menus of one class share an entry.
    static inline std::vector<std::string> currentOpen;
    static inline const KeptForGood keptForGood_{[] {
        datachange = true;
        IsOnUi_ = false;
        nextCheck = 0;
        currentOpen.clear();
    }};
};

}  // namespace gf
