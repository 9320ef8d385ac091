/*
 * Runs the window for real: on a private Xvfb server driven by xdotool, as separate game processes
 * that are signalled and judged by their output and exit code, and without a display for the
 * software drawing. The RealWindow fixture starts the server and points DISPLAY at it, which has
 * to happen before a window or a game process starts. The SoftwareDrawing tests need no server and
 * look at threads, captures, buffers and memory use.
 */
#include "engine/window/Window.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <signal.h>
#include <sys/resource.h>

#include <cstring>
#include <thread>

#include "app/Game.h"
#include "engine/Frame.h"
#include "engine/base/Strings.h"
#include "engine/canvas/widgets/InputField.h"
#include "engine/draw/Screen.h"
#include "engine/window/FramePacer.h"
#include "pilot/ScreenReader.h"
#include "support/Process.h"

namespace gf {
namespace {

using testing::HasSubstr;

/// An X server of the test's own.
struct RealWindow : testing::Test {
    // With -displayfd 1 the server picks a free number and prints it with a newline once it is
    // ready. Waiting for the newline therefore gives both a whole number and a server that takes
    // connections; 99 becomes :99.
    RealWindow() {
        display.AwaitOutput("\n");
        setenv("DISPLAY", (":" + std::string(Trim(display.Output()))).c_str(), 1);
        // Left set, it could draw the window to the developer's own Wayland session.
        unsetenv("WAYLAND_DISPLAY");
    }
    ~RealWindow() override {
        display.Signal(SIGTERM);  // So that it removes its socket.
        display.ExitCode();
    }

    // The data folder is the test's own, so copies started by one test share it and those of other
    // tests do not.
    std::string GameCommand() const {
        return fmt::format("'{}/glimmerfold' --data '{}' --scene Showcase", ProgramFolder().string(),
                           data.path().string());
    }

