#include <linux/capability.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include "data/save/PlayingDataSaveManager.h"
#include "soak/TradingTest.h"

namespace gf {
namespace {

namespace fs = std::filesystem;

enum class Disk { Full, ReadOnly };

void PrintTo(Disk disk, std::ostream* out) { *out << (disk == Disk::Full ? "Full" : "ReadOnly"); }

/// Makes writing to a folder fail for as long as it lives, for root as for anyone else.
class BadDisk {
public:
    BadDisk(Disk disk, Path folder) : disk_(disk), folder_(std::move(folder)) { Set(true); }
    ~BadDisk() { Set(false); }

private:
    /// Enough for a write to begin, and too little for any to end.
    static constexpr rlim_t kBytesLeft = 10;

    void Set(bool bad) const { disk_ == Disk::Full ? SetFull(bad) : SetReadOnly(bad); }

    static void SetFull(bool full) {
        signal(SIGXFSZ, SIG_IGN);
        rlimit limit{};
        getrlimit(RLIMIT_FSIZE, &limit);
        limit.rlim_cur = full ? kBytesLeft : limit.rlim_max;
        setrlimit(RLIMIT_FSIZE, &limit);
    }

    void SetReadOnly(bool readOnly) const {
        const fs::perm_options change = readOnly ? fs::perm_options::remove : fs::perm_options::add;
        std::error_code vanished;
        fs::permissions(folder_, fs::perms::owner_write, change);
        for (const Path& path : fs::recursive_directory_iterator(folder_))
            fs::permissions(path, fs::perms::owner_write, change, vanished);

        // Root writes regardless, until it lays that right aside.
        __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
        __user_cap_data_struct rights[_LINUX_CAPABILITY_U32S_3]{};
        syscall(SYS_capget, &header, rights);
        rights[0].effective = rights[0].permitted & ~(readOnly ? CAP_TO_MASK(CAP_DAC_OVERRIDE) : 0);
        syscall(SYS_capset, &header, rights);
    }

    Disk disk_;
    Path folder_;
};

class SoakDisk : public TradingTest, public testing::WithParamInterface<Disk> {
protected:
    BadDisk BreakTheDisk() const { return {GetParam(), dataFolder.path()}; }

    /// A digest of each file that cannot be made again.
    std::map<std::string, size_t> PlayersFiles() const {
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

INSTANTIATE_TEST_SUITE_P(, SoakDisk, testing::Values(Disk::Full, Disk::ReadOnly), testing::PrintToStringParamName());

TEST_P(SoakDisk, NoDealLooksDoneUntilThereIsRoomAgain) {
    ReachLobby();
    StockUp();
    EnterYard();
    Play("allow \"\"");
    for (const Deal& deal : Deals()) {
        const std::string before = Holdings();
        {
            const BadDisk bad = BreakTheDisk();
            EXPECT_FALSE(Make(deal)) << deal.name;
            Leave();
        }
        EXPECT_EQ(Holdings(), before) << deal.name;
        EXPECT_TRUE(Make(deal)) << deal.name;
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
    ASSERT_GE(files.size(), 4u);
    EarlierVisit([this] {
        const BadDisk bad = BreakTheDisk();
        EXPECT_THAT([this] { Play("await start_btn"); },
                    testing::ThrowsMessage<std::exception>(
                        testing::AnyOf(testing::HasSubstr("Could not"), testing::HasSubstr("disk I/O"))));
    });
    EXPECT_EQ(PlayersFiles(), files);

    Play("include steps/continue.play\nallow \"\"");
    files = PlayersFiles();
    {
        const BadDisk bad = BreakTheDisk();
        Roam(Round::Length(150), /*travels=*/true);
    }
    EXPECT_EQ(PlayersFiles(), files);
}

}  // namespace
}  // namespace gf
