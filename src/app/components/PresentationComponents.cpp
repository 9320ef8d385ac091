#include "app/ComponentTypes.h"
#include "engine/object/ComponentTable.h"
#include "presentation/effect/ParticleGroup.h"
#include "presentation/effect/ParticlePool.h"
#include "presentation/effect/ParticleSystemAutoDestroy.h"

namespace gf {

void AddPresentationComponents() {
    // The classes of src/presentation.
    COMPONENT_TYPE(ParticleGroup);
    COMPONENT_TYPE(ParticlePool);
    COMPONENT_TYPE(ParticleSystemAutoDestroy);
}

}  // namespace gf
