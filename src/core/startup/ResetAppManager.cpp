/*
 * Restarts the game without ending the process: it resets PatchManager while that still exists,
 * destroys the active objects but for the spared name, deletes the listed singletons and loads the
 * Launch scene.
 */
#include "core/startup/ResetAppManager.h"

#include "combat/drop/DropSkillOnWalkManager.h"
#include "core/GlobalEnum.h"
#include "data/gift/DbHelperGift.h"
#include "data/master/DbHelperMaster.h"
#include "data/patch/DbHelperAssetMaster.h"
#include "data/patch/DbHelperPatch.h"
#include "data/player/DbHelperPlayer.h"
#include "data/player/DbHelperPlayer2.h"
#include "engine/object/Scenes.h"
#include "features/quest/RandomQuestManager.h"
#include "online/patch/PatchManager.h"
#include "presentation/sprite/SpriteStore.h"

namespace gf {
namespace {

// Compared with the whole name, so a copy with a suffix would not be spared.
constexpr std::string_view kSparedName = "ApplicationControl";

template <class... Singletons>
void Drop() {
    (Singletons::DeleteInstance(), ...);
}

}  // namespace

void ResetAppManager::RestartApp() {
    PatchManager::Instance()->Reset();
    // Objects that are kept across scenes would survive the load below, so they are destroyed by
    // hand.
    for (const Ref<Object>& active : Object::AllActive()) {
        if (active->name() != kSparedName) active->Destroy();
    }
    // The managers on the launch object are forgotten as it is destroyed.
    Drop<SpriteStore, DbHelperAssetMaster, DbHelperGift, DbHelperMaster, DbHelperPatch, DbHelperPlayer, DbHelperPlayer2,
         DropSkillOnWalkManager, RandomQuestManager>();
    Scenes::Load(EnumName(SCENE::Launch));
}

}  // namespace gf
