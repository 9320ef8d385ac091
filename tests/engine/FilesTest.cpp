#include "engine/base/Files.h"

#include <dlfcn.h>
#include <gmock/gmock.h>
#include <unistd.h>

#include <vector>

#include "support/TempFolder.h"

namespace {

/// What was flushed to the disk while `gRecording` is set, as paths.
bool gRecording = false;
std::vector<gf::Path> gSynced;

}  // namespace

// Stands in for the C library's, which it calls.
extern "C" int fsync(int descriptor) {
    static const auto real = reinterpret_cast<int (*)(int)>(dlsym(RTLD_NEXT, "fsync"));
    if (gRecording) {
        std::error_code error;
        gSynced.push_back(std::filesystem::read_symlink("/proc/self/fd/" + std::to_string(descriptor), error));
    }
    return real(descriptor);
}

namespace gf {
namespace {

TEST(Files, AReplacedFileAndItsFolderReachTheDiskBeforeTheWriteReturns) {
    const TempFolder folder;
    const Path file = folder / "Icon/gameicon.qjv";
    for (const char* text : {"first", "second"}) {
        gSynced.clear();
        gRecording = true;
        WriteFileSafely(file, text);
        gRecording = false;
        EXPECT_EQ(ReadFile(file), text);
        ASSERT_EQ(gSynced.size(), 2u);
        EXPECT_THAT(gSynced[0].string(), testing::StartsWith(file.string() + "."));
        EXPECT_EQ(gSynced[1], file.parent_path());
    }
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(file.parent_path()), {}), 1);
}

TEST(Files, TheReplacedFileBecomesThePreviousOneOnlyOnceTheNewIsSafe) {
    const TempFolder folder;
    const Path file = folder / "gameicon.qjv", previous = folder / "gameicon.previous.qjv";
    WriteFileSafely(file, "first", FileAccess::Everyone, previous);
    EXPECT_FALSE(std::filesystem::exists(previous));
    gSynced.clear();
    gRecording = true;
    WriteFileSafely(file, "second", FileAccess::Everyone, previous);
    gRecording = false;
    EXPECT_EQ(ReadFile(file), "second");
    EXPECT_EQ(ReadFile(previous), "first");
    EXPECT_EQ(gSynced.size(), 2u);  // The previous bytes are not written again.

    // A folder where the new bytes would go stands in for a disk without room for them.
    std::filesystem::create_directories(file.string() + "." + std::to_string(gettid()) + ".tmp/in the way");
    EXPECT_THROW(WriteFileSafely(file, "third", FileAccess::Everyone, previous), std::system_error);
    EXPECT_EQ(ReadFile(file), "second");
    EXPECT_EQ(ReadFile(previous), "first");
}

}  // namespace
}  // namespace gf
