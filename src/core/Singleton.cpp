#include "core/Singleton.h"

#include "engine/object/World.h"

namespace gf {

void RetireSingleton(std::shared_ptr<void> instance) { World::Get().FreeLater(std::move(instance)); }

}  // namespace gf
