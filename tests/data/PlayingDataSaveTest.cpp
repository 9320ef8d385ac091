/*
 * Checks that SetLastMap changes lastTown only for a map whose MStages row says TOWN, so a field
 * entered afterwards leaves it alone.
 */
#include "data/save/PlayingDataSave.h"

#include "support/DatabaseTest.h"

namespace gf {
namespace {

using SaveWithDatabases = DatabaseTest;

TEST_F(SaveWithDatabases, OnlyATownIsRememberedAsTheLastTown) {
    SetTable("MStages", "id,mapType\n4,FIELD\n1002,TOWN");
    PlayingDataSave data;
    data.SetLastMap(MAPENUM::COF_TOWN_1002);
    data.SetLastMap(MAPENUM::COF_FLD_004);
    EXPECT_EQ(data.lastTown, MAPENUM::COF_TOWN_1002);
}

}  // namespace
}  // namespace gf
