#include "engine/base/Log.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <cstdio>
#include <thread>

namespace gf {
namespace {

// As when the program's output goes to a pipe that nobody reads any more, or to a full disk: the line is lost, and
// whichever thread wrote it goes on, the server's workers included.
TEST(Log, ALineThatStandardErrorRefusesIsLostWithoutStoppingTheProgram) {
    const auto brokenPipes = signal(SIGPIPE, SIG_IGN);
    int ends[2];
    ASSERT_EQ(pipe(ends), 0);
    close(ends[0]);
    std::fflush(stderr);
    const int kept = dup(STDERR_FILENO);
    dup2(ends[1], STDERR_FILENO);
    close(ends[1]);
    const LogSink sinkBefore = SetLogSink({});

    EXPECT_NO_THROW(LogError("nobody reads this"));
    bool wentOn = false;
    std::thread([&] {
        LogError("nor this");
        wentOn = true;
    }).join();
    EXPECT_TRUE(wentOn);

    SetLogSink(sinkBefore);
    dup2(kept, STDERR_FILENO);
    close(kept);
    std::clearerr(stderr);
    signal(SIGPIPE, brokenPipes);
}

}  // namespace
}  // namespace gf
