#pragma once

#include <string>

#include "core/Singleton.h"
#include "engine/object/Object.h"

namespace gf {

/// Makes the objects of characters. Each kind has a template for 0, 2 and 4 legs; any other count gives none.
class InputCharacter : public Singleton<InputCharacter> {
public:
    // Active, and with an emotion bubble.
    Ref<Object> GetMonster(bool IsAggressive, int leg) const;
    Ref<Object> GetPlayer(int leg) const;
    Ref<Object> GetSubPlayer(int leg) const;

    // Inactive.
    Ref<Object> GetMonsterRaw(int leg) const { return Copy("Monster/mon", leg); }
    Ref<Object> GetPlayerRaw(int leg) const { return Copy("Player/mainchar", leg); }
    Ref<Object> GetSubPlayerRaw(int leg) const { return Copy("Player/subchar", leg); }
    Ref<Object> GetFriendRaw(int leg) const { return Copy("Player/friend", leg); }
    Ref<Object> GetFriendPlayer(int leg) const { return GetFriendRaw(leg); }
    Ref<Object> GetOtherPlayer(int leg) const { return Copy("Player/other", leg); }
    Ref<Object> GetEmo() const;

    /// Gives the character an active emotion bubble at that height, and returns the bubble.
    Ref<Object> AddEmo(Ref<Object> character, float height) const;

private:
    static Ref<Object> Copy(const std::string& kind, int leg);
    Ref<Object> Activate(Ref<Object> character, float emoHeight) const;
};

}  // namespace gf
