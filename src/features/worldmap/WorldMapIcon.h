#pragma once

#include "core/GlobalEnum.h"
#include "engine/object/Object.h"

namespace gf {

class Image;

/// One map on the world map, with its region's picture, its mark and its level.
class WorldMapIcon : public Component {
public:
    void Init();
    /// Shows the map's id in place of its level, or the other way round.
    void SwapInfo();

    MAPENUM map = MAPENUM::PUD_FLD_001;

    FIELDS(map)

private:
    void ShowRegion();
    void AddMark(const std::string& picture);
    void AddTexts(int level);

    Ref<Image> myImg;
    Ref<Object> lvObj, mapObj;
    /// The id is showing.
    bool swapFalg = false;
};

}  // namespace gf
