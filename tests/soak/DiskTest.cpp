/*
 * Plays the game on a disk that is full or read-only, and checks that the player loses nothing and
 * is shown nothing that isn't stored. A BadDisk breaks the data folder for the scope it lives in,
 * so the checks that need a working disk stand after that scope. Holdings compared around each
 * deal, and digests of the player's files compared around a start and some random play, tell
 * whether anything changed. The last test instead leaves a little room and expects the game to go
 * on with it.
 */
#include "data/save/PlayingDataSaveManager.h"
#include "engine/base/Format.h"
#include "pilot/ScreenReader.h"
#include "rules/StoreHelper.h"
#include "soak/TradingTest.h"
#include "support/BadDisk.h"

namespace gf {
namespace {

namespace fs = std::filesystem;

class SoakDisk : public TradingTest, public testing::WithParamInterface<Disk> {
protected:
    BadDisk BreakTheDisk() const { return {GetParam(), dataFolder.path()}; }

    /// A digest of each file that cannot be made again.
    std::map<std::string, size_t> PlayersFiles() const {
        // Tests compare the whole map, so a file that appears or vanishes counts as a change just
        // as altered bytes do.
        std::map<std::string, size_t> digests;
        for (const Path& file : fs::recursive_directory_iterator(dataFolder.path())) {
            const std::string name = fs::relative(file, dataFolder.path());
            if (name == "keys.yaml" || name.starts_with("Icon/") ||
                (name.starts_with("Db/Player") && name.ends_with(".db3")))
                digests[name] = std::hash<std::string>()(ReadFile(file).value());
        }
        return digests;
    }
};

/// Each purse that the screen shows, beside what is stored in it.
std::vector<std::pair<std::string, std::string>> ShownAndStoredPurses() {
    // Both stored amounts take the same format as the labels, since the comparison is between
    // texts. A purse shown in several places gives a pair for each.
    const std::string coins = ToText(DbHelperPlayer::Instance()->GetWallet()->coin, "#,##0");
    const std::string gems = ToText(StoreHelper::Instance()->GetCurrentGem(), "#,##0");
    std::vector<std::pair<std::string, std::string>> purses;
    const Value screen = pilot::DescribeScreen();
    for (const Value& entry : screen.items()) {
        const std::string path = entry["path"].AsText();
        if (path.ends_with("coin_text")) purses.emplace_back(entry["text"].AsText(), coins);
        if (path.ends_with("gem_text")) purses.emplace_back(entry["text"].AsText(), gems);
    }
    return purses;
}

INSTANTIATE_TEST_SUITE_P(, SoakDisk, testing::Values(Disk::Full, Disk::ReadOnly), testing::PrintToStringParamName());

TEST_P(SoakDisk, NoDealLooksDoneUntilThereIsRoomAgain) {
    ReachLobby();
    StockUp();
    EnterYard();
    Play("allow \"\"");
    for (const Deal& deal : Deals()) {
        const std::string before = Holdings();
        {
            // The scope ends before the holdings are compared and the same deal is tried again,
            // because that second try must succeed.
            const BadDisk bad = BreakTheDisk();
            EXPECT_FALSE(Make(deal)) << deal.name;
            EXPECT_TRUE(pilot::IsTextShown("couldn't be saved")) << deal.name;
            for (const auto& [shown, stored] : ShownAndStoredPurses()) EXPECT_EQ(shown, stored) << deal.name;
            Leave();
        }
        EXPECT_EQ(Holdings(), before) << deal.name;
        EXPECT_TRUE(Make(deal)) << deal.name;
        // Shows that the deal does move the holdings; without this, finding them unchanged after
        // the failed try would prove nothing.
        EXPECT_NE(Holdings(), before) << deal.name;
        Leave();
    }
}

TEST_P(SoakDisk, AStartAndRandomPlayLeaveTheFilesWhole) {
    EarlierVisit([this] {
        BecomeRich();
        PlayingDataSaveManager::Instance()->Save();
    });
    auto files = PlayersFiles();
    // Two empty maps would compare equal, so this makes sure that the name filter found files to
    // watch.
    ASSERT_GE(files.size(), 4u);
    EarlierVisit([this] {
        const BadDisk bad = BreakTheDisk();
        // The start stops on the launch screen, saying why.
        Play("allow \"\"\n see \"can't be written\" 60\n expect scene == Launch");
    });
    EXPECT_EQ(PlayersFiles(), files);

    Play("include steps/continue.play\nallow \"\"");
    // Taken afresh, since continuing on the working disk may itself have written to these files.
    files = PlayersFiles();
    {
        const BadDisk bad = BreakTheDisk();
        Roam(Round::Length(150), /*travels=*/true);
    }
    EXPECT_EQ(PlayersFiles(), files);
}

using LittleRoom = FieldTest;

TEST_F(LittleRoom, AStartWithoutRoomForANewMasterCopyUsesTheOneItHas) {
    // Comes to 204,800 bytes, the limit on a file's size that the second visit plays under.
    constexpr rlim_t kLessThanTheMasterCopy = 200 * 1024;
    EarlierVisit([this] {
        ReachLobby();
        PlayingDataSaveManager::Instance()->Save();
    });
    EarlierVisit([this] {
        const BadDisk little(Disk::Full, dataFolder.path(), kLessThanTheMasterCopy);
        Play("include steps/continue.play");
    });
}

}  // namespace
}  // namespace gf
