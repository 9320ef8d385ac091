#pragma once

#include <functional>
#include <string>

namespace gf {

/// Something that is bought for gems through a dialog.
struct GemOffer {
    int gems = 0;
    int count = 1;
    std::string goods;

    /// On yes it takes the gems and runs `grant`, both or neither; then it runs `bought` and thanks the player.
    void Ask(std::function<bool()> grant, std::function<void()> bought) const;
    /// Tells the player when there are too few gems.
    bool CheckBalance() const;
};

}  // namespace gf
