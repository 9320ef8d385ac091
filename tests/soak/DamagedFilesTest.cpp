#include <algorithm>
#include <regex>
#include <set>

#include "data/player/TUserData.h"
#include "data/save/PlayingDataSaveManager.h"
#include "data/save/TrainingStep.h"
#include "engine/canvas/Label.h"
#include "pilot/ScreenReader.h"
#include "server/store/SqliteConnection.h"
#include "soak/TradingTest.h"
#include "support/BadDisk.h"

namespace gf {
namespace {

namespace fs = std::filesystem;

/// A folder's files, by their path within it, or a folder in their place.
using Files = std::map<std::string, std::optional<std::string>>;

/// The last leaves the file whole, and the disk without room to write it again.
constexpr const char* kDamages[] = {"truncated", "flipped", "emptied", "deleted", "replaced by a folder", "full"};
constexpr std::string_view kFull = "full";
/// Each of the data folder's folders may be replaced by a file, and the server's database damaged in one of its
/// indexes.
constexpr const char* kFolders[] = {"Db", "Icon", "Server", "csvdata", "BundleCache"};
constexpr std::string_view kForFolder = "replaced by a file", kInIndex = "flipped in an index";
/// Where each database keeps its journal, its log and the log's index, which a folder may take.
constexpr const char* kSideFiles[] = {"-journal", "-wal", "-shm"};
constexpr std::string_view kFolderDamage = "replaced by a folder";
constexpr const char* kServerDatabase = "Server/server.db3";
constexpr int kPageSize = 4096;
/// Less than a new log's index of the server's database takes.
constexpr rlim_t kNearlyFull = 24 * 1024;

/// Whether it is where a database keeps a journal, a log or its index, which hold none of the player's rows alone.
bool IsSideFile(const std::string& name) {
    return std::ranges::any_of(kSideFiles,
                               [&](const char* side) { return name.ends_with(std::string(".db3") + side); });
}

/// Every file that a start may read, beside the lock, which holds nothing: saves, databases, keys, settings, caches.
bool IsPlayersFile(const std::string& name) { return !Contains(name, ".damaged-") && name != "lock"; }

/// What a start has set aside so far, anywhere in the folder.
std::set<std::string> SetAside(const Path& folder) {
    std::set<std::string> aside;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder))
        if (Contains(entry.path().filename().string(), ".damaged-")) aside.insert(entry.path().filename());
    return aside;
}

/// A disk that is full at that file: where no file may grow to its size, or past kNearlyFull.
rlim_t RoomAt(const Path& file) {
    std::error_code none;
    const uintmax_t size = fs::file_size(file, none);
    return std::min<rlim_t>(none || size == 0 ? 0 : size - 1, kNearlyFull);
}

Files Snapshot(const Path& folder) {
    Files files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        const std::string name = fs::relative(entry.path(), folder);
        if (entry.is_directory()) {
            if (fs::exists(folder / (name + ".qjv"))) files[name] = std::nullopt;
        } else if (IsPlayersFile(name)) {
            files[name] = ReadFile(entry.path());
        }
    }
    return files;
}

void Restore(const Path& folder, const Files& files) {
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) fs::remove_all(entry.path());
    for (const auto& [name, bytes] : files) {
        if (bytes) WriteFileSafely(folder / name, *bytes);
    }
}

struct Root {
    int rootpage = 0;
    FIELDS(rootpage)
};

/// The first page of each index of the server's database of these bytes, read from a copy beside `scratch`.
std::vector<int> IndexPages(const std::string& database, const Path& scratch) {
    const Path copy = scratch / "indexes.db3";
    WriteFileSafely(copy, database);
    std::vector<int> pages;
    for (const auto& index :
         SqliteConnection(copy).Query<Root>("select rootpage from sqlite_master where type = 'index'"))
        pages.push_back(index->rootpage);
    return pages;
}

