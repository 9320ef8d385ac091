/*
 * Runs the built pilot program on short scripts and judges it by its exit code and its printed
 * answers. Fly writes the script into a temporary folder, starts the pilot on it through a shell
 * and returns a Flight for the tests to compare.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/base/Strings.h"
#include "support/Process.h"

namespace gf {
namespace {

using testing::HasSubstr;
using testing::StartsWith;

struct Flight {
    int exitCode;
    std::string answers;
};

/// One run of the pilot program: one of the shared steps, then the rest of the script. Only the answers are kept.
Flight Fly(const std::string& step, const std::string& rest, const std::string& options = "") {
    const TempFolder folder;
    const Path file = folder / "flight.play";
    const Path steps = ProgramFolder() / "../../tests/play/steps";
    WriteFileSafely(file, fmt::format("include {}\n{}", (steps / step).string(), rest));
    // The exec puts the pilot in the shell's place, so the exit code is its own, and dropping
    // stderr leaves only standard output in the answers.
    Process pilot(fmt::format("exec '{}' --quiet {} '{}' 2>/dev/null", (ProgramFolder() / "glimmerfold-pilot").string(),
                              options, file.string()));
    const int exitCode = pilot.ExitCode();
    return {exitCode, pilot.Output()};
}

TEST(Pilot, TheSameSeedAndScriptGiveTheSameGame) {
    const std::string play = "wait 20\nstate\n";
    const Flight first = Fly("skip_tutorial.play", play, "--seed 7");
    ASSERT_EQ(first.exitCode, 0) << first.answers;
    // Without a monster in the answers, two equal runs would say little about the seed.
    ASSERT_THAT(first.answers, HasSubstr("\"monsters\":[{"));
    EXPECT_EQ(Fly("skip_tutorial.play", play, "--seed 7").answers, first.answers);
    EXPECT_NE(Fly("skip_tutorial.play", play, "--seed 8").answers, first.answers);
}

TEST(Pilot, AScriptEndsAtItsFirstError) {
    const Flight flight = Fly("lobby.play", "tap no_such_button\nstate\n");
    EXPECT_EQ(flight.exitCode, 1);
    EXPECT_THAT(flight.answers, StartsWith("error no_such_button"));
    // A state command that still ran would have answered with its scene.
    EXPECT_THAT(flight.answers, testing::Not(HasSubstr("scene")));
}

}  // namespace
}  // namespace gf
