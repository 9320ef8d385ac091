/*
 * Enters the component classes of the presentation layer through the COMPONENT_TYPE macro, one
 * line for each class. All the work sits in AddPresentationComponents, which takes no arguments,
 * returns nothing and runs its entries from top to bottom. The entries are grouped by source
 * folder: overhead first, then animation, effect and actor. An entry uses its class by name, so a
 * new component needs both its header above and a line in the function.
 */
#include "app/ComponentTypes.h"
#include "engine/object/ComponentTable.h"
#include "presentation/actor/BlockFadeManager.h"
#include "presentation/actor/CharPreview.h"
#include "presentation/actor/CharacterAnimation4Leg.h"
#include "presentation/actor/CharacterAnimation4LegFriend.h"
#include "presentation/actor/CharacterAnimation4LegTerrian.h"
#include "presentation/actor/EmoManager.h"
#include "presentation/actor/EyeAnimator.h"
#include "presentation/actor/SpriteManager.h"
#include "presentation/animation/ObjectAnimation.h"
#include "presentation/animation/ObjectAnimationGroupPlayerNew.h"
#include "presentation/animation/ObjectAnimationNew.h"
#include "presentation/animation/SpriteSheetGroupPlayer.h"
#include "presentation/animation/SpriteSheetPlayer.h"
#include "presentation/effect/ParticleGroup.h"
#include "presentation/effect/ParticlePool.h"
#include "presentation/effect/ParticleSystemAutoDestroy.h"
#include "presentation/overhead/DamageDisplay.h"
#include "presentation/overhead/DamageDisplayUIPool.h"
#include "presentation/overhead/DamageDisplayUi.h"
#include "presentation/overhead/ObjectInfo.h"

namespace gf {

void AddPresentationComponents() {
    // The classes of src/presentation.
    COMPONENT_TYPE(DamageDisplay);
    COMPONENT_TYPE(DamageDisplayUIPool);
    COMPONENT_TYPE(DamageDisplayUi);
    COMPONENT_TYPE(ObjectInfo);
    COMPONENT_TYPE(ObjectAnimation);
    COMPONENT_TYPE(ObjectAnimationGroupPlayerNew);
    COMPONENT_TYPE(ObjectAnimationNew);
    COMPONENT_TYPE(SpriteSheetGroupPlayer);
    COMPONENT_TYPE(SpriteSheetPlayer);
    COMPONENT_TYPE(ParticleGroup);
    COMPONENT_TYPE(ParticlePool);
    COMPONENT_TYPE(ParticleSystemAutoDestroy);
    COMPONENT_TYPE(BlockFadeManager);
    COMPONENT_TYPE(CharacterAnimation4Leg);
    COMPONENT_TYPE(CharacterAnimation4LegFriend);
    COMPONENT_TYPE(CharacterAnimation4LegTerrian);
    COMPONENT_TYPE(CharPreview);
    COMPONENT_TYPE(EmoManager);
    COMPONENT_TYPE(EyeAnimator);
    // These three have no headers of their own names and come in through SpriteManager.h, so the
    // include list is shorter than the list of entries.
    COMPONENT_TYPE(SpriteManager0Leg);
    COMPONENT_TYPE(SpriteManager2Leg);
    COMPONENT_TYPE(SpriteManager4Leg);
}

}  // namespace gf
