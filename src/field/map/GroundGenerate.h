#pragma once

#include <string>
#include <vector>

#include "core/GlobalEnum.h"
#include "core/ILoadComplete.h"
#include "data/Records.h"
#include "engine/object/Object.h"
#include "field/map/ObstacleLean.h"

namespace gf {

/// Builds the field each time the game scene loads: the map, as its child "stageobj", and beside that the obstacles.
class GroundGenerate : public Component, public ILoadComplete {
public:
    /// Where the templates of maps and obstacles are.
    static constexpr const char* kTemplateFolder = "RuntimePrefabs/Map/";
    /// Where the obstacles stand, a little in front of the ground.
    static constexpr float kObstacleDepth = -0.1f;

    bool IsLoadComplete() override { return loaded; }

    /// A map that has no stage row or no template gives way to the save point's.
    Routine LoadStage(MAPENUM map);
    void GenerateMap(const std::string& map_name);

    bool loaded = false;
    std::shared_ptr<MStage> stageData;
    /// Obstacles lean back and are drawn in perspective, and their crowns vary in size.
    bool is3d = true;
    FIELDS(is3d)
    /// Keeps the leaning obstacles standing as tall wherever the scenery camera shows them.
    ObstacleLean lean;

protected:
    void OnStart() override { StartRoutine(Load()); }

private:
    Routine Load();
    void GenMap();
    void PlaceObstacles();
    void CreateForceObstract(const std::vector<Ref<Object>>& trees);
    void CreateObstract(int x, int y, const Object& obstacle);
    bool CheckNoCreateBlock(int x, int y) const;
    void GenBlockCore(int x, int y, const Object& obstacle);
};

}  // namespace gf
