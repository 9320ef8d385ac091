/*
 * Runs the patch process, which downloads asset bundles, indexes their contents and keeps them in
 * a cache, and then the loader that preloads them for a scene. The fixture replaces the HTTP
 * transport: each request is recorded and handed to a function that a test can exchange to make
 * downloads fail or hang. Launch rebuilds the world while the data folder stays, so a second run
 * meets what the first one left. The last tests use the game's own server and the version parser.
 */
#include "app/Services.h"
#include "core/startup/ResetAppManager.h"
#include "data/patch/DbHelperPatch.h"
#include "data/save/PlayingDataSaveManager.h"
#include "engine/Frame.h"
#include "engine/assets/Archive.h"
#include "engine/assets/BundleCache.h"
#include "engine/canvas/Canvas.h"
#include "engine/net/Http.h"
#include "online/InternetStatus.h"
#include "presentation/sprite/SpriteStore.h"
#include "support/AssetServices.h"
#include "support/DatabaseTest.h"
#include "ui/effect/UIObjectManager.h"

namespace gf {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

// These tests do not depend on what art the package holds.
const auto kOnlyUndrawnBundles = testing::Each(testing::StartsWith("ERROR Asset : package:"));

// Builds the objects that the patch run relies on and starts it last, when they all exist. The
// clock is given a time to trust, so the run need not wait for a server.
void StartPatchRun() {
    const Ref<Object> launch = MakeLaunchObjectWithAssets();
    launch->Add<InternetStatus>()->Trust(DateTime(2030, 5, 1));
    launch->Add<PlayingDataSaveManager>();
    launch->Add<UIObjectManager>();
    Object::Create("GlobalCanvas", launch)->Add<Canvas>();
    PatchManager::Instance()->startProcess = true;
}

class Patch : public DatabaseTest {
protected:
    Patch() {
        // The addresses differ only in their ending, which lets a test tell the two bundles apart.
        // Both are answered with the same archive.
        SetTable("MasterPatch", "id,bundleUrl,version\n1,/b?&myassetname=one,1\n2,/b?&myassetname=two,1");
        SetTable("LoadList", "id,sceneName,optional,assetCode\n1,Title,0,*");
        Archive::Write(dataFolder / "served", {{"art/logo.png", Bitmap(2, 2).ToPng()}});
        bundle = ReadFile(dataFolder / "served").value();
        Http::SetTransport([this](const std::shared_ptr<HttpRequest>& request) {
            requests.push_back(request);
            // The function is looked up at each request, so assigning a new one takes effect at
            // once, even in the middle of a run.
            serve(*request);
        });
    }
    // The transport captures this fixture and must not outlive it.
    ~Patch() override { Http::SetTransport({}); }

    void Launch() {
        // The old world goes first, so that a request it makes while closing is not counted for
        // the new run.
        DestroyWorld();
        requests.clear();
        StartPatchRun();
    }

    void RunPatch() {
        Launch();
        RunSeconds(2);
        EXPECT_FALSE(PatchManager::Instance()->downloading);
        EXPECT_EQ(PatchManager::Instance()->log, "Complete");
        EXPECT_TRUE(SpriteStore::Instance()->IsInit);
        EXPECT_THAT(TakeErrors(), kOnlyUndrawnBundles);
    }

    static bool NeedsIndex() { return DbHelperPatch::Instance()->GetPatchVersion()->needReload; }

