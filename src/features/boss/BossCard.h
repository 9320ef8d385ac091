#pragma once

#include <memory>

#include "core/ObjectPart.h"
#include "data/Records.h"

namespace gf {
struct MDailyBosses;
}

/// What a boss's page, its preview and its result panel show alike.
namespace gf::BossCard {

/// The number in the names of the reward's parts: "item1_frame", "item1_img" and "item1_text".
enum class Reward { Join = 1, Kill };

/// The picture "head_img" and both rewards.
Routine Fill(Ref<ObjectPart> card, std::shared_ptr<MDailyBosses> boss, std::shared_ptr<MMonster> monster);
/// The frame stays hidden when the reward has no picture.
Routine ShowReward(Ref<ObjectPart> card, std::shared_ptr<MDailyBosses> boss, Reward reward);

}  // namespace gf::BossCard
