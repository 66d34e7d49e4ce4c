// Skill hits on the hit benchmarks' small battle: the bow unit fires its skill again and
// again the way the skill trigger does (the card's clip, the unit held, its sequences
// stopped, the cool-down cleared, then the skill sequence), or, for a skill without
// animation, spawns the card's effect and delivers the record's hit. Each case warms up
// first (pools, sequence frames, buffers), then counts the skill hits its timed loop
// delivered ("hits") and the heap allocations per hit ("allocs_per_hit").
#include <benchmark/benchmark.h>

#include <cstdint>

#include "bench/CountingAllocator.h"
#include "bench/scenario/HitScene.h"
#include "bench/scenario/SkillScene.h"

namespace {

using Kind = scenario::SkillScene::Kind;

scenario::SkillScene& Scene() {
    static scenario::SkillScene scene;
    return scene;
}

void Measure(benchmark::State& state, Kind kind) {
    scenario::SkillScene& scene = Scene();
    scenario::WarmUp([&] { scene.Cast(kind); }, 2000, 50);
    const std::uint64_t firstHit = scene.hits();
    const bench::AllocationMark from = bench::AllocationsSoFar();
    for (auto _ : state) scene.Cast(kind);
    const bench::AllocationMark used = bench::AllocationsBetween(from, bench::AllocationsSoFar());
    const double hits = static_cast<double>(scene.hits() - firstHit);
    state.counters["hits"] = hits;
    state.counters["allocs_per_hit"] = hits > 0 ? static_cast<double>(used.calls) / hits : 0.0;
}

// A skill shot whose double roll is forced; the shot's impact carries an ActiveEffect
// (the inert base), whose start runs.
void BM_SkillHitShot(benchmark::State& state) { Measure(state, Kind::Shot); }
BENCHMARK(BM_SkillHitShot);

// A skill zone on the cluster of ten enemies, counted per unit hit.
void BM_SkillHitZone(benchmark::State& state) { Measure(state, Kind::Zone); }
BENCHMARK(BM_SkillHitZone);

// A melee skill hit with its double.
void BM_SkillHitMelee(benchmark::State& state) { Measure(state, Kind::Melee); }
BENCHMARK(BM_SkillHitMelee);

// "ClassBow1" with 4 mana: its shot, the double and the burst of five.
void BM_SkillHitBurst(benchmark::State& state) { Measure(state, Kind::Burst); }
BENCHMARK(BM_SkillHitBurst);

// A skill without animation: the card's effect (an ActiveEffect carrier, whose start runs)
// and the record's melee hit.
void BM_SkillHitNoAnim(benchmark::State& state) { Measure(state, Kind::NoAnim); }
BENCHMARK(BM_SkillHitNoAnim);

}  // namespace
