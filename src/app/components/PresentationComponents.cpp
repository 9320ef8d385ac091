#include "app/ComponentTypes.h"
#include "engine/object/ComponentTable.h"
#include "presentation/animation/ObjectAnimation.h"
#include "presentation/animation/ObjectAnimationGroupPlayerNew.h"
#include "presentation/animation/ObjectAnimationNew.h"
#include "presentation/animation/SpriteSheetGroupPlayer.h"
#include "presentation/animation/SpriteSheetPlayer.h"
#include "presentation/effect/ParticleGroup.h"
#include "presentation/effect/ParticlePool.h"
#include "presentation/effect/ParticleSystemAutoDestroy.h"

namespace gf {

void AddPresentationComponents() {
    // The classes of src/presentation.
    COMPONENT_TYPE(ObjectAnimation);
    COMPONENT_TYPE(ObjectAnimationGroupPlayerNew);
    COMPONENT_TYPE(ObjectAnimationNew);
    COMPONENT_TYPE(SpriteSheetGroupPlayer);
    COMPONENT_TYPE(SpriteSheetPlayer);
    COMPONENT_TYPE(ParticleGroup);
    COMPONENT_TYPE(ParticlePool);
    COMPONENT_TYPE(ParticleSystemAutoDestroy);
}

}  // namespace gf