    TempFolder data;
    // The exec replaces the shell, so that a signal reaches Xvfb itself. Without -noreset the
    // server would reset whenever its last client left.
    Process display{"exec Xvfb -displayfd 1 -noreset -screen 0 1280x1024x24 2>/dev/null"};
};

TEST_F(RealWindow, TakesClicksAndKeysThroughItsLetterbox) {
    Window window("Showcase", Window::Display::Desktop);
    const Game game({{.dataFolder = data.path()}, "Showcase"});
    FramePacer pacer;
    // Runs xdotool beside the game's own loop, since the window can answer it only while events
    // are pumped. The count rises only once xdotool has exited, so ten more frames follow to take
    // in its last input.
    const auto perform = [&](const std::string& actions) {
        Process hand("exec xdotool search --sync --name Showcase " + actions + " sleep 0.2");
        for (int framesAfter = 0; framesAfter < 10; framesAfter += !hand.IsRunning()) {
            // A failed ASSERT leaves this lambda only, not the test.
            ASSERT_TRUE(window.PumpEvents());
            RunFrame(pacer.WaitForNextFrame());
            window.Show();
        }
        ASSERT_EQ(hand.ExitCode(), 0) << hand.Output();
    };

    // 900 by 800 leaves a picture of 450 by 800, 1.5 pixels to the unit, with 225 black pixels at each side.
    perform("windowsize 900 800 windowmove 0 0 windowfocus");
    // Window pixels run downwards from the top left, hence the flip. A point 150 units across
    // lands at 150 * 1.5 + 225 = 450, the middle of the window.
    const Vec2 field = pilot::FlipY(pilot::PointOn("input")) * 1.5f + Vec2(225, 0);
    perform(fmt::format("mousemove {} {} click 1", ToInt(field.x), ToInt(field.y)));
    ASSERT_TRUE(InputField::Focused());
    // Window 0 makes xdotool type to whatever has the focus, as a keyboard would, instead of
    // sending events to the window it found. The x is there for BackSpace to remove.
    perform("key --window 0 m o c h i x BackSpace");
    EXPECT_EQ(InputField::Focused()->text(), "mochi");

    const Bitmap picture = Window::Capture();
    // The capture holds the picture without its black sides.
    EXPECT_EQ(picture.width, 450);
    EXPECT_EQ(picture.At(1, 1), (Pixel{0xbf, 0xe6, 0xa8, 0xff}));
}

TEST_F(RealWindow, RefusesASecondCopyAndNoDisplayAndClosesCleanly) {
    Process first("exec " + GameCommand());
    while (first.IsRunning() && !std::filesystem::exists(data / "settings.yaml")) usleep(10'000);

    // It says why on stderr, and in its window until the player closes that.
    Process second("exec " + GameCommand());
    second.AwaitOutput("already");
    EXPECT_TRUE(second.IsRunning());
    second.Signal(SIGTERM);
    EXPECT_EQ(second.ExitCode(), 1);

    // Only this child loses DISPLAY. With no window to keep open it ends by itself, so it gets no
    // signal.
    Process blind("exec env -u DISPLAY " + GameCommand());
    EXPECT_EQ(blind.ExitCode(), 1);
    EXPECT_EQ(blind.Output(), "There is no display to open a window on.\n");

    first.Signal(SIGTERM);  // Reaches the game as a click on the close box does.
    EXPECT_EQ(first.ExitCode(), 0) << first.Output();
}

// Starts without --scene, unlike GameCommand, so the start goes by way of the launch screen.
TEST_F(RealWindow, AStartRefusedOnTheLaunchScreenExitsWithOneWhenClosed) {
    // A player database without the keys that open it.
    std::filesystem::create_directories(data / "Db");
    WriteFileSafely(data / "Db/Player.db3", std::string(4096, 'x'));
    Process refused(fmt::format("exec '{}/glimmerfold' --data '{}'", ProgramFolder().string(), data.path().string()));
    refused.AwaitOutput("keys.yaml");
    EXPECT_TRUE(refused.IsRunning());
    refused.Signal(SIGTERM);
    EXPECT_EQ(refused.ExitCode(), 1) << refused.Output();
}

TEST(SoftwareDrawing, UsesAFewThreadsUnlessThePlayerHasChosenHowMany) {
    // hardware_concurrency may return 0 when it cannot tell, hence the lower bound: 0 gives 1, and
    // 16 gives 4.
    const std::string few = std::to_string(std::clamp(std::thread::hardware_concurrency(), 1u, 4u));
    for (const auto& [chosen, used] : {std::pair<std::string, std::string>{"", few}, {"7", "7"}}) {
        // Mesa's software renderer reads this variable. A number already in it, such as 7, has to
        // survive the opening of the window.
        setenv("LP_NUM_THREADS", chosen.c_str(), 1);
        const Window window{"", Window::Display::None};
        EXPECT_EQ(std::getenv("LP_NUM_THREADS"), used);
    }
}

TEST(SoftwareDrawing, PicturesAreTakenWhileNoWindowIsOpenEvenAfterOneHasClosed) {
    // The window closes at the end of each round, so the second capture comes after one has been
    // open.
    for (int picture = 0; picture < 2; ++picture) {
        EXPECT_EQ(Window::Capture().width, Screen::kFirstWindowWidth);
        const Window closesAgain{"", Window::Display::None};
    }
}

TEST(SoftwareDrawing, HasNoDepthOrStencilBuffer) {
    const Window window{"", Window::Display::None};
    EXPECT_EQ(window.depthAndStencilBits(), 0);
}

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define OWN_ALLOCATOR  // The sanitizer's, which keeps every block in its own way.
#endif
#endif

TEST(SoftwareDrawing, KeepsTheBlocksThatEachFrameFreesAndTakesAgain) {
#ifdef OWN_ALLOCATOR
    GTEST_SKIP();
#endif
    const Window window{"", Window::Display::None};
    // Mesa takes and frees blocks of about this size in every frame of a field.
    constexpr size_t kBlock = 200 << 10;
    // Volatile, so that the compiler cannot drop the malloc and free as having no effect.
    static void* volatile block = nullptr;
    const auto faultsWhileTaken = [] {
        rusage before{}, after{};
        // Counts this thread alone, which keeps the renderer's workers out of the figure.
        getrusage(RUSAGE_THREAD, &before);
        for (int frame = 0; frame < 20; ++frame) {
            block = std::malloc(kBlock);
            // A page faults when it is first touched, so every byte is written.
            std::memset(block, 1, kBlock);
            std::free(block);
        }
        getrusage(RUSAGE_THREAD, &after);
        return after.ru_minflt - before.ru_minflt;
    };
    faultsWhileTaken();
    // The first call has paid for the pages. A block is 204,800 bytes, 50 pages of 4 KiB, so
    // giving it back to the system each time would cost about 1,000 faults over 20 frames.
    EXPECT_LT(faultsWhileTaken(), 20);
}

}  // namespace
}  // namespace gf
