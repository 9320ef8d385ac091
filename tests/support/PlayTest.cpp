/*
 * Drives the game inside the test's own process through a pilot that is made on first use, so
 * options can be changed until then. Failed commands and waits surface as exceptions that say
 * where they arose.
 */
#include "support/PlayTest.h"

#include <sys/wait.h>
#include <unistd.h>

#include <fmt/format.h>

#include "engine/canvas/Box.h"
#include "engine/draw/Screen.h"
#include "pilot/Script.h"

namespace gf {

PlayTest::PlayTest() { options.dataFolder = dataFolder.path(); }

pilot::Pilot& PlayTest::Flying() {
    if (pilot_) return *pilot_;
    const Path shots =
        ProgramFolder() / "shots" / testing::UnitTest::GetInstance()->current_test_info()->test_suite_name();
    std::filesystem::create_directories(shots);
    // The working folder becomes the suite's own, so files written to relative paths land there.
    std::filesystem::current_path(shots);
    return pilot_.emplace(options);
}

Value PlayTest::Play(const std::string& script) {
    Value answer;
    for (const pilot::ScriptLine& line : pilot::ParseScript(script, "line", ProgramFolder() / "../../tests/play")) {
        try {
            answer = Flying().Run(line.text);
        } catch (const std::exception& failure) {
            throw std::runtime_error(line.origin + ": " + line.text + ": " + failure.what());
        }
    }
    return answer;
}

std::string PlayTest::PointOf(Box& box) {
    const Vec2 centre = box.ScreenRect().Center();
    // Screen rectangles count y from the bottom and the pilot from the top, so a centre 200 up
    // becomes kHeight - 200.
    return fmt::format("{} {}", centre.x, Screen::kHeight - centre.y);
}

void PlayTest::PlayUntil(const std::function<bool()>& condition, double seconds) {
    if (!Flying().StepUntil(condition, seconds)) throw std::runtime_error("What was waited for never happened");
}

void PlayTest::EarlierVisit(const std::function<void()>& visit) {
    // Text still buffered at the fork would be printed by both processes.
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        // An exception must not leave this block, or the child would carry on as a second test
        // runner.
        EXPECT_NO_THROW(visit());
        // _exit runs no destructors and flushes nothing, so the pilot is ended and the output
        // flushed by hand.
        pilot_.reset();
        std::fflush(nullptr);
        _exit(HasFailure());
    }
    // Starting from -1 makes a failed waitpid count as a failure, as does a child killed by a
    // signal.
    int status = -1;
    waitpid(child, &status, 0);
    if (status != 0) throw std::runtime_error("The earlier visit failed");
}

}  // namespace gf
