#pragma once

#include <functional>
#include <string_view>

#include "engine/base/Enum.h"

namespace gf {

ENUM(AdvertResult, failed, skipped, finished);

/// The rewarded advert: a short house card (a house ad), the template "advert_card", in front of everything.
namespace Adverts {

inline constexpr std::string_view kRewardedPlacement = "rewardedVideo";

/// An empty id switches adverts off.
void Initialise(std::string_view gameId);
bool IsReady();
/// Reports one result, unless another Show takes over the card first. It fails at once when no advert is ready or the
/// placement is unknown.
void Show(std::string_view placement, std::function<void(AdvertResult)> onResult);

}  // namespace Adverts
}  // namespace gf
