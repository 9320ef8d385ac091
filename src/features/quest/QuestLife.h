#pragma once

#include <cstdint>
#include <string>

namespace gf {

/// The keys that pay for replacing a quest. They follow from the save and the clock, so they return while the game is
/// closed.
class QuestLife {
public:
    static constexpr int maxLife = 10;
    /// The minutes to a key.
    static constexpr int recoverymin = 3;

    int currentLife() const;
    /// "02:00", or "00:00" when no key is missing.
    std::string nextLifeInText() const;

    /// False when there is none.
    bool UseLife();
    void FullRecover();

private:
    /// The instant from which returning keys are counted, and how many there were then.
    int64_t& startTick() const;
    int& count() const;

    int64_t ElapsedSeconds() const;
    int64_t currentLifeFromTime() const;
    /// The seconds already run toward the next key.
    int nextLifeInSec() const;
};

}  // namespace gf
