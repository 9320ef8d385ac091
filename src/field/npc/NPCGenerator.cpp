/*
 * Once the map size is known, clones the named template, places it at local zero and activates it
 * after the frame ends.
 */
#include "field/npc/NPCGenerator.h"

#include "core/Define.h"
#include "engine/object/Template.h"

namespace gf {

Routine NPCGenerator::Generate() {
    co_await WaitUntil([] { return Define::MAPSIZE > 0; });
    const Ref<Object> npc = LoadTemplate(kTemplateFolder + npcName)->Clone(object());
    npc->SetLocalPosition(Vec3(0));
    npc->SetActive(false);
    co_await EndOfFrame();
    npc->SetActive(true);
}

}  // namespace gf
