#include "field/npc/NPC.h"

#include "core/Define.h"
#include "engine/draw/SpriteRenderer.h"
#include "field/map/MapData.h"

namespace gf {

Routine NPC::Appear() {
    co_await WaitUntil([] { return Define::MAPSIZE > 0; });
    LocalStart();
    // TODO(InputCharacter): GetEmo, activated, as a child at local (0, 1, 0); its EmoManager goes into `emo`.
}

void NPC::LocalStart() {
    const int order = MapData::RowOrder(Define::MAPSIZE, ToInt(object().position().y));
    for (const Ref<SpriteRenderer>& renderer : object().GetAllInChildren<SpriteRenderer>())
        renderer->sortingOrder = order;
}

}  // namespace gf
