/*
 * Checks that secrets lying in the data folder with permissions for others are closed to them at
 * the start, with a line in the output for each. CopyIn plants the two files, a program is started
 * on the folder, and ExpectClosedToOthers looks at both the files and what the program wrote. One
 * test starts the server program, the other the game with its own server.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "support/ServerProgram.h"

namespace gf {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

constexpr const char* kKeyCode = "an-operators-own-key-code-of-32c";
constexpr const char* kPassword = "an-operators-own-broker-password";

/// Copied in from another machine as others may read them, which is how cp and scp leave them.
void CopyIn(const Path& folder) {
    const std::pair<const char*, const char*> secrets[] = {{"keycode", kKeyCode}, {"brokerpassword", kPassword}};
    for (const auto& [file, secret] : secrets) {
        // The newline is there as an editor or echo would leave it. The test of the server program
        // expects the secrets without it.
        WriteFileSafely(folder / file, std::string(secret) + "\n");
        // Set after writing, so that neither the umask nor the way the file was written decides
        // what the test starts from. The result is mode 664.
        fs::permissions(folder / file, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                                           fs::perms::group_write | fs::perms::others_read);
    }
}

void ExpectClosedToOthers(const Path& folder, const std::string& output) {
    for (const char* file : {"keycode", "brokerpassword"}) {
        // Compared as a whole and not bit by bit, so the owner must keep both rights as well: mode
        // 600.
        EXPECT_EQ(fs::status(folder / file).permissions(), fs::perms::owner_read | fs::perms::owner_write) << file;
        EXPECT_THAT(output, HasSubstr((folder / file).string() + " was open to others than its owner, and is now "
                                                                 "readable by its owner alone"));
    }
}

TEST(SecretFiles, ThoseOpenToOthersAreClosedToThemWithALineSayingSo) {
    const TempFolder folder;
    CopyIn(folder.path());
    const ServerProgram server(folder.path(), "--broker mqtt://127.0.0.1:1");
    // Closing the files must not replace what is in them: the operator's own values stay in use.
    EXPECT_EQ(server.keyCode, kKeyCode);
    EXPECT_EQ(server.brokerPassword, kPassword);
    ExpectClosedToOthers(folder.path(), server.process.Output());
}

TEST(SecretFiles, ThoseOfTheGamesOwnServerToo) {
    const TempFolder folder;
    // The game keeps its own server's files in a folder beneath the one given as --data.
    CopyIn(folder / "Server");
    WriteFileSafely(folder / "flight.play", "state\n");
    Process pilot(fmt::format("exec '{}' --data '{}' '{}'", (ProgramFolder() / "glimmerfold-pilot").string(),
                              folder.path().string(), (folder / "flight.play").string()));
    pilot.ExitCode();  // The lines are errors in the game's log, which end a script.
    ExpectClosedToOthers(folder / "Server", pilot.Output());
}

}  // namespace
}  // namespace gf