void Damage(const Path& file, const std::string& damage, const std::vector<int>& indexPages, RandomStream& dice) {
    if (damage == kForFolder) {
        fs::remove_all(file);
        return WriteFileSafely(file, std::string(dice.Range(0, 100), 'x'));
    }
    if (damage == kFolderDamage && !fs::exists(fs::symlink_status(file))) {
        fs::create_directories(file / "in the way");  // Where a journal or a log would be.
        return;
    }
    std::string bytes = ReadFile(file).value();
    if (damage == kInIndex) {
        const int page = indexPages.at(dice.Range(0, static_cast<int>(indexPages.size())));
        bytes.at(static_cast<size_t>((page - 1) * kPageSize + dice.Range(0, kPageSize))) ^=
            static_cast<char>(1 << dice.Range(0, 8));
        return WriteFileSafely(file, bytes);
    }
    if (bytes.empty() && (damage == "truncated" || damage == "flipped")) {
        return;
    } else if (damage == "truncated") {
        WriteFileSafely(file, bytes.substr(0, dice.Range(0, static_cast<int>(bytes.size()))));
    } else if (damage == "flipped") {
        bytes[dice.Range(0, static_cast<int>(bytes.size()))] ^= static_cast<char>(1 << dice.Range(0, 8));
        WriteFileSafely(file, bytes);
    } else if (damage == "emptied") {
        WriteFileSafely(file, "");
    } else {
        fs::remove(file);
        if (damage != "deleted") fs::create_directories(file / "in the way");
    }
}

class SoakDamagedFiles : public TradingTest {
protected:
    /// What the player owns and is called, and whether they are past the tutorial.
    static std::string Progress() {
        return Holdings() + TUserData::UserName() + "\n" +
               std::to_string(PlayingDataSaveManager::Instance()->pData.trainingStep == kTutorialDone);
    }

    /// Starts the game once, and stops at the lobby or at whatever stops it there. In the lobby, what was set aside of
    /// the server inside the game must be told of; then the player goes on into the town where they were.
    void Start(const std::string& damaged, const std::string& progress, bool diskFull = false) {
        const std::set<std::string> asideBefore = SetAside(dataFolder.path());
        std::string refusal;
        try {
            Play("allow \"\"");
            PlayUntil([] { return pilot::IsVisible("start_btn") || pilot::IsVisible("failure"); }, 60);
            if (pilot::IsVisible("failure"))
                refusal = Object::FindActive("Canvas/failure")->FindBelow("reason")->Get<Label>()->text();
        } catch (const std::exception& failure) {
            refusal = failure.what();
        }
        std::set<std::string> asideNow = SetAside(dataFolder.path());
        for (const std::string& known : asideBefore) asideNow.erase(known);
        if (diskFull) {
            // A file that the disk will not take is no damage, and the player hears why the game cannot go on.
            EXPECT_THAT(asideNow, testing::IsEmpty()) << damaged;
            if (!refusal.empty()) EXPECT_THAT(refusal, testing::HasSubstr("the disk is full")) << damaged;
        } else if (damaged.empty() || damaged.starts_with("Server") || IsSideFile(damaged)) {
            // A folder where a journal belongs holds nothing, and a good save is never blamed for it.
            EXPECT_EQ(refusal, "") << damaged;
        }
        if (!refusal.empty()) {
            // A refusal is no loss, when it says which file to put back.
            if (!diskFull) EXPECT_THAT(refusal, testing::HasSubstr(Path(damaged).filename().string())) << damaged;
            return;
        }
        EXPECT_EQ(Progress(), progress) << damaged;
        if (diskFull) return;  // The field would tell of every save that fails.
        // Whatever the server, the settings or a folder's place held is told of by name, in one notice or another.
        std::set<std::string> untold;
        if (damaged.starts_with("Server") || damaged == "settings.yaml" || std::ranges::count(kFolders, damaged) > 0 ||
            IsSideFile(damaged))
            untold = asideNow;
        while (pilot::IsVisible("alert_menu/yes")) {
            std::erase_if(untold, [](const std::string& aside) {
                // A database's log and index go with it, and are told of as part of it.
                const std::string told = std::regex_replace(aside, std::regex("(db3)-(wal|shm|journal)$"), "$1");
                return pilot::IsTextShown(aside) || pilot::IsTextShown(told);
            });
            Play("press alert_menu/yes 10\n wait 1");
        }
        EXPECT_THAT(untold, testing::IsEmpty()) << damaged;
        Play("include steps/continue.play");
        EXPECT_EQ(Play("state")["map"].AsLong(), static_cast<int>(MAPENUM::PUD_TOWN_1001)) << damaged;
    }
};

