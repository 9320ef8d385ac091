#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace gf {

class PlayingDataSave;

/// Tells the permanent boosts apart. An advert boost is NONE.
enum class PRODUCT {
    NONE,
    AUTO_ATK,
    AUTO_ITEM,
    X2_SPEED,
    DMG_LIMIT,
    ATK_SPD_LIMIT,
    SPD_LIMIT,
    LUCKY_LIMIT,
    MAGIC_LIMIT,
    MORE_STATUS
};

/// A boost. A permanent one acts while its switch is on; an advert boost for an hour of the trusted clock.
class ProductBase {
public:
    static constexpr int timerSec = 3600;

    const PRODUCT pd;
    const std::string title;
    /// The switch. It is off whenever the game starts.
    bool isActive = false;

    virtual ~ProductBase() = default;

    /// When it was last started, as the play save has it.
    int64_t startTick() const;
    bool HasEffect() const;
    /// Whole seconds.
    int TimeLeft() const;
    /// Whether the HUD shows its timer.
    bool IsShowIcon() const { return pd == PRODUCT::NONE && HasEffect(); }

    /// Switches off a boost that has run out, and then runs the action.
    void CheckTimeOut(const std::function<void()>& deactiveAction = {});
    /// Starts the full hour and switches it on.
    virtual void ActivateAfterAds();

protected:
    ProductBase(PRODUCT kind, std::string name, int64_t PlayingDataSave::* savedStart)
        : pd(kind), title(std::move(name)), savedStart_(savedStart) {}

private:
    int64_t PlayingDataSave::* savedStart_;
};

}  // namespace gf
