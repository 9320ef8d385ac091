#include "data/player/IUpgradeData.h"

namespace gf {

SpritePtr IUpgradeData::GetFrameIcon() const {
    return {};  // TODO(SpriteStore): GetUiSprite("iconframe", GetRank())
}

}  // namespace gf