/// Leaves the log and its index beside the server's database, as a game stopped short would.
void StopShort(const Path& folder, const std::function<void()>& meanwhile) {
    SqliteConnection comments(folder / "Server/server.db3");
    comments.Execute("insert into TChats (type, innerId, name, message) values (1, 1, 'Pip', 'hello')");
    meanwhile();
}

TEST_F(SoakDamagedFiles, NoCrashNoSilentLossAndTheOtherFilesUntouched) {
    const TempFolder scratch;
    EarlierVisit([&] {
        BecomeRich();
        for (int save = 0; save < 2; ++save) {
            PlayingDataSaveManager::Instance()->Save();
            PlayingDataSaveManager::Instance()->SaveUI();
            PlayingDataSaveManager::Instance()->SaveFriend();
        }
        WriteFileSafely(scratch / "progress", Progress());
    });
    const std::string progress = ReadFile(scratch / "progress").value();
    Files rich;
    StopShort(dataFolder.path(), [&] { rich = Snapshot(dataFolder.path()); });
    ASSERT_TRUE(rich.contains("Server/server.db3-wal"));

    // What an undisturbed start changes is no damage.
    Restore(dataFolder.path(), rich);
    EarlierVisit([&] { Start("", progress); });
    const Files started = Snapshot(dataFolder.path());
    std::vector<std::string> changing;
    for (const auto& [name, bytes] : rich)
        if (!started.contains(name) || started.at(name) != bytes) changing.push_back(name);

    std::vector<std::pair<std::string, std::string>> cases;
    for (const auto& [name, bytes] : rich)
        for (const char* damage : kDamages) cases.emplace_back(name, damage);
    for (const char* folder : kFolders) cases.emplace_back(folder, kForFolder);
    for (const auto& [name, bytes] : rich) {
        if (!name.ends_with(".db3")) continue;
        for (const char* side : kSideFiles)
            if (!rich.contains(name + side)) cases.emplace_back(name + side, kFolderDamage);
    }
    const std::vector<int> indexPages = IndexPages(rich.at(kServerDatabase).value(), scratch.path());
    for (size_t index = 0; index < indexPages.size(); ++index) cases.emplace_back(kServerDatabase, kInIndex);
    for (size_t i = cases.size(); i > 1; --i) std::swap(cases[i - 1], cases[dice.Range(0, static_cast<int>(i))]);
    cases.resize(std::min<size_t>(cases.size(), Round::Length(3)));

    for (const auto& [name, damage] : cases) {
        SCOPED_TRACE(name + " " + damage);
        Restore(dataFolder.path(), rich);
        const bool full = damage == kFull;
        const rlim_t room = RoomAt(dataFolder / name);
        if (!full) Damage(dataFolder / name, damage, indexPages, dice);
        const Files before = Snapshot(dataFolder.path());
        EXPECT_NO_THROW(EarlierVisit([&] {
            std::optional<BadDisk> disk;
            if (full) disk.emplace(Disk::Full, dataFolder.path(), room);
            Start(name, progress, full);
        }));
        const Files after = Snapshot(dataFolder.path());
        for (const auto& [other, bytes] : before) {
            if (other == name && !full) continue;
            const bool changes = std::ranges::find(changing, other) != changing.end();
            if (!changes) EXPECT_TRUE(after.contains(other) && after.at(other) == bytes) << other;
        }
        // Once there is room again, all is there.
        if (full) EXPECT_NO_THROW(EarlierVisit([&] { Start("", progress); }));
        // What stood in a record's place must not hold its saves up.
        if (name.starts_with("Icon")) {
            EXPECT_NO_THROW(EarlierVisit([&] {
                Start(name, progress);
                const Ref<PlayingDataSaveManager> saves = PlayingDataSaveManager::Instance();
                EXPECT_TRUE(saves->Save() && saves->SaveUI() && saves->SaveFriend());
            }));
        }
    }
}

}  // namespace
}  // namespace gf
