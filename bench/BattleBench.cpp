// The battle against its speed goals, on the scenarios of bench/scenario (the game's own
// operations on the shipped data, the headless run's frame loop): whole headless stages,
// battles held at N bodies, the physics step and the target searches in them, the heap
// allocations of steady hits and of warm frames, and the lobby's ready time. The bench's
// main (BenchMain.cpp) turns the medians into the goal summary. The figures are CPU time of
// the bench's thread (the machine may be shared); the wall clock comes with them.
#include <benchmark/benchmark.h>

#include <chrono>

#include "bench/CountingAllocator.h"
#include "bench/scenario/HitScene.h"
#include "bench/scenario/Scenarios.h"
#include "engine/core/GameObject.h"
#include "engine/core/Loop.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "game/scenes/HeadlessGuest.h"

namespace {

using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point from) { return std::chrono::duration<double>(Clock::now() - from).count(); }

// The battle of the current body count: made again when another count is asked for, or
// when another benchmark has reset the world since.
scenario::BattleAtUnits* Battle(benchmark::State& state, int n) {
    static scenario::BattleAtUnits* battle = nullptr;  // kept to the end of the process
    static int madeFor = -1;
    static const void* world = nullptr;
    if (!battle || madeFor != n || world != engine::GameObject::Find("Canvas")) {
        delete battle;
        battle = new scenario::BattleAtUnits(n);
        madeFor = n;
        world = engine::GameObject::Find("Canvas");
    }
    if (!battle->ok()) {
        state.SkipWithError("the battle did not start");
        return nullptr;
    }
    return battle;
}

void CountBodies(benchmark::State& state, const scenario::BattleAtUnits& battle) {
    state.counters["players"] = battle.players();
    state.counters["enemies"] = battle.enemies();
}

// Three stages of a new save (chapter 1's first stage and the next two), each from battle
// start to EndGame: simulated seconds per real second over their frames.
void BM_HeadlessStage(benchmark::State& state) {
    double game = 0.0, real = 0.0, cpu = 0.0, frames = 0.0, hits = 0.0, kills = 0.0;
    for (auto _ : state) {
        for (const HeadlessBattle::BattleClock& battle : scenario::HeadlessStage(3)) {
            game += battle.gameSeconds;
            real += battle.realSeconds;
            cpu += battle.cpuSeconds;
            frames += battle.frames;
            hits += static_cast<double>(battle.hits);
            kills += static_cast<double>(battle.kills);
        }
    }
    const double runs = static_cast<double>(state.iterations());
    state.counters["sim_per_real"] = cpu > 0.0 ? game / cpu : 0.0;
    state.counters["sim_per_wall"] = real > 0.0 ? game / real : 0.0;
    state.counters["frames"] = frames / runs;
    state.counters["hits"] = hits / runs;
    state.counters["kills"] = kills / runs;
    state.counters["sim_s"] = game / runs;
}
BENCHMARK(BM_HeadlessStage)->Iterations(1)->Repetitions(3)->Unit(benchmark::kSecond);

// Frames of a battle held at N bodies.
void BM_BattleAtUnits(benchmark::State& state) {
    scenario::BattleAtUnits* battle = Battle(state, static_cast<int>(state.range(0)));
    if (!battle) return;
    const double fixedFrom = engine::Time::fixedTimeAsDouble;
    const auto start = Clock::now();
    const double cpuStart = scenario::ThreadSeconds();
    for (auto _ : state) battle->Frame();
    const double cpu = scenario::ThreadSeconds() - cpuStart;
    const double real = Seconds(start);
    const double frames = static_cast<double>(state.iterations());
    const double fixedSteps = (engine::Time::fixedTimeAsDouble - fixedFrom) / engine::Time::fixedDeltaTime;
    state.counters["sim_per_real"] = frames * scenario::kFrameTime / cpu;
    state.counters["us_per_frame"] = cpu * 1e6 / frames;
    state.counters["us_per_fixed_step"] = fixedSteps > 0 ? cpu * 1e6 / fixedSteps : 0.0;
    state.counters["wall_us_per_frame"] = real * 1e6 / frames;
    state.counters["resident_mb"] = scenario::ResidentMB();
    CountBodies(state, *battle);
}

// One engine physics step in the battle: the colliders of what moved in the last frame
// filed again (the step's sync and broad phase), then the step's queries: every body's own
// target search once. The frame itself runs outside the timing.
void BM_PhysicsStep(benchmark::State& state) {
    scenario::BattleAtUnits* battle = Battle(state, static_cast<int>(state.range(0)));
    if (!battle) return;
    for (auto _ : state) {
        state.PauseTiming();
        battle->Frame();
        state.ResumeTiming();
        engine::Physics::SyncTransforms();
        battle->SearchTargets();
    }
    CountBodies(state, *battle);
}

// Every body's target search once, the colliders already filed.
void BM_TargetQueries(benchmark::State& state) {
    scenario::BattleAtUnits* battle = Battle(state, static_cast<int>(state.range(0)));
    if (!battle) return;
    for (auto _ : state) {
        state.PauseTiming();
        battle->Frame();
        engine::Physics::SyncTransforms();
        state.ResumeTiming();
        battle->SearchTargets();
    }
    CountBodies(state, *battle);
}

