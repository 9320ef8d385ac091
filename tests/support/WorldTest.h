#pragma once

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/object/Object.h"

namespace gf {

/// A test with objects and frames. It fails on a logged error that it did not take.
class WorldTest : public testing::Test {
protected:
    WorldTest();
    ~WorldTest() override;

    /// Sixty frames make a second.
    static void RunFrames(int count = 1);
    static void RunSeconds(float seconds);
    /// Runs frames until the routine has ended; fails the test after a minute of game time.
    static void RunToEnd(Routine routine);

    /// A live copy of the template with that text.
    static Ref<Object> Spawn(const std::string& yaml);

    /// The errors logged since the last call.
    std::vector<std::string> TakeErrors() { return std::exchange(errors_, {}); }

private:
    std::vector<std::string> errors_;
    LogSink sinkBefore_;
};

}  // namespace gf