    std::string bundle;
    std::function<void(HttpRequest&)> serve = [this](HttpRequest& request) { request.Answer(200, bundle); };
    std::vector<std::shared_ptr<HttpRequest>> requests;
};

TEST_F(Patch, DownloadsAndIndexesOnceUntilTheCacheIsCleared) {
    RunPatch();
    EXPECT_EQ(requests.size(), 2u);
    EXPECT_FALSE(NeedsIndex());

    RunPatch();
    // The second run finds both bundles in the cache and asks for nothing.
    EXPECT_THAT(requests, IsEmpty());
    AssetList logo;
    RunToEnd(AssetLoader::Instance()->LoadAsset<Asset>("two_logo", [&](AssetList assets) { logo = assets; }));
    ASSERT_EQ(logo.size(), 2u);
    EXPECT_TRUE(std::dynamic_pointer_cast<Sprite>(logo[1]));

    ResetAppManager::ClearCacheFlag = true;
    RunPatch();
    EXPECT_EQ(requests.size(), 2u);
    EXPECT_FALSE(ResetAppManager::ClearCacheFlag);
}

TEST_F(Patch, ABundleThatCannotBeHadIsIndexedAtALaterRun) {
    const auto healthy = serve;
    // The two ways to fail are an error status and a success whose body is no archive. In both
    // cases the other bundle must still be indexed, and the index stays marked as incomplete.
    for (const int status : {404, 200}) {
        serve = [&](HttpRequest& request) {
            request.url.ends_with("one") ? request.Answer(status, "<html>") : healthy(request);
        };
        RunPatch();
        EXPECT_TRUE(NeedsIndex());
        EXPECT_TRUE(DbHelperPatch::Instance()->GetPatchDetailByAssetCode("two_logo"));
    }
    serve = healthy;
    RunPatch();
    EXPECT_FALSE(NeedsIndex());
    EXPECT_EQ(DbHelperPatch::Instance()->GetPatchDetailListByAssetCode("*").size(), 2u);
}

TEST_F(Patch, TenSecondsWithoutProgressRestartTheRun) {
    serve = [](HttpRequest&) {};
    Launch();
    RunSeconds(8);
    // Progress starts the ten seconds afresh: at 17.5 s in all, only 9.5 s have passed without
    // any, and one second later the run restarts. The share of 0.075 is shown as 07, cut and not
    // rounded.
    requests.at(0)->progress = 0.075f;
    RunSeconds(9.5f);
    EXPECT_EQ(PatchManager::Instance()->log, "Data Downloading..07% (1/2)");
    EXPECT_EQ(requests.size(), 1u);
    RunSeconds(1);
    EXPECT_EQ(requests.size(), 2u);
    EXPECT_TRUE(requests[0]->done);
    EXPECT_THAT(TakeErrors(), kOnlyUndrawnBundles);
}

TEST_F(Patch, APreloadGoesOnPastAMissingBundle) {
    RunPatch();
    // The table changes after indexing, so the first address is not in the cache and has to be
    // fetched, while the second is still there.
    SetTable("MasterPatch", "id,bundleUrl,version\n1,gone,1\n2,/b?&myassetname=two,1");
    serve = [](HttpRequest& request) { request.Fail("Unreachable"); };
    const Ref<AssetLoader> loader = AssetLoader::Instance();
    loader->init("Title", "0");
    EXPECT_TRUE(loader->isReading);
    RunFrames(10);
    EXPECT_FALSE(loader->isReading);
    EXPECT_EQ(loader->GetAssets("two_logo").size(), 2u);
    EXPECT_THAT(loader->GetAssets("unknown"), IsEmpty());
    EXPECT_THAT(TakeErrors(), ElementsAre("ERROR : gone Asset : art/logo.png", "assetcode Error unknown"));

    // LoadList has no row for this scene, so there is nothing to read, and the assets of the scene
    // before are released.
    loader->init("Lobby", "0");
    EXPECT_FALSE(loader->isReading);
    EXPECT_THAT(loader->GetAssets("two_logo"), IsEmpty());
}

TEST_F(Patch, ABundleThatFailedAtOneSceneIsAskedForAgainAtTheNext) {
    SetTable("LoadList", "id,sceneName,optional,assetCode\n1,Title,0,*\n2,Lobby,0,*");
    RunPatch();
    // With the cache empty, the preload has to download again, and every download fails.
    BundleCache::Clear();
    const auto healthy = serve;
    serve = [](HttpRequest& request) { request.Fail("Unreachable"); };
    const Ref<AssetLoader> loader = AssetLoader::Instance();
    loader->init("Title", "0");
    RunFrames(10);
    EXPECT_THAT(loader->GetAssets("one_logo"), IsEmpty());
    EXPECT_THAT(TakeErrors(), Contains(StartsWith("ERROR : /b?&myassetname=one ")));

    serve = healthy;
    requests.clear();
    loader->init("Lobby", "0");
    RunFrames(10);
    EXPECT_FALSE(loader->isReading);
    // Both bundles are asked for again, so a failure at one scene is not held against them at the
    // next.
    EXPECT_EQ(requests.size(), 2u);
    EXPECT_EQ(loader->GetAssets("one_logo").size(), 2u);
    EXPECT_THAT(TakeErrors(), IsEmpty());
}

using ShippedBundles = DatabaseTest;

TEST_F(ShippedBundles, TheGamesOwnServerDeliversTheLogo) {
    const Services services({dataFolder.path(), ""});
    StartPatchRun();
    for (int frame = 0; frame < 600 && PatchManager::Instance()->downloading; ++frame) {
        RunFrames();
        // Real requests finish in between frames, so the limit of 600 frames does not depend on
        // how fast the server is.
        Http::WaitUntilIdle();
    }
    AssetLoader::Instance()->init("Title", "0");
    RunFrames(5);
    EXPECT_GE(AssetLoader::Instance()->GetAssets("charactersprites_cat_white_black").size(), 2u);
    EXPECT_THAT(TakeErrors(), kOnlyUndrawnBundles);
}

TEST(BundleVersion, ComesFromAVersionInThreeParts) {
    // The parts weigh a million, a thousand and one: 1.22.3 gives 1000000 + 22000 + 3. A part that
    // is no number counts as 0, and any other number of parts gives 0 for the whole.
    const std::pair<const char*, int> cases[] = {{"1.22.3", 1022003}, {"2.x.5", 2000005}, {"1.2", 0}, {"1.2.3.4", 0}};
    for (const auto& [text, version] : cases) EXPECT_EQ(AssetLoader::BundleVersionOf(text), version) << text;
}

}  // namespace
}  // namespace gf
