// The hot path of a hit on a small headless battle built from the shipped tables and
// squads: full melee attack cycles, shots from the Hit event to impact, zone passes, burn
// ticks, kills and procs. Each case warms up first (pools, sequence frames, query buffers
// grow to fit), then counts the heap allocations of its timed loop and reports them per hit
// ("allocs_per_hit") or per kill.
#include <benchmark/benchmark.h>

#include "bench/CountingAllocator.h"
#include "bench/scenario/HitScene.h"
#include "bench/scenario/Scenarios.h"
#include "engine/core/Loop.h"
#include "game/combat/AOEDamage.h"
#include "game/combat/AnimationContol.h"
#include "game/combat/AttackInfo.h"
#include "game/combat/EffectPool.h"
#include "game/combat/HeroAbillity.h"
#include "game/combat/HeroBuffAbillity.h"
#include "game/combat/HeroStateControl.h"

namespace {

constexpr float kFrame = scenario::kFrameTime;

using scenario::HitScene;
using scenario::Run;

HitScene& Scene() {
    static HitScene scene;
    return scene;
}

void Report(benchmark::State& state, const bench::AllocationMark& from, double perIteration, const char* name) {
    const bench::AllocationMark used = bench::AllocationsBetween(from, bench::AllocationsSoFar());
    const double units = static_cast<double>(state.iterations()) * perIteration;
    state.counters[name] = units > 0 ? static_cast<double>(used.calls) / units : 0.0;
}

using scenario::WarmUp;

// One full attack cycle of the sword unit on its sturdy target: the attack clip, its Hit
// event, the blow through the whole pipeline with criticals, dodges and blocks, and the
// rest of the interval.
void AttackCycle(HitScene& scene) {
    HeroStateControl* unit = scene.melee;
    AnimationContol* control = unit->animationContol.get();
    unit->target = scene.enemies.front()->gameObject();
    control->AttackStart();
    for (int f = 0; f < 600 && control->isAttacking; ++f) engine::Loop::Step(kFrame);
}

void BM_HitMelee(benchmark::State& state) {
    HitScene& scene = Scene();
    scene.AtWork(scene.melee);
    WarmUp([&] { AttackCycle(scene); }, 1000);
    const bench::AllocationMark from = bench::AllocationsSoFar();
    for (auto _ : state) AttackCycle(scene);
    Report(state, from, 1.0, "allocs_per_hit");
    scene.AtWork(nullptr);
}
BENCHMARK(BM_HitMelee);

// The bow unit's Hit event on its target, and the frames of the shot until it lands.
void BM_HitShot(benchmark::State& state) {
    HitScene& scene = Scene();
    scene.AtWork(scene.archer);
    HeroStateControl* victim = scene.enemies.front();
    AnimationContol* control = scene.archer->animationContol.get();
    auto fire = [&] {
        const int before = AttackInfo::InUseCount();
        scene.archer->target = victim->gameObject();
        control->Hit(1.0f);
        for (int f = 0; f < 120 && AttackInfo::InUseCount() > before; ++f) engine::Loop::Step(kFrame);
    };
    WarmUp(fire, 5000);
    const bench::AllocationMark from = bench::AllocationsSoFar();
    for (auto _ : state) fire();
    Report(state, from, 1.0, "allocs_per_hit");
}
BENCHMARK(BM_HitShot);

// A use of a shipped loop zone from the pool over the cluster of ten enemies: three passes,
// thirty unit hits, then the zone goes back.
void BM_HitZonePass(benchmark::State& state) {
    HitScene& scene = Scene();
    scene.AtWork(nullptr);
    constexpr int kPasses = 3;
    auto use = [&] {
        EffectPool::Handle handle = EffectPool::Get()->Spawn(scene.zoneTemplate, scene.zoneAt);
        auto* zone = handle.get()->GetComponent<AOEDamage>();
        zone->attackInfo = scene.Hit(scene.melee, nullptr, true);
        zone->isPlayer = true;
        zone->loopCount = kPasses;
        Run(zone->loopTime * static_cast<float>(kPasses) + 0.2f);
        EffectPool::Get()->Return(handle);
        engine::Loop::Step(kFrame);
    };
    WarmUp(use, 2000);
    const bench::AllocationMark from = bench::AllocationsSoFar();
    for (auto _ : state) use();
    Report(state, from, 10.0 * kPasses, "allocs_per_hit");
}
BENCHMARK(BM_HitZonePass);

// Burn ticks on twenty units: one buff tick (0.5 s) per iteration, twenty hits.
void BM_HitDotTick(benchmark::State& state) {
    HitScene& scene = Scene();
    scene.AtWork(nullptr);
    HeroAbillity* src = scene.melee->heroAbillity.get();
    auto burnAll = [&] {
        for (HeroStateControl* enemy : scene.enemies) {
            if (enemy->heroBuffAbillity) enemy->heroBuffAbillity->SetDebuff("Burn", 20.0f, src, 10.0f);
        }
    };
    auto tick = [&] {
        burnAll();
        Run(0.5f);
    };
    WarmUp(tick, 2000);
    const bench::AllocationMark from = bench::AllocationsSoFar();
    for (auto _ : state) tick();
    Report(state, from, static_cast<double>(scene.enemies.size()), "allocs_per_hit");
}
BENCHMARK(BM_HitDotTick);

// A kill by the sword unit with the victim's death sequence and removal (reported, no
// target): the body itself is made outside the count.
void BM_HitKill(benchmark::State& state) {
    HitScene& scene = Scene();
    scene.AtWork(scene.melee);
    bench::AllocationMark used{};
    for (auto _ : state) {
        state.PauseTiming();
        HeroStateControl* victim =
            scenario::SturdyBody("BenchVictim", scene.squads.defaults, false, engine::Vector3(1.0f, 0, 1.0f), 1.0f, true);
        engine::Loop::Step(kFrame);
        state.ResumeTiming();
        const bench::AllocationMark from = bench::AllocationsSoFar();
        AttackInfoHandle info = scene.Hit(scene.melee, victim, false);
        info->damage = engine::BigInteger(1000000000);
        victim->GetDamage(info);
        info.Reset();
        Run(3.5f);
        const bench::AllocationMark d = bench::AllocationsBetween(from, bench::AllocationsSoFar());
        used.calls += d.calls;
        used.bytes += d.bytes;
    }
    state.counters["allocs_per_kill"] =
        state.iterations() > 0 ? static_cast<double>(used.calls) / static_cast<double>(state.iterations()) : 0.0;
    scene.AtWork(nullptr);
}
BENCHMARK(BM_HitKill)->Iterations(20);

// Full attack cycles whose procs knock the victim back every time (reported, no target).
void BM_HitProcs(benchmark::State& state) {
    HitScene& scene = Scene();
    scene.AtWork(scene.melee);
    auto& stats = scene.melee->heroAbillity->stateCalulated;
    stats.StatsBuff(UnitStatsType::NuckBack, 100.0f, false);
    HeroStateControl* victim = scene.enemies.front();
    auto cycle = [&] {
        AttackCycle(scene);
        victim->transform().SetPosition(engine::Vector3(1.2f, 0, 0));  // back in reach
    };
    WarmUp(cycle, 1000);
    const bench::AllocationMark from = bench::AllocationsSoFar();
    for (auto _ : state) cycle();
    Report(state, from, 1.0, "allocs_per_hit");
    stats.StatsBuff(UnitStatsType::NuckBack, 0.0f, false);
    scene.AtWork(nullptr);
}
BENCHMARK(BM_HitProcs);

}  // namespace
