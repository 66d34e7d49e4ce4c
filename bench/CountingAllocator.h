#pragma once

#include <cstdint>

// Counts the heap allocations of the bench binary: the global operator new and delete
// are replaced there (and only there), and every allocation adds to two running totals.
// Take a mark before and after the code to measure; the difference is what it allocated.
namespace bench {

struct AllocationMark {
    uint64_t calls = 0;  // operator new calls so far
    uint64_t bytes = 0;  // bytes asked for so far
};

AllocationMark AllocationsSoFar();

// The allocations between two marks.
inline AllocationMark AllocationsBetween(const AllocationMark& from, const AllocationMark& to) {
    return {to.calls - from.calls, to.bytes - from.bytes};
}

}  // namespace bench
