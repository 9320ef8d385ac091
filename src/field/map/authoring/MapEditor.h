#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/GlobalEnum.h"
#include "engine/object/Object.h"
#include "field/map/IntGrid.h"

namespace gf {

/// A map's data in the form that it is edited in. A template may keep it; play ignores it.
class MapEditor : public Component {
public:
    const std::string& StageData() const { return StData; }

    Ref<Object> mapObject;
    std::map<AMBIENT, std::vector<Vec2>> ambData;
    std::vector<Vec2> forceTreeData;
    std::string StData;
    int mapSize = 100;
    bool allowLight = false;
    IntGrid data;
    FIELDS(mapObject, ambData, forceTreeData, StData, mapSize, allowLight, data)
};

}  // namespace gf
