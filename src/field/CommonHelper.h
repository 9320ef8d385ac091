#pragma once

#include <string>

#include "core/Singleton.h"
#include "engine/base/Math.h"
#include "engine/object/Ref.h"

namespace gf {

class Actor;
class ItemParameter;
class NPC;

/// Finds what is under the pointer. An answer stands for a moment, so that a held finger does not search every frame.
class CommonHelper : public Singleton<CommonHelper> {
public:
    static Vec2 PointerInWorld();

    /// A living monster goes before a dead one.
    Ref<Actor> GetHitMonster();
    Ref<Actor> GetHitOtherPlater();
    Ref<ItemParameter> GetHitItem();
    Ref<NPC> GetHitNPC();

    /// A roll in thousandths, despite its name.
    static bool RandomPercentCheck(int percent);
    /// The start of a new GUID's text, which has 36 characters.
    static std::string RandomString(int length);

private:
    void GetHitItemOrNpc();

    float lastCheck = 0, lastCheckOtherPlayer = 0, lastItemCheck = 0;
    Ref<Actor> bufferHitMonster, buffertHiTOtherPlater;
    Ref<ItemParameter> bufferHitItem;
    Ref<NPC> bufferHitNpc;
};

}  // namespace gf
