#include "engine/co/FramePool.h"

#include <algorithm>
#include <array>
#include <new>

#if defined(__SANITIZE_ADDRESS__)
#define ENGINE_FRAME_POOL_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ENGINE_FRAME_POOL_ASAN 1
#endif
#endif
#ifdef ENGINE_FRAME_POOL_ASAN
#include <sanitizer/asan_interface.h>
#endif

namespace engine::detail {

namespace {

constexpr std::size_t kGranule = 64;
constexpr std::size_t kClasses = 64;  // frames up to 4 KiB are recycled
constexpr std::size_t kLargest = kGranule * kClasses;

struct FreeBlock {
    FreeBlock* next;
};

// The free lists. They live as long as the process (frames may be freed by static
// destructors at exit) and stay reachable, so leak checks do not count idle frames.
struct FreeLists {
    std::array<FreeBlock*, kClasses> heads{};
    std::array<long long, kClasses> taken{};  // frames of each class taken from the heap
    std::array<long long, kClasses> live{};   // frames of each class in use
    std::array<long long, kClasses> peak{};   // the most in use at once
    long long heapAllocations = 0;
    long long idle = 0;

    static void Poison(void* p, std::size_t n) {
#ifdef ENGINE_FRAME_POOL_ASAN
        ASAN_POISON_MEMORY_REGION(p, n);
#else
        (void)p;
        (void)n;
#endif
    }
    static void Unpoison(void* p, std::size_t n) {
#ifdef ENGINE_FRAME_POOL_ASAN
        ASAN_UNPOISON_MEMORY_REGION(p, n);
#else
        (void)p;
        (void)n;
#endif
    }
};

FreeLists& Lists() {
    static FreeLists* lists = new FreeLists();
    return *lists;
}

std::size_t ClassOf(std::size_t size) { return (size + kGranule - 1) / kGranule - 1; }

}  // namespace

void* AllocateFrame(std::size_t size) {
    if (size == 0 || size > kLargest) return ::operator new(size);
    FreeLists& lists = Lists();
    const std::size_t c = ClassOf(size);
    if (++lists.live[c] > lists.peak[c]) lists.peak[c] = lists.live[c];
    if (FreeBlock* block = lists.heads[c]) {
        // A recycled frame: open it up for use again (a freed frame stays poisoned so that
        // a stray resume of a finished sequence is caught by the address checker).
        FreeLists::Unpoison(block, (c + 1) * kGranule);
        lists.heads[c] = block->next;
        --lists.idle;
        return block;
    }
    ++lists.heapAllocations;
    ++lists.taken[c];
    return ::operator new((c + 1) * kGranule);
}

void FreeFrame(void* frame, std::size_t size) noexcept {
    if (!frame) return;
    if (size == 0 || size > kLargest) {
        ::operator delete(frame);
        return;
    }
    FreeLists& lists = Lists();
    const std::size_t c = ClassOf(size);
    if (lists.live[c] > 0) --lists.live[c];
    auto* block = static_cast<FreeBlock*>(frame);
    block->next = lists.heads[c];
    lists.heads[c] = block;
    ++lists.idle;
    FreeLists::Poison(reinterpret_cast<char*>(block) + sizeof(FreeBlock), (c + 1) * kGranule - sizeof(FreeBlock));
}

void PrimeFrames() {
    FreeLists& lists = Lists();
    for (std::size_t c = 0; c < kClasses; ++c) {
        const long long want = lists.peak[c] > 0 ? std::max(2 * lists.peak[c], lists.peak[c] + 8) : 0;
        const long long more = want - lists.taken[c];
        for (long long i = 0; i < more; ++i) {
            ++lists.heapAllocations;
            ++lists.taken[c];
            ++lists.live[c];  // handed straight to the free list below
            FreeFrame(::operator new((c + 1) * kGranule), (c + 1) * kGranule);
        }
    }
}

FramePoolCounts FramePoolStats() {
    const FreeLists& lists = Lists();
    return {lists.heapAllocations, lists.idle};
}

}  // namespace engine::detail
