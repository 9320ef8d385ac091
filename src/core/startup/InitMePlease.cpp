/*
 * Does nothing when a UIObjectManager exists; otherwise it switches off every active object and
 * loads the Launch scene.
 */
#include "core/startup/InitMePlease.h"

#include "core/GlobalEnum.h"
#include "engine/object/Scenes.h"
#include "ui/effect/UIObjectManager.h"

namespace gf {

void InitMePlease::OnStart() {
    if (UIObjectManager::Instance()) return;
    for (const Ref<Object>& active : Object::AllActive()) active->SetActive(false);
    Scenes::Load(EnumName(SCENE::Launch));
}

}  // namespace gf
