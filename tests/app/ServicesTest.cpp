/*
 * Starts Services on temporary folders and checks what a start makes, keeps, sets aside or
 * refuses. A run lasts as long as its Services object, so tests end one by closing a scope or by
 * using a temporary, and then start again on the same folder. Settings, Http, Device and the log
 * sink are reached through static or free functions and are shared between runs, so a test that
 * swaps the sink puts the old one back. The damage tests start once to get real files, harm them,
 * start again and compare bytes. The test of the player's keys does without Services and sets the
 * data folder itself.
 */
#include "app/Services.h"

#include <gmock/gmock.h>

#include "app/Keys.h"
#include "app/Settings.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/device/Device.h"
#include "engine/net/Http.h"
#include "server/store/SqliteConnection.h"
#include "support/BadDisk.h"
#include "support/TempFolder.h"

namespace gf {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(Services, ANewFolderGetsItsOwnServerAndKeepsASecondCopyOut) {
    const TempFolder folder;
    std::string keyCode;
    {
        const Services services({folder.path()});
        const auto date = Http::Get("/getdate.php");
        // The request is answered only while this waits, so its result must not be read earlier.
        Http::WaitUntilIdle();
        EXPECT_TRUE(date->Succeeded());
        EXPECT_TRUE(Device::IsNetworkReachable());
        // The first copy is still running here, and the second must be refused by an exception
        // from its constructor.
        EXPECT_THAT([&] { Services({folder.path()}); }, ThrowsMessage<std::runtime_error>(HasSubstr("Another copy")));
        keyCode = Settings::Current().keyCode;
        Device::SetPreference("colour", 3);
    }
    // The block above has ended the first run. If it were still alive, this start would be refused
    // as another copy.
    const Services again({folder.path()});
    EXPECT_EQ(Settings::Current().keyCode, keyCode);
    EXPECT_EQ(Device::GetPreference("colour", 0), 3);
}

TEST(Services, SomeoneElsesServerNeedsItsKeyCode) {
    const TempFolder folder;
    // The object is a temporary, so each call is a whole start and stop.
    const auto start = [&] { Services({folder.path(), "https://example.org"}); };
    std::string logged;
    // The sink refers to the local string, so it has to be replaced before that string goes out of
    // scope.
    const LogSink before = SetLogSink([&](LogLevel, std::string_view line) { logged += line; });
    // A missing key code doesn't stop the start. It is logged, and the code stays empty.
    start();
    SetLogSink(before);
    EXPECT_THAT(logged, HasSubstr("needs its key code"));
    EXPECT_EQ(Settings::Current().keyCode, "");

    // The name should read `keyCode`; the wrong case on the second line is what the error points
    // to as settings.yaml:2.
    WriteFileSafely(Settings::FileIn(folder.path()), "server: https://unused.example\nkeycode: misspelt\n");
    EXPECT_THAT(start, ThrowsMessage<std::runtime_error>(HasSubstr("settings.yaml:2")));

    WriteFileSafely(Settings::FileIn(folder.path()),
                    "server: https://unused.example\nkeyCode: " + std::string(32, 'k'));
    start();
    // The address given to the start wins over the one in the file. It still resolves after the
    // start's object is gone.
    EXPECT_EQ(Http::Resolve("/api"), "https://example.org/api");
}

TEST(Services, ABrokerPasswordComesFromTheLineOrTheSettingsAndItsAbsenceIsReported) {
    const TempFolder folder;
    // The environment the tests run in might already hold a password, which would hide its
    // absence.
    unsetenv("GLIMMERFOLD_BROKER_PASSWORD");
    std::string logged;
    const LogSink before = SetLogSink([&](LogLevel, std::string_view line) { logged += line; });
    const auto passwordOfAStart = [&] {
        // Emptied at each start, so the text checked afterwards comes from the latest one alone.
        logged.clear();
        const Services services({folder.path(), "", "mqtt://127.0.0.1:1"});
        return Settings::Current().brokerPassword;
    };
    EXPECT_EQ(passwordOfAStart(), "");
    EXPECT_THAT(logged, HasSubstr("needs its password"));

    WriteFileSafely(Settings::FileIn(folder.path()), "brokerPassword: from-the-file\n");
    EXPECT_EQ(passwordOfAStart(), "from-the-file");
    // The file still holds its own password, so this shows that the environment wins over it.
    setenv("GLIMMERFOLD_BROKER_PASSWORD", "from-the-line", 1);
    EXPECT_EQ(passwordOfAStart(), "from-the-line");
    SetLogSink(before);
    // Covers the third start only, which had its password and so had nothing to report.
    EXPECT_EQ(logged, "");
    // The variable belongs to the whole process and would reach the tests that run later.
    unsetenv("GLIMMERFOLD_BROKER_PASSWORD");
}

TEST(Services, AFileInTheWayIsNamed) {
    for (const char* file : {"lock", "settings.yaml"}) {
        const TempFolder folder;
        // Puts a folder that isn't empty where the start expects a file. The error must then give
        // the full path, so that the player can find it.
        fs::create_directories(folder / file / "in the way");
        EXPECT_THAT([&] { Services({folder.path()}); },
                    ThrowsMessage<std::runtime_error>(HasSubstr((folder / file).string())))
            << file;
    }
}

TEST(Services, SettingsThatHoldNoNamesWithValuesAreSetAsideAndTheGameGoesOnWithTheFirstOnes) {
    // In the second entry the literal is split because `abc` are hex digits and would become part
    // of \x01. The length of 5 is given because a plain C string would end at the leading zero
    // byte.
    const std::string damaged[] = {"hello world",
                                   std::string("\x00\x01"
                                               "abc",
                                               5),
                                   "- server\n- broker\n", "server: [\"https://example.org\"\n"};
    for (const std::string& bytes : damaged) {
        const TempFolder folder;
        const Path file = Settings::FileIn(folder.path());
        WriteFileSafely(file, bytes);
        Path aside;
        const LogSink before = SetLogSink([](LogLevel, std::string_view) {});
        // Load reports through `aside` where it has put the damaged file.
        const Settings settings = Settings::Load(folder.path(), &aside);
        SetLogSink(before);
        // The old bytes must lie unchanged in the file set aside, whatever they were.
        EXPECT_EQ(ReadFile(aside), bytes) << bytes;
        EXPECT_THAT(ReadFile(file).value(), testing::StartsWith("# Glimmerfold's settings.")) << bytes;
        EXPECT_EQ(settings.advertGameId, "1234") << bytes;
    }
}

TEST(Services, AFolderWhereThePreferencesBelongIsSetAsideAndThePreferencesAreKeptAgain) {
    const TempFolder folder;
    fs::create_directories(folder / "preferences.json/in the way");
    {
        const LogSink before = SetLogSink([](LogLevel, std::string_view) {});
        const Services services({folder.path()});
        SetLogSink(before);
        // An assertion, because the lines below index the list.
        ASSERT_EQ(Services::RemadeFiles().size(), 1u);
        EXPECT_EQ(Services::RemadeFiles()[0].file, folder / "preferences.json");
        // The folder was moved with its contents, not emptied.
        EXPECT_TRUE(fs::is_directory(Services::RemadeFiles()[0].aside / "in the way"));
        Device::SetPreference("colour", 3);
    }
    const Services again({folder.path()});
    // The list tells of the latest start, which found a proper file and had nothing to remake.
    EXPECT_THAT(Services::RemadeFiles(), testing::IsEmpty());
    EXPECT_EQ(Device::GetPreference("colour", 0), 3);
}

/// Starts the server inside the game on `folder`, and checks that it answers.
void StartAndAsk(const Path& folder) {
    const Services services({folder});
    // A failure here leaves only this function, and the calling test goes on.
    ASSERT_FALSE(Services::ServerRefusal()) << Services::ServerRefusal()->what();
    const auto date = Http::Get("/getdate.php");
    Http::WaitUntilIdle();
    EXPECT_TRUE(date->Succeeded());
}

// Looks at this one folder and not below it, and gives names without their path.
std::vector<std::string> SetAsideIn(const Path& folder) {
    std::vector<std::string> aside;
    for (const auto& entry : fs::directory_iterator(folder))
        if (Contains(entry.path().filename().string(), ".damaged-")) aside.push_back(entry.path().filename());
    return aside;
}

constexpr const char* kComments = "Server/server.db3";
/// Less than a new log's index takes.
constexpr size_t kNearlyFull = 24 * 1024;

struct Count {
    int n = 0;
    FIELDS(n)
};

int StoredComments(const Path& folder) {
    return SqliteConnection(folder / kComments).Query<Count>("select count(*) as n from TChats").at(0)->n;
}

/// The embedded server's files hold only what its own player wrote: comments and damage to the daily boss.
TEST(Services, DamagedFilesOfTheGamesOwnServerAreSetAsideAndMadeAnew) {
    // A flipped byte in the first table's page, which nothing would notice before a request reached it.
    const auto flip = [](std::string bytes) {
        // Needs a file of more than one page of 4096 bytes; the byte is the first of page 2.
        bytes[4096] ^= 0x40;
        return bytes;
    };
    const struct {
        const char* file;
        // An empty function means that a folder takes the file's place, where the others rewrite
        // its bytes.
        std::function<std::string(std::string)> damage;
        std::vector<const char*> remade;
    } cases[] = {{"keycode", [](std::string) { return "short"; }, {"keycode"}},
                 {"keycode", [](std::string) { return ""; }, {"keycode"}},
                 {"keycode", nullptr, {"keycode"}},
                 {"brokerpassword", [](std::string bytes) { return bytes.substr(0, 20); }, {"brokerpassword"}},
                 {"brokerpassword", [](std::string) { return ""; }, {"brokerpassword"}},
                 {"brokerpassword", nullptr, {"brokerpassword"}},
                 {"server.db3", [](std::string) { return "SQLite format 3" + std::string(200, 'x'); }, {"server.db3"}},
                 {"server.db3", flip, {"server.db3"}},
                 {"server.db3", [](std::string) { return ""; }, {"server.db3"}},
                 {"server.db3", nullptr, {"server.db3"}},
                 {"server.db3-wal", nullptr, {"server.db3-wal"}},
                 {"server.db3-shm", nullptr, {"server.db3-shm"}}};
    for (const auto& c : cases) {
        const TempFolder folder;
        StartAndAsk(folder.path());
        const Path file = folder / "Server" / c.file;
        // The log and its index may be gone after a clean stop, and then count as empty.
        const std::string bytes = ReadFile(file).value_or("");
        // Makes room for a folder of the same name. Removing a file that isn't there is no error.
        fs::remove(file);
        if (c.damage) {
            WriteFileSafely(file, c.damage(bytes));
        } else {
            fs::create_directories(file / "in the way");
        }
        const LogSink before = SetLogSink([](LogLevel, std::string_view) {});
        StartAndAsk(folder.path());
        SetLogSink(before);
        const std::vector<Server::Remade> remade = Services::TakeRemadeFiles();
        // Stops the test before the first entry is read from a list of the wrong length.
        ASSERT_EQ(remade.size(), c.remade.size()) << c.file;
        EXPECT_EQ(remade[0].file, file);
        const std::vector<std::string> aside = SetAsideIn(folder / "Server");
        ASSERT_EQ(aside.size(), 1u) << c.file;
        EXPECT_EQ(folder / "Server" / aside[0], remade[0].aside);
        // The marker goes between stem and extension: server.db3-wal becomes a name that begins
        // with server.damaged- and ends with .db3-wal.
        EXPECT_TRUE(aside[0].starts_with(Path(c.file).stem().string() + ".damaged-")) << aside[0];
        EXPECT_THAT(aside[0], testing::EndsWith(Path(c.file).extension().string()));
        // The damage functions depend on nothing but their input, so calling one again gives the
        // very bytes that were written.
        if (c.damage) EXPECT_EQ(ReadFile(folder / "Server" / aside[0]), c.damage(bytes));
        // Made anew, or left alone for the database to make again.
        EXPECT_TRUE(fs::is_regular_file(file) || !fs::exists(file)) << c.file;
        // Whichever file was harmed, the server must end up with a comments database that passes
        // its check.
        EXPECT_TRUE(fs::is_regular_file(folder / kComments));
        EXPECT_TRUE(SqliteConnection(folder / kComments).IsWhole()) << c.file;
    }
}

/// A disk that cannot take a write is no damaged file: nothing is set aside, the start is told why it cannot go on,
/// and once the disk is well again every comment is there.
TEST(Services, ADiskThatRefusesTheServersFilesKeepsEveryOneOfThem) {
    const SmallDisk small(32 << 20);
    if (!small.mounted()) GTEST_SKIP() << "Mounting a small disk takes root";
    const struct {
        const char* disk;
        DiskRefusal told;
        // The returned pointer stands for the fault, which lasts as long as the pointer is held.
        std::function<std::shared_ptr<void>(const Path& server)> breakIt;
    } cases[] = {
        {"nearly full", DiskRefusal::Full,
         [&](const Path&) {
             small.Fill(kNearlyFull);
             // A shared_ptr built from nullptr and a deleter still runs the deleter at its end, so
             // the space is released together with the fault.
             return std::shared_ptr<void>(nullptr, [&](void*) { small.Release(); });
         }},
        {"limited", DiskRefusal::Full,
         [](const Path& server) { return std::make_shared<BadDisk>(Disk::Full, server, kNearlyFull); }},
        {"read-only", DiskRefusal::Unwritable,
         [](const Path& server) { return std::make_shared<BadDisk>(Disk::ReadOnly, server); }},
    };
    for (const auto& c : cases) {
        // Each case has a folder of its own on the same small disk, so no files carry over.
        const Path folder = small.path() / c.disk;
        // The first start happens on a healthy disk, so there are files and a comment to lose.
        StartAndAsk(folder);
        SqliteConnection(folder / kComments)
            .Execute("insert into TChats (type, innerId, name, message) values (1, 1, 'Pip', 'hello')");
        std::map<std::string, std::optional<std::string>> files;
        for (const auto& entry : fs::directory_iterator(folder / "Server"))
            files[entry.path()] = ReadFile(entry.path());
        {
            // Declared before `services`, so it is destroyed after it: the server also shuts down
            // on the bad disk, and the disk is well again once the block ends.
            const auto bad = c.breakIt(folder / "Server");
            const LogSink before = SetLogSink([](LogLevel, std::string_view) {});
            const Services services({folder});
            SetLogSink(before);
            // The start doesn't throw. It goes on without its server and keeps the refusal for
            // whoever asks.
            ASSERT_TRUE(Services::ServerRefusal()) << c.disk;
            EXPECT_EQ(Services::ServerRefusal()->refusal(), c.told) << c.disk;
            EXPECT_THAT(Services::ServerRefusal()->file.string(), HasSubstr((folder / "Server").string())) << c.disk;
            EXPECT_FALSE(services.HasEmbeddedServer());
        }
        EXPECT_THAT(SetAsideIn(folder / "Server"), testing::IsEmpty()) << c.disk;
        // Bytes are compared before the next start, which may write to the files again.
        for (const auto& [file, bytes] : files) EXPECT_EQ(ReadFile(file), bytes) << file;
        StartAndAsk(folder);
        EXPECT_EQ(StoredComments(folder), 1) << c.disk;
    }
}

TEST(PlayerKeys, AreMadeOnceAndNeverOverASavedGame) {
    const TempFolder first, second;
    SetDataFolder(first.path());
    // The first call in an empty folder makes the keys and writes keys.yaml.
    const PlayerKeys keys = PlayerKeys::Current();
    // Only the owner may read or write the file, and nobody may run it.
    EXPECT_EQ(fs::status(first / "keys.yaml").permissions(), fs::perms::owner_read | fs::perms::owner_write);

    SetDataFolder(second.path());
    WriteFileSafely(second / "Db/Player.db3", "a saved game");
    // New keys couldn't open a game saved with the old ones, so with a save present a missing file
    // is an error, and none is written.
    EXPECT_THAT(PlayerKeys::Current, ThrowsMessage<std::runtime_error>(HasSubstr("keys.yaml is missing")));
    EXPECT_FALSE(fs::exists(second / "keys.yaml"));

    // A file that is there but holds too short a key is reported as damaged, not as missing.
    WriteFileSafely(second / "keys.yaml", "saveKey: short");
    EXPECT_THAT(PlayerKeys::Current, ThrowsMessage<std::runtime_error>(HasSubstr("damaged")));

    // With the first folder's file in place the same pass phrase comes back, so after each
    // SetDataFolder the keys come from the file found there.
    WriteFileSafely(second / "keys.yaml", *ReadFile(first / "keys.yaml"));
    EXPECT_EQ(PlayerKeys::Current().passPhrase, keys.passPhrase);
}

}  // namespace
}  // namespace gf
