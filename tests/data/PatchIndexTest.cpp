/*
 * Checks how asset codes are formed, how a scene's load list turns into bundles and files, and
 * when the patch index has to be rebuilt. The index is filled detail by detail and then closed
 * with InitList before it is queried.
 */
#include "data/patch/DbHelperPatch.h"
#include "support/DatabaseTest.h"

namespace gf {
namespace {

using PatchIndex = DatabaseTest;

// The folder and whatever follows the file name's first dot are dropped. The first myassetname
// counts, and without one there is no code.
TEST(AssetCode, JoinsTheBundlesNameAndTheFilesName) {
    EXPECT_EQ(DbHelperPatch::AssetCode("/b?id=1&myassetname=ui", "a.b/logo.big.png"), "ui_logo");
    EXPECT_EQ(DbHelperPatch::AssetCode("/b?&myassetname=ui&myassetname=x", "logo"), "ui_logo");
    EXPECT_FALSE(DbHelperPatch::AssetCode("/b?id=1", "logo.png"));
}

TEST_F(PatchIndex, AScenesRowsResolveThroughPatternsToBundles) {
    SetTable("MasterPatch", "id,bundleUrl,version\n1,first,3");
    SetTable("LoadList", "sceneName,optional,assetCode\nTitle,0,ui*\nTitle,,ui_a\nLobby,0,*\nTitle,0,ui_a\nTitle,0,ui");
    DbHelperPatch& patch = *DbHelperPatch::Instance();
    patch.AddPatchDetail({.masterId = 1, .path = "old.png", .assetCode = "ui_old"});
    patch.ResetPatchDetail();
    patch.AddPatchDetail({.masterId = 1, .path = "a.png", .assetCode = "ui_a"});
    patch.AddPatchDetail({.masterId = 1, .path = "b.png", .assetCode = "fruit_b"});
    patch.AddPatchDetail({.masterId = 1, .path = "c.png", .assetCode = "map_c"});
    patch.AddPatchDetail({.masterId = 2, .path = "d.png", .assetCode = "ui_d"});
    patch.InitList();

    EXPECT_EQ(patch.GetPatchDetailByAssetCode("ui_a")->id, 1);
    // The pattern ui* also matches inside fruit_b, and a.png is listed twice because two rows lead
    // to it. Detail ui_d is left out, as master 2 has no row.
    EXPECT_EQ(patch.GetLoadMsgQueueBySceneNameAndOptional("Title", "0"),
              (std::vector<LoadMsgQueue>{{"first", 3, "a.png"}, {"first", 3, "b.png"}, {"first", 3, "a.png"}}));
}

TEST_F(PatchIndex, ANewInstallationOrVersionNeedsAnIndex) {
    DbHelperPatch& patch = *DbHelperPatch::Instance();
    EXPECT_TRUE(patch.GetPatchVersion()->needReload);
    patch.ClearFlagPatchVersion();
    EXPECT_FALSE(patch.GetPatchVersion()->needReload);
    // The quote in the version must survive being stored.
    patch.UpdatePatchVersion("2'b");
    EXPECT_EQ(ToValue(*patch.GetPatchVersion()), ToValue(PatchVersion{1, "2'b", true}));
}

}  // namespace
}  // namespace gf
