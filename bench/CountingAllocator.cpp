// The bench binary's replacement of the global allocation functions: each allocation is
// counted (calls and bytes) and then served by malloc. Tests and the game keep the
// standard allocator; only the bench executable links this file.
#include "bench/CountingAllocator.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

// Constant-initialized, so the totals are ready even for allocations made by other files' static
// initializers.
std::atomic<uint64_t> g_calls{0};
std::atomic<uint64_t> g_bytes{0};

// Relaxed order is enough for plain totals, but the two adds are separate steps: a mark taken
// while another thread allocates may hold a call without its bytes.
void Count(std::size_t size) {
    g_calls.fetch_add(1, std::memory_order_relaxed);
    g_bytes.fetch_add(size, std::memory_order_relaxed);
}

void* Allocate(std::size_t size) {
    // Counted once, ahead of the retry loop and the size change: a request that fails still
    // counts, and a zero-byte one adds 1 call and 0 bytes.
    Count(size);
    // malloc(0) may return null, which the loop would take for a failure.
    if (size == 0) size = 1;
    for (;;) {
        if (void* p = std::malloc(size)) return p;
        // Fetched again on every round, because a handler may free memory, install another handler
        // or throw; with none installed the loop ends in bad_alloc.
        std::new_handler handler = std::get_new_handler();
        if (!handler) throw std::bad_alloc();
        handler();
    }
}

void* AllocateAligned(std::size_t size, std::align_val_t alignment) {
    Count(size);
    const auto align = static_cast<std::size_t>(alignment);
    if (size == 0) size = 1;
    for (;;) {
        void* p = nullptr;
        // posix_memalign needs a power of two that is a multiple of the pointer size, so with
        // 8-byte pointers an alignment of 4 becomes 8.
        if (posix_memalign(&p, align < sizeof(void*) ? sizeof(void*) : align, size) == 0) return p;
        std::new_handler handler = std::get_new_handler();
        if (!handler) throw std::bad_alloc();
        handler();
    }
}

}  // namespace

namespace bench {

AllocationMark AllocationsSoFar() {
    return {g_calls.load(std::memory_order_relaxed), g_bytes.load(std::memory_order_relaxed)};
}

}  // namespace bench

void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    // Also catches what a new handler throws, since an exception leaving a noexcept function would
    // end the program.
    try {
        return Allocate(size);
    } catch (...) {
        return nullptr;
    }
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return Allocate(size);
    } catch (...) {
        return nullptr;
    }
}
void* operator new(std::size_t size, std::align_val_t alignment) { return AllocateAligned(size, alignment); }
void* operator new[](std::size_t size, std::align_val_t alignment) { return AllocateAligned(size, alignment); }
void* operator new(std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept {
    try {
        return AllocateAligned(size, alignment);
    } catch (...) {
        return nullptr;
    }
}
void* operator new[](std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept {
    try {
        return AllocateAligned(size, alignment);
    } catch (...) {
        return nullptr;
    }
}

// Every form can use free, as it takes blocks from both malloc and posix_memalign. Nothing is
// subtracted here, so the totals count allocations made, not memory in use.
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t, const std::nothrow_t&) noexcept { std::free(p); }
