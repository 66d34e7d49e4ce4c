#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>

#include "bench/CountingAllocator.h"
#include "bench/scenario/HitScene.h"
#include "bench/scenario/PassiveScene.h"

namespace bench {

// A summoning passive's squads, built through the summon step once the scene's pools are warm:
// the heap allocations per squad placed, as `allocs_per_summon`.
inline void MeasureSummons(benchmark::State& state, scenario::PassiveScene& scene) {
    scenario::WarmUp([&] { scene.SummonOnce(); }, 200, 20);
    std::uint64_t summons = 0;
    const AllocationMark from = AllocationsSoFar();
    for (auto _ : state) summons += scene.SummonOnce() ? 1 : 0;
    const AllocationMark used = AllocationsBetween(from, AllocationsSoFar());
    state.counters["allocs_per_summon"] =
        summons > 0 ? static_cast<double>(used.calls) / static_cast<double>(summons) : 0.0;
}

}  // namespace bench
