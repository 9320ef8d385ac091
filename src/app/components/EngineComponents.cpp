#include "app/ComponentTypes.h"
#include "engine/draw/Camera.h"
#include "engine/draw/Collider.h"
#include "engine/draw/HopBody.h"
#include "engine/draw/ParticleEmitter.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/object/ComponentTable.h"

namespace gf {

void AddEngineComponents() {
    // The classes of src/engine.
    COMPONENT_TYPE(Camera);
    COMPONENT_TYPE(Collider);
    COMPONENT_TYPE(HopBody);
    COMPONENT_TYPE(ParticleEmitter);
    COMPONENT_TYPE(SpriteRenderer);
}

}  // namespace gf
