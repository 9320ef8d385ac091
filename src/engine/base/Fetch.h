#pragma once

#include <cstddef>
#include <cstdint>

namespace gf {

/// Starts fetching from memory every cache line of the `bytes` from `start`, for work that reads them soon after and
/// would otherwise wait for each. Fetching ahead is what processors call a prefetch.
inline void Fetch(const void* start, size_t bytes) {
    constexpr uintptr_t kCacheLine = 64;
    const auto from = reinterpret_cast<uintptr_t>(start);
    for (uintptr_t line = from & ~(kCacheLine - 1); line < from + bytes; line += kCacheLine) {
        __builtin_prefetch(reinterpret_cast<const void*>(line));
    }
}

}  // namespace gf
