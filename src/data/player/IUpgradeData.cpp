/*
 * Chooses the frame by rank alone, through the virtual GetRank().
 */
#include "data/player/IUpgradeData.h"

#include "presentation/sprite/SpriteStore.h"

namespace gf {

SpritePtr IUpgradeData::GetFrameIcon() const { return SpriteStore::Instance()->GetUiSprite("iconframe", GetRank()); }

}  // namespace gf
