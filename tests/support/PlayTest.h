#pragma once

#include <gmock/gmock.h>

#include <functional>
#include <optional>
#include <string>

#include "pilot/Pilot.h"
#include "support/TempFolder.h"

namespace gf {

class Box;

/// Plays the real game through the pilot, for tests that also prepare a save or look inside the game.
class PlayTest : public testing::Test {
protected:
    PlayTest();

    /// Runs pilot commands, one a line, and gives the last answer; the first use starts the game with `options`.
    /// Includes are relative to tests/play/, and screenshots go to shots/ in the build folder. A failure ends the test.
    Value Play(const std::string& script);
    /// Ends the test when the condition has not come to hold after that many seconds.
    void PlayUntil(const std::function<bool()>& condition, double seconds = 30);

    /// Runs `visit` in a process of its own on this test's data folder, as a player who came and went. Only before
    /// this test's own first Play.
    void EarlierVisit(const std::function<void()>& visit);

    /// Where the pilot presses the middle of that box: "X Y" in its units from the top left.
    static std::string PointOf(Box& box);

    const TempFolder dataFolder;
    pilot::Pilot::Options options;

private:
    pilot::Pilot& Flying();

    std::optional<pilot::Pilot> pilot_;
};

}  // namespace gf
