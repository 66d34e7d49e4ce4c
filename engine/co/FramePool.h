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

// Makes each size class in use own twice the most frames it has had in use at once, and
// eight more at least (the new ones idle on its free list): a warm-up for measurements,
// after which a later peak of sequences in flight up to that takes no frame from the heap.
void PrimeFrames();

}  // namespace engine::detail
