#pragma once

#include <array>
#include <optional>
#include <utility>
#include <vector>

#include "core/GlobalEnum.h"
#include "engine/object/Object.h"
#include "field/map/IntGrid.h"

namespace gf {

/// A cell that is stored as two whole numbers and used as a point.
struct StoredCell {
    Vec2 vec() const { return {posi[0], posi[1]}; }
    void SetVec(Vec2 v) { posi = {ToInt(v.x), ToInt(v.y)}; }

    std::array<int, 2> posi{};
    FIELDS(posi)
};

/// Where an ambient loop is heard from.
struct AMBData : StoredCell {
    AMBData() = default;
    AMBData(AMBIENT a, Vec2 v) : a(a) { SetVec(v); }

    AMBIENT a = AMBIENT::NONE;
    FIELDS(a, posi)
};

/// A cell that always gets a tree.
struct ForceTreeData : StoredCell {
    ForceTreeData() = default;
    explicit ForceTreeData(Vec2 v) { SetVec(v); }
};

/// The root of a map's template.
class Map : public Component {
public:
    void InitWarpAndNpcPosition();
    void AddNpcPosi(Vec2 v) { npcAndWarpList.push_back(v); }
    bool IsNearNpcOrWarp(Vec2 v, float dist) const;
    /// Not true indoors.
    bool isCurrentInTown() const;

    /// Sets each ambient loop's volume by how far the main character is from its nearest source.
    void ProcessAmbientSound();
    /// The volume of each kind of loop for a listener there, in the order of the kinds' first sources.
    std::vector<std::pair<AMBIENT, float>> AmbienceAt(Vec2 listener) const;

    std::vector<AMBData> ambData;
    std::vector<ForceTreeData> treeData;
    IntGrid mapSerializeData;
    int mapSize = 0;
    MAPENUM currentMap = MAPENUM::PUD_FLD_001;
    /// Without it the lamps stay dark, except indoors.
    bool allowLight = false;
    FIELDS(ambData, treeData, mapSerializeData, mapSize, currentMap, allowLight)

    /// Where the main character was at the last ambience update.
    Vec2 currentP{0};
    std::vector<Vec2> npcAndWarpList;

protected:
    void OnStart() override;
};

}  // namespace gf
