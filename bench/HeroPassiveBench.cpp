// The hero passives on the passive scene (bench/scenario/PassiveScene): one row per class in
// kCases, each measured as BM_HeroPassive/<Class>. The hero holds the passive and every
// upgrade card of it at level 1 (so the upgrade branches run), among sturdy enemies, with a
// low-HP one respawned for the kill triggers. A case warms up (pools, sequence frames,
// buffers) and then counts its triggers ("triggers": handler runs past their condition and
// sequence passes that acted) and the heap allocations per trigger ("allocs_per_trigger";
// target 0). A summoning class also reports "allocs_per_summon", from building squads of its
// unit key apart from the passes; a class that acts once a battle reports only that figure.
//
// Adding a class: one row in kCases, sorted by class name, e.g.
//     {{"PassiveHunter", "Passive_Hunter", Holder::Card, Trigger::Time}, Figures::TriggersAndSummons},
// A class not registered yet is left out (its row waits for it).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "bench/CountingAllocator.h"
#include "bench/scenario/PassiveScene.h"
#include "game/skills/EffectClassRegistry.h"
#include "game/skills/PassiveEffect.h"

namespace {

using Holder = scenario::PassiveCase::Holder;
using Trigger = scenario::PassiveCase::Trigger;

// Which figures a row reports.
enum class Figures {
    Triggers,            // triggers, allocs_per_trigger
    TriggersAndSummons,  // those and allocs_per_summon
    Summons,             // allocs_per_summon only (a once-a-battle summon)
};

struct HeroCase {
    scenario::PassiveCase passive;
    Figures figures = Figures::Triggers;
};

const HeroCase kCases[] = {
    // One row per hero passive class, sorted by class name.
    {{"PassiveElfArcher", "Passive_ElfArcherHero", Holder::Card, Trigger::Shot}},
    {{"PassiveElfArcher4", "Passive_ElfArcherHero4", Holder::Card, Trigger::Shot}},
    {{"PassiveElfDemonHunter", "Passive_ElfDemonHunter", Holder::Card, Trigger::Time}},
    {{"PassiveElfDemonHunter4", "Passive_ElfDemonHunter4", Holder::Card, Trigger::Hit}},
    {{"PassiveElfHealer", "Passive_ElfHealer", Holder::Card, Trigger::Time}, Figures::TriggersAndSummons},
    {{"PassiveElfHealer4", "Passive_ElfHealer4", Holder::Card, Trigger::Time}},
    {{"PassiveElfThunderTanker", "Passive_ElfThunderTanker", Holder::Card, Trigger::Time}},
    {{"PassiveElfThunderTanker4", "Passive_ElfThunderTanker4", Holder::Card, Trigger::Time}},
    {{"PassiveHumanFireMage", "Passive_HumanFireMage", Holder::Card, Trigger::Time}},
    {{"PassiveHumanFireMage4", "Passive_HumanFireMage4", Holder::Card, Trigger::Hit}},
    {{"PassiveHunter", "Passive_Hunter", Holder::Card, Trigger::Time}, Figures::TriggersAndSummons},
    {{"PassiveHunter4", "Passive_Hunter4", Holder::Card, Trigger::Rearm}, Figures::Summons},
};

void MeasureSummons(benchmark::State& state, scenario::PassiveScene& scene) {
    std::uint64_t summons = 0;
    const bench::AllocationMark from = bench::AllocationsSoFar();
    for (auto _ : state) summons += scene.SummonOnce() ? 1 : 0;
    const bench::AllocationMark used = bench::AllocationsBetween(from, bench::AllocationsSoFar());
    state.counters["allocs_per_summon"] =
        summons > 0 ? static_cast<double>(used.calls) / static_cast<double>(summons) : 0.0;
}

void Measure(benchmark::State& state, const HeroCase& c) {
    scenario::PassiveScene scene(c.passive);
    if (!scene.ok()) {
        state.SkipWithError("the passive was not placed and hooked");
        return;
    }
    if (c.figures == Figures::Summons) {
        scenario::WarmUp([&] { scene.SummonOnce(); }, 200, 20);
        MeasureSummons(state, scene);
        return;
    }
    scenario::WarmUp([&] { scene.Trigger(); }, 400, 20);
    std::uint64_t triggers = 0;
    const bench::AllocationMark from = bench::AllocationsSoFar();
    for (auto _ : state) triggers += static_cast<std::uint64_t>(scene.Trigger());
    const bench::AllocationMark used = bench::AllocationsBetween(from, bench::AllocationsSoFar());
    state.counters["triggers"] = static_cast<double>(triggers);
    state.counters["allocs_per_trigger"] =
        triggers > 0 ? static_cast<double>(used.calls) / static_cast<double>(triggers) : 0.0;
    if (c.figures == Figures::TriggersAndSummons) {
        // The squads apart: built through the summon step, the passes' own work left out.
        std::uint64_t summons = 0;
        const bench::AllocationMark before = bench::AllocationsSoFar();
        for (int i = 0; i < 50; ++i) summons += scene.SummonOnce() ? 1 : 0;
        const bench::AllocationMark built = bench::AllocationsBetween(before, bench::AllocationsSoFar());
        state.counters["allocs_per_summon"] =
            summons > 0 ? static_cast<double>(built.calls) / static_cast<double>(summons) : 0.0;
    }
}

const bool kRegistered = [] {
    EffectClassRegistry::RegisterAll();
    for (const HeroCase& c : kCases) {
        if (!EffectClassRegistry::Has(c.passive.className)) continue;
        benchmark::RegisterBenchmark((std::string("BM_HeroPassive/") + c.passive.className).c_str(),
                                     [&c](benchmark::State& state) { Measure(state, c); });
    }
    return true;
}();

}  // namespace
