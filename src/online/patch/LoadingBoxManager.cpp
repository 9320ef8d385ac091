/*
 * Mirrors PatchManager's log text in a box that opens itself at start. PatchManager creates the
 * box, waits for isShowing before it downloads, and calls End when done; closing then clears
 * showingBox and destroys the object.
 */
#include "online/patch/LoadingBoxManager.h"

#include "core/ExClass.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Label.h"
#include "online/patch/PatchManager.h"
#include "presentation/animation/SpriteSheetGroupPlayer.h"
#include "ui/effect/UIObjectManager.h"

namespace gf {

void LoadingBoxManager::InitParts() {
    object().SetParent(Object::FindActive("GlobalCanvas"), Keep::LocalPlacement);
    object().SetAsFirstSibling();  // The dialog and the covers stay in front.
    detailLabel = Part<Label>("title");
}

void LoadingBoxManager::OnStart() {
    minAliveTime = 0;
    isShowing = true;
    Init();
    object().SetLocalScale(Vec3(1));
    Open();
}

void LoadingBoxManager::OnUpdate() {
    const Ref<PatchManager> patcher = PatchManager::Instance();
    // The label is touched only when the text differs, and no longer follows the log after End.
    if (isShowing && detailLabel->text() != patcher->log) detailLabel->SetText(patcher->log);
}

Routine LoadingBoxManager::DoOpen(std::function<void()> callback) {
    co_await WaitUntil([] { return static_cast<bool>(UIObjectManager::Instance()); });
    co_await InitFn();
    OpenSound();
    if (aniGroup()) co_await aniGroup()->On();
    co_await AfterFadeInFn();
    ExClass::Call(callback);
}

Routine LoadingBoxManager::InitFn() {
    ExClass::On(cv);
    co_await NextFrame();
}

void LoadingBoxManager::End() {
    Close();
    isShowing = false;
}

Routine LoadingBoxManager::BeforeDeactive() {
    // Cleared before the object goes, since PatchManager opens no new box while this is set.
    PatchManager::Instance()->showingBox = false;
    object().Destroy();
    co_await NextFrame();
}

}  // namespace gf
