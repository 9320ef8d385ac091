/*
 * Holds an NPC back until the map size is known, since the drawing order is worked out from it,
 * and then gives it an emotion bubble.
 */
#include "field/npc/NPC.h"

#include "core/Define.h"
#include "engine/draw/SpriteRenderer.h"
#include "field/map/MapData.h"
#include "field/registry/InputCharacter.h"
#include "presentation/actor/EmoManager.h"

namespace gf {

Routine NPC::Appear() {
    co_await WaitUntil([] { return Define::MAPSIZE > 0; });
    // A virtual call: NPCPlayer builds its data here.
    LocalStart();
    emo = InputCharacter::Instance()->AddEmo(object(), 1)->Get<EmoManager>();
}

void NPC::LocalStart() {
    const int order = MapData::RowOrder(Define::MAPSIZE, ToInt(object().position().y));
    for (const Ref<SpriteRenderer>& renderer : object().GetAllInChildren<SpriteRenderer>())
        renderer->sortingOrder = order;
}

}  // namespace gf
