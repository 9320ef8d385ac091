#include "app/Services.h"

#include <gmock/gmock.h>

#include "app/Keys.h"
#include "app/Settings.h"
#include "engine/base/Log.h"
#include "engine/device/Device.h"
#include "engine/net/Http.h"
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
        Http::WaitUntilIdle();
        EXPECT_TRUE(date->Succeeded());
        EXPECT_TRUE(Device::IsNetworkReachable());
        EXPECT_THAT([&] { Services({folder.path()}); }, ThrowsMessage<std::runtime_error>(HasSubstr("Another copy")));
        keyCode = Settings::Current().keyCode;
        Device::SetPreference("colour", 3);
    }
    const Services again({folder.path()});
    EXPECT_EQ(Settings::Current().keyCode, keyCode);
    EXPECT_EQ(Device::GetPreference("colour", 0), 3);
}

TEST(Services, SomeoneElsesServerNeedsItsKeyCode) {
    const TempFolder folder;
    const auto start = [&] { Services({folder.path(), "https://example.org"}); };
    std::string logged;
    const LogSink before = SetLogSink([&](LogLevel, std::string_view line) { logged += line; });
    start();
    SetLogSink(before);
    EXPECT_THAT(logged, HasSubstr("needs its key code"));
    EXPECT_EQ(Settings::Current().keyCode, "");

    WriteFileSafely(Settings::FileIn(folder.path()), "server: https://unused.example\nkeycode: misspelt\n");
    EXPECT_THAT(start, ThrowsMessage<std::runtime_error>(HasSubstr("settings.yaml:2")));

    WriteFileSafely(Settings::FileIn(folder.path()),
                    "server: https://unused.example\nkeyCode: " + std::string(32, 'k'));
    start();
    EXPECT_EQ(Http::Resolve("/api"), "https://example.org/api");
}

TEST(Services, ABrokerPasswordComesFromTheLineOrTheSettingsAndItsAbsenceIsReported) {
    const TempFolder folder;
    unsetenv("GLIMMERFOLD_BROKER_PASSWORD");
    std::string logged;
    const LogSink before = SetLogSink([&](LogLevel, std::string_view line) { logged += line; });
    const auto passwordOfAStart = [&] {
        logged.clear();
        const Services services({folder.path(), "", "mqtt://127.0.0.1:1"});
        return Settings::Current().brokerPassword;
    };
    EXPECT_EQ(passwordOfAStart(), "");
    EXPECT_THAT(logged, HasSubstr("needs its password"));

    WriteFileSafely(Settings::FileIn(folder.path()), "brokerPassword: from-the-file\n");
    EXPECT_EQ(passwordOfAStart(), "from-the-file");
    setenv("GLIMMERFOLD_BROKER_PASSWORD", "from-the-line", 1);
    EXPECT_EQ(passwordOfAStart(), "from-the-line");
    SetLogSink(before);
    EXPECT_EQ(logged, "");
    unsetenv("GLIMMERFOLD_BROKER_PASSWORD");
}

TEST(Services, AFileInTheWayIsNamed) {
    for (const char* file : {"lock", "settings.yaml"}) {
        const TempFolder folder;
        fs::create_directories(folder / file / "in the way");
        EXPECT_THAT([&] { Services({folder.path()}); },
                    ThrowsMessage<std::runtime_error>(HasSubstr((folder / file).string())))
            << file;
    }
}

/// The embedded server's files hold only what its own player wrote: comments and damage to the daily boss.
TEST(Services, DamagedFilesOfTheGamesOwnServerAreSetAsideAndMadeAnew) {
    const struct {
        const char* file;
        std::string bytes;
    } cases[] = {{"keycode", "short"},
                 {"keycode", ""},
                 {"server.db3", "SQLite format 3" + std::string(200, 'x')},
                 {"server.db3", "directory"}};
    for (const auto& c : cases) {
        const TempFolder folder;
        const Path file = folder / "Server" / c.file;
        if (c.bytes == "directory") {
            fs::create_directories(file / "in the way");
        } else {
            WriteFileSafely(file, c.bytes);
        }
        const LogSink before = SetLogSink([](LogLevel, std::string_view) {});
        {
            const Services services({folder.path()});
            const auto date = Http::Get("/getdate.php");
            Http::WaitUntilIdle();
            EXPECT_TRUE(date->Succeeded()) << c.file;
        }
        SetLogSink(before);
        std::vector<std::string> aside;
        for (const auto& entry : fs::directory_iterator(folder / "Server"))
            if (entry.path().filename().string().starts_with(Path(c.file).stem().string() + ".damaged-"))
                aside.push_back(entry.path().filename());
        ASSERT_EQ(aside.size(), 1u) << c.file;
        EXPECT_THAT(aside[0], testing::EndsWith(Path(c.file).extension().string()));
        if (c.bytes != "directory") EXPECT_EQ(ReadFile(folder / "Server" / aside[0]), c.bytes);
        EXPECT_TRUE(fs::is_regular_file(file)) << c.file;
    }
}

TEST(PlayerKeys, AreMadeOnceAndNeverOverASavedGame) {
    const TempFolder first, second;
    SetDataFolder(first.path());
    const PlayerKeys keys = PlayerKeys::Current();
    EXPECT_EQ(fs::status(first / "keys.yaml").permissions(), fs::perms::owner_read | fs::perms::owner_write);

    SetDataFolder(second.path());
    WriteFileSafely(second / "Db/Player.db3", "a saved game");
    EXPECT_THAT(PlayerKeys::Current, ThrowsMessage<std::runtime_error>(HasSubstr("keys.yaml is missing")));
    EXPECT_FALSE(fs::exists(second / "keys.yaml"));

    WriteFileSafely(second / "keys.yaml", "saveKey: short");
    EXPECT_THAT(PlayerKeys::Current, ThrowsMessage<std::runtime_error>(HasSubstr("damaged")));

    WriteFileSafely(second / "keys.yaml", *ReadFile(first / "keys.yaml"));
    EXPECT_EQ(PlayerKeys::Current().passPhrase, keys.passPhrase);
}

}  // namespace
}  // namespace gf
