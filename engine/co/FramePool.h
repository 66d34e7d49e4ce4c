#pragma once

#include <cstddef>

namespace engine::detail {

// Storage of coroutine frames. Frames come in a few sizes (one per sequence function), so
// freed ones are kept on free lists by size class and handed out again: once the sequences
// of a battle have run once, starting them again does not touch the heap. Frames above the
// largest class go to the heap as usual. Main thread only, like the sequences themselves.
void* AllocateFrame(std::size_t size);
void FreeFrame(void* frame, std::size_t size) noexcept;

// Frames taken from the heap so far and frames idle on the free lists (for tests).
struct FramePoolCounts {
    long long heapAllocations = 0;
    long long idle = 0;
};
FramePoolCounts FramePoolStats();

}  // namespace engine::detail
