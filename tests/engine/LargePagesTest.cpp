#include "engine/base/LargePages.h"

#include <gtest/gtest.h>
#include <malloc.h>
#include <sys/mman.h>

#include <cstdint>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#if defined(__linux__) && !defined(MADV_COLLAPSE)
#define MADV_COLLAPSE 25
#endif

namespace gf {
namespace {

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define OWN_ALLOCATOR  // The sanitizer's, which keeps no heap of the usual kind.
#endif
#endif

constexpr size_t kLargePage = size_t{2} << 20, kPage = 4096;

/// The process's whole `what`, in kB, as the kernel counts it.
size_t Counted(const std::string& what) {
    std::ifstream rollup("/proc/self/smaps_rollup");
    for (std::string line; std::getline(rollup, line);) {
        if (line.starts_with(what + ":")) return std::stoull(line.substr(what.size() + 1));
    }
    return 0;
}

/// Whether this kernel folds a stretch on request: one of the test's own, apart from the heap.
bool KernelFolds() {
    void* mapped = mmap(nullptr, 2 * kLargePage, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapped == MAP_FAILED) return false;
    auto* aligned = reinterpret_cast<char*>((reinterpret_cast<uintptr_t>(mapped) + kLargePage - 1) & ~(kLargePage - 1));
    std::memset(aligned, 1, kLargePage);
    const bool folds = madvise(aligned, kLargePage, MADV_COLLAPSE) == 0;
    munmap(mapped, 2 * kLargePage);
    return folds;
}

struct LargePages : testing::Test {
    void SetUp() override {
#ifdef OWN_ALLOCATOR
        GTEST_SKIP();
#endif
        if (!KernelFolds()) GTEST_SKIP() << "This kernel does not fold memory into large pages on request.";
    }
};

TEST_F(LargePages, FoldTheHeapWhereItIsWhollyInMemoryAndTakeNoMore) {
    // Small blocks come from the heap: 16 MB of them, each written, hold several whole large pages.
    std::vector<std::unique_ptr<char[]>> blocks;
    for (size_t taken = 0; taken < 16 << 20; taken += kPage) {
        blocks.emplace_back(new char[kPage]);
        std::memset(blocks.back().get(), 1, kPage);
    }
    const size_t large = Counted("AnonHugePages"), resident = Counted("Rss");
    EXPECT_GE(FoldHeapIntoLargePages(), 4 * kLargePage);
    EXPECT_GE(Counted("AnonHugePages"), large + 4 * kLargePage / 1024);
    EXPECT_LE(Counted("Rss"), resident + 256);
}

TEST_F(LargePages, LeaveAStretchOfTheHeapWithPagesNotYetTaken) {
    // A block from the heap of which only every other page has been written.
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    const std::unique_ptr<char[]> block(new char[8 << 20]);
    mallopt(M_MMAP_THRESHOLD, 128 << 10);
    for (size_t at = 0; at < 8 << 20; at += 2 * kPage) block[at] = 1;
    const size_t resident = Counted("Rss");
    FoldHeapIntoLargePages();
    EXPECT_LE(Counted("Rss"), resident + 256);
}

}  // namespace
}  // namespace gf
