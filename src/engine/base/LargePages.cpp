/*
 * Finds the heap in /proc/self/maps and walks it in aligned steps of one large page, asking the
 * kernel to fold those whose small pages are all resident.
 */
#include "engine/base/LargePages.h"

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#if defined(__linux__) && !defined(MADV_COLLAPSE)
#define MADV_COLLAPSE 25  // Older headers lack it; an older kernel refuses it.
#endif

namespace gf {
namespace {

constexpr uintptr_t kLargePage = uintptr_t{2} << 20;

/// The stretches of the address space that the kernel calls the heap.
std::vector<std::pair<uintptr_t, uintptr_t>> Heap() {
    std::vector<std::pair<uintptr_t, uintptr_t>> heap;
    std::ifstream maps("/proc/self/maps");
    for (std::string line; std::getline(maps, line);) {
        if (!line.ends_with("[heap]")) continue;
        const size_t dash = line.find('-');
        // Each line starts with "from-to" in hexadecimal, and the second stoull stops at the space
        // after it.
        heap.emplace_back(std::stoull(line.substr(0, dash), nullptr, 16),
                          std::stoull(line.substr(dash + 1), nullptr, 16));
    }
    return heap;
}

}  // namespace

size_t FoldHeapIntoLargePages() {
    const uintptr_t page = static_cast<uintptr_t>(sysconf(_SC_PAGESIZE));
    // mincore fills one byte for each small page: 512 of them when a page has 4096 bytes.
    std::vector<unsigned char> resident(kLargePage / page);
    size_t folded = 0;
    for (const auto& [from, to] : Heap()) {
        // Rounds up to the next boundary, so 0x1234000 starts at 0x1400000. A tail shorter than a
        // large page is left out.
        for (uintptr_t at = (from + kLargePage - 1) & ~(kLargePage - 1); at + kLargePage <= to; at += kLargePage) {
            void* stretch = reinterpret_cast<void*>(at);
            if (mincore(stretch, kLargePage, resident.data()) != 0) continue;
            // Only the lowest bit tells whether the page is resident.
            if (!std::ranges::all_of(resident, [](unsigned char pages) { return pages & 1; })) continue;
            if (madvise(stretch, kLargePage, MADV_COLLAPSE) == 0) folded += kLargePage;
        }
    }
    return folded;
}

}  // namespace gf
