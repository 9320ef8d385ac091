/*
 * Fetches a map's row and the spawn groups that it names, looking each group up by its id at every
 * call.
 */
#include "data/master/MStage.h"

#include "data/master/DbHelperMaster.h"
#include "data/master/MSpawn.h"

namespace gf {

std::shared_ptr<MStage> MStage::Get(int id) { return DbHelperMaster::Instance()->GetMStageById(id); }

std::shared_ptr<MSpawn> MStage::GetSpawn() const { return MSpawn::Get(spawnId); }
std::shared_ptr<MSpawn> MStage::GetSpawnSub1() const { return MSpawn::Get(spawnIdSub1); }
std::shared_ptr<MSpawn> MStage::GetSpawnSub2() const { return MSpawn::Get(spawnIdSub2); }

}  // namespace gf
