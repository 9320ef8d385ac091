/*
 * Finds field templates by name; a walk drop's enumerator is also its file name, so renaming one
 * means renaming its template.
 */
#include "field/registry/InputMap.h"

#include "engine/object/Template.h"

namespace gf {

std::vector<PoolEnum> InputMap::WalkDropKinds() {
    std::vector<PoolEnum> kinds = EnumValues<PoolEnum>();
    // Keeps giftbox through allhealtrap, both included, so the enum's order matters.
    std::erase_if(kinds, [](PoolEnum kind) { return kind < PoolEnum::giftbox || kind > PoolEnum::allhealtrap; });
    return kinds;
}

Ref<Object> InputMap::item() const { return LoadTemplate("RuntimePrefabs/Item/itemObj"); }

Ref<Object> InputMap::WalkDrop(PoolEnum kind) const { return LoadTemplate("effect/drop/" + EnumName(kind)); }

}  // namespace gf
