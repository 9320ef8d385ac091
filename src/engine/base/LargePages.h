#pragma once

#include <cstddef>

namespace gf {

/// Asks the kernel to back with large pages (transparent huge pages) each aligned stretch of the heap that is wholly in
/// memory already, so that fetching the game's scattered objects misses the address cache less. A stretch with a page
/// not yet taken is left as it is: backing it would take memory that the game has not asked for. Gives the bytes
/// folded: none where the kernel has no such request (before Linux 6.1), or there is no heap.
size_t FoldHeapIntoLargePages();

}  // namespace gf