// Warm frames of the battle at 300 bodies: heap allocations per frame.
void BM_BattleFrame(benchmark::State& state) {
    scenario::BattleAtUnits* battle = Battle(state, static_cast<int>(state.range(0)));
    if (!battle) return;
    scenario::WarmUp([battle] { battle->Frame(); }, 1200);
    const bench::AllocationMark from = bench::AllocationsSoFar();
    for (auto _ : state) battle->Frame();
    const bench::AllocationMark used = bench::AllocationsBetween(from, bench::AllocationsSoFar());
    const double frames = static_cast<double>(state.iterations());
    state.counters["allocs_per_frame"] = static_cast<double>(used.calls) / frames;
    state.counters["bytes_per_frame"] = static_cast<double>(used.bytes) / frames;
}

// The body counts in order, each battle made once for all that measure it. A physics step
// or a target search pass runs a frame before it, so those take a set number of steps.
constexpr int kSearchSteps = 60;
BENCHMARK(BM_BattleAtUnits)->Arg(50)->Repetitions(3)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PhysicsStep)->Arg(50)->Iterations(kSearchSteps)->Repetitions(3)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BattleAtUnits)->Arg(100)->Repetitions(3)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PhysicsStep)->Arg(100)->Iterations(kSearchSteps)->Repetitions(3)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TargetQueries)->Arg(100)->Iterations(kSearchSteps)->Repetitions(3)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BattleAtUnits)->Arg(300)->Repetitions(3)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PhysicsStep)->Arg(300)->Iterations(kSearchSteps)->Repetitions(3)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TargetQueries)->Arg(300)->Iterations(kSearchSteps)->Repetitions(3)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BattleFrame)->Arg(300)->Iterations(300)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BattleAtUnits)->Arg(1000)->Repetitions(3)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PhysicsStep)->Arg(1000)->Iterations(kSearchSteps)->Repetitions(3)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TargetQueries)->Arg(1000)->Iterations(kSearchSteps)->Repetitions(3)->Unit(benchmark::kMicrosecond);

// Frames of the two groups that hit each other without moving or dying: heap allocations
// (and bytes) per hit once warm.
void BM_SteadyHits(benchmark::State& state) {
    static scenario::SteadyHits* scene = nullptr;
    static const void* world = nullptr;
    if (!scene || world != engine::GameObject::Find("finder")) {
        delete scene;
        scene = new scenario::SteadyHits();
        world = engine::GameObject::Find("finder");
    }
    const std::uint64_t firstHit = scene->hits();
    const bench::AllocationMark from = bench::AllocationsSoFar();
    for (auto _ : state) scene->Frame();
    const bench::AllocationMark used = bench::AllocationsBetween(from, bench::AllocationsSoFar());
    const double hits = static_cast<double>(scene->hits() - firstHit);
    state.counters["hits"] = hits;
    state.counters["allocs_per_hit"] = hits > 0 ? static_cast<double>(used.calls) / hits : 0.0;
    state.counters["bytes_per_hit"] = hits > 0 ? static_cast<double>(used.bytes) / hits : 0.0;
}
BENCHMARK(BM_SteadyHits)->Iterations(600)->Repetitions(3)->Unit(benchmark::kMicrosecond);

// From nothing to the lobby with a mid-game save loaded (tables, scenes, save), on a
// fresh copy of the save each time.
void BM_LobbyReady(benchmark::State& state) {
    const std::filesystem::path& save = scenario::MidGameSave();
    double wallMs = 0.0;
    for (auto _ : state) {
        scenario::DataFolder folder(save);
        const double cpuStart = scenario::ThreadSeconds();
        const double ms = scenario::LobbyReady(folder.path());
        if (ms < 0) {
            state.SkipWithError("the lobby did not come up");
            break;
        }
        state.SetIterationTime(scenario::ThreadSeconds() - cpuStart);
        wallMs += ms;
        engine::Loop::Reset();
    }
    state.counters["wall_ms"] = state.iterations() > 0 ? wallMs / static_cast<double>(state.iterations()) : 0.0;
}
BENCHMARK(BM_LobbyReady)->UseManualTime()->Iterations(3)->Repetitions(3)->Unit(benchmark::kMillisecond);

// Warm frames of the idle lobby of a new game: heap allocations per frame.
void BM_LobbyFrame(benchmark::State& state) {
    scenario::DataFolder folder;
    if (!scenario::Boot(folder.path()) || !HeadlessGuest::EnterLobby(scenario::kFrameTime)) {
        state.SkipWithError("the lobby did not come up");
        return;
    }
    scenario::WarmUp([] { engine::Loop::Step(scenario::kFrameTime); }, 3000);
    const bench::AllocationMark from = bench::AllocationsSoFar();
    for (auto _ : state) engine::Loop::Step(scenario::kFrameTime);
    const bench::AllocationMark used = bench::AllocationsBetween(from, bench::AllocationsSoFar());
    const double frames = static_cast<double>(state.iterations());
    state.counters["allocs_per_frame"] = static_cast<double>(used.calls) / frames;
    state.counters["bytes_per_frame"] = static_cast<double>(used.bytes) / frames;
    engine::Loop::Reset();
}
BENCHMARK(BM_LobbyFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
