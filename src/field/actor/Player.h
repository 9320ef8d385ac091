#pragma once

namespace gf {

/// The main character.
class Player {
public:
    /// How many monsters have the main character within their attack range.
    static inline int GettingAtkCount = 0;

    /// How hard each monster hits in the present crowd.
    static float MonsterPlusStatusPercent();
    /// How much of the main character's flee and defence the present crowd leaves.
    static float ParameterCal();
};

}  // namespace gf
