/*
 * Starts the game once for each row of a table, with something wrong in its data folder or its
 * options, and checks the refusal that the player then reads on screen. A row pairs a language
 * with a preparation and a piece of the expected message. The preparation runs inside the visit,
 * after the folder and language are set and before the script plays, since the start must meet the
 * trouble already in place.
 */
#include <fmt/format.h>

#include <functional>
#include <memory>

#include "engine/canvas/Label.h"
#include "engine/device/FolderLock.h"
#include "engine/object/Object.h"
#include "pilot/ScreenReader.h"
#include "support/PlayTest.h"

namespace gf {
namespace {

namespace fs = std::filesystem;
using StartRefusals = PlayTest;

/// What a person or a mishap leaves in the data folder before a start. What it gives is held through the start.
using Preparation = std::function<std::shared_ptr<void>(const Path& folder, pilot::Pilot::Options& options)>;

Preparation SettingsOf(std::string text) {
    return [text](const Path& folder, pilot::Pilot::Options&) {
        WriteFileSafely(folder / "settings.yaml", text);
        return nullptr;
    };
}

// The inner folder keeps the outer one from being empty, so a plain remove can't clear it out of
// the file's place.
Preparation FolderAt(std::string name) {
    return [name](const Path& folder, pilot::Pilot::Options&) {
        fs::create_directories(folder / name / "in the way");
        return nullptr;
    };
}

// The lock lasts as long as the returned pointer, so the caller has to keep it through the start.
// The folder is made first because no game has run in it yet.
std::shared_ptr<void> AnotherCopy(const Path& folder, pilot::Pilot::Options&) {
    fs::create_directories(folder);
    return std::make_shared<FolderLock>(folder);
}

std::shared_ptr<void> WrongServerOption(const Path&, pilot::Pilot::Options& options) {
    options.server = "ftp://example.org";
    return nullptr;
}

/// The words of the system or of a check, which the player must not be left to read.
constexpr const char* kNotForThePlayer[] = {"Is a directory", "there is no field", "expected names with values",
                                            "cannot be read", "Could not use",     "error"};

TEST_F(StartRefusals, AreWordedInTheDevicesLanguageNamingTheFileAndTheLineOfAnEdit) {
    const std::string kSettings = "# Mine.\nserver: \"\"\nfrobnicate: 1\n";
    // {} stands for the data folder.
    const struct {
        const char* language;
        Preparation prepare;
        const char* told;
    } cases[] = {
        {"en", SettingsOf(kSettings), "{}/settings.yaml, line 3: the game has no setting called \"frobnicate\"."},
        {"ja", SettingsOf(kSettings), "{}/settings.yaml の 3 行目：「frobnicate」という設定はありません。"},
        {"en", SettingsOf("keyCode: [a, b]\n"), "{}/settings.yaml, line 1: \"keyCode\" takes a single value"},
        {"en", SettingsOf("\nserver: example.org:8470\n"),
         "{}/settings.yaml, line 2: a server's address starts with https:// or http://"},
        {"ja", SettingsOf("\nserver: example.org:8470\n"),
         "{}/settings.yaml の 2 行目：サーバーのアドレスは https:// か http:// で始まります。"},
        {"ja", SettingsOf("broker: https://example.org\n"),
         "{}/settings.yaml の 1 行目：チャットサーバーのアドレスは mqtt://"},
        {"en", WrongServerOption, "--server: a server's address starts with https:// or http://"},
        {"ja", WrongServerOption, "--server：サーバーのアドレスは https:// か http:// で始まります。"},
        {"en", FolderAt("settings.yaml"), "{}/settings.yaml can't be used: a folder or something else stands"},
        {"ja", FolderAt("settings.yaml"), "{}/settings.yaml を使えません。ファイルの場所にフォルダなど"},
        {"en", FolderAt("lock"), "{}/lock can't be used: a folder or something else stands in its place"},
        {"ja", FolderAt("lock"), "{}/lock を使えません。"},
        {"en", AnotherCopy, "Another copy of the game is already using {}.\nPlease close it first"},
        {"ja", AnotherCopy, "{} は、もう一つ起動しているゲームが使っています。"},
    };
    // Each case gets a folder of its own, "1", "2" and so on, so no case meets the settings or
    // lock of another.
    int number = 0;
    for (const auto& c : cases) {
        const Path folder = dataFolder / std::to_string(++number);
        // A pattern picked at run time needs fmt::runtime. The --server patterns have no {}, and
        // fmt ignores the spare argument.
        const std::string told = fmt::format(fmt::runtime(c.told), folder.string());
        SCOPED_TRACE(told);
        EarlierVisit([&] {
            options.dataFolder = folder;
            options.language = c.language;
            // Dropping this pointer early would release the other copy's lock before the game
            // tries to take it.
            const std::shared_ptr<void> held = c.prepare(folder, options);
            Play("await failure 10\n fits");
            const std::string shown = Object::FindActive("Canvas/failure")->FindBelow("reason")->Get<Label>()->text();
            EXPECT_THAT(shown, testing::HasSubstr(told));
            for (const char* words : kNotForThePlayer) EXPECT_THAT(shown, testing::Not(testing::HasSubstr(words)));
        });
    }
}

}  // namespace
}  // namespace gf
