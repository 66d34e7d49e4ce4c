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
#include "bench/SummonFigures.h"
#include "bench/scenario/HitScene.h"
#include "bench/scenario/PassiveScene.h"
#include "engine/core/Loop.h"
#include "engine/core/Time.h"
#include "game/combat/BuffManager.h"
#include "game/combat/HeroAbillity.h"
#include "game/combat/HeroStateControl.h"
#include "game/combat/UNIYTYPE.h"
#include "game/skills/EffectClassRegistry.h"
#include "game/skills/PassiveEffect.h"
#include "game/skills/PassiveOrcKing4.h"
#include "game/skills/PassiveOrcWarlock.h"
#include "game/skills/PassiveSteps.h"

namespace {

using Holder = scenario::PassiveCase::Holder;
constexpr float kFrame = 1.0f / 60.0f;
// The most calls one warm-up trigger may take (a handler that never acts stops there).
constexpr int kCallsPerTrigger = 2000;
// The warm-up's quiet stretch (in steps and in seconds of play: longer than any zone, visual
// or floating text stays) and its limit in seconds of play: a timed row's sixty passes take
// minutes; an event row strikes its sturdy enemy every frame, far more often than a battle
// does, and a longer warm-up would wear that enemy down.
constexpr int kQuietTriggers = 60;
constexpr float kQuietSeconds = 60.0f;
constexpr float kWarmLimitTimed = 1200.0f;
constexpr float kWarmLimitEvents = 240.0f;
constexpr float kSettleLimit = 1.5f * kQuietSeconds;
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
    // Sets the scene up further once the passive is placed (null: nothing to do).
    void (*setup)(scenario::PassiveScene& scene) = nullptr;
};

// The frenzy's own buff goes, so that each kill starts a new one.
void ClearFrenzy(PassiveEffect& e) {
    HeroStateControl* state = e.srcUnit ? e.srcUnit->heroStateControl.get() : nullptr;
    if (BuffManager* buffs = state ? state->buffManager.get() : nullptr) buffs->RemoveBuff(e.cardData->cardname);
}

// The small scene has no board to raise totem squads on: a sturdy totem beside the hero gets
// the passive's totem work (its heal or strike passes), as a raised totem would.
template <class Totems>
void TotemBeside(scenario::PassiveScene& scene, float interval) {
    auto* effect = static_cast<Totems*>(scene.effect());
    HeroStateControl* totem = scenario::SturdyBody("BenchTotem", SquadBuilder::Squad{}, true, engine::Vector3(-0.5f, 0, 0),
                                                   1.0f, false, UNIYTYPE::KEEPER);
    totem->heroAbillity->curHP = totem->heroAbillity->GetHealth() / 2;  // room to heal
    effect->StartCoroutine(effect->TotemAttack(PassiveSteps::Period(*effect, interval), totem));
}
void HealingTotem(scenario::PassiveScene& scene) {
    const PassiveEffect* e = scene.effect();
    TotemBeside<PassiveOrcKing4>(scene, e->cardData->perlevel2 - e->cardValue2);
}
void ShadowTotem(scenario::PassiveScene& scene) {
    const PassiveEffect* e = scene.effect();
    TotemBeside<PassiveOrcWarlock>(scene, e->cardData->value3 - e->cardValue1);
}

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
    {{"PassiveOrcKing", "Passive_OrcKing", Holder::Card, Trigger::Hit, UNIYTYPE::ARCHER, nullptr,
      scenario::WholeEnemies}},
    {{"PassiveOrcKing4", "Passive_OrcKing4", Holder::Card, Trigger::Time}, Figures::Triggers, HealingTotem},
    {{"PassiveOrcThrow", "Passive_OrcThrow", Holder::Card, Trigger::Hit}},
    {{"PassiveOrcThrow4", "Passive_OrcThrow4", Holder::Card, Trigger::Kill, UNIYTYPE::ARCHER, nullptr, ClearFrenzy}},
    {{"PassiveOrcWarlock", "Passive_OrcWarlock", Holder::Card, Trigger::Time, UNIYTYPE::MAGE}, Figures::Triggers,
     ShadowTotem},
    {{"PassiveOrcWarlock4", "Passive_OrcWarlock4", Holder::Card, Trigger::Hit, UNIYTYPE::ARCHER, nullptr,
      scenario::WholeEnemies}},
    {{"PassivePaladin", "Passive_Paladin", Holder::Card, Trigger::Time}},
    {{"PassivePaladin4", "Passive_Paladin4", Holder::Card, Trigger::Time}},
    {{"PassivePriest", "Passive_Priest", Holder::Card, Trigger::Time}},
    {{"PassivePriest4", "Passive_Priest4", Holder::Card, Trigger::Time}},
    {{"PassiveRogue", "Passive_Rogue", Holder::Card, Trigger::Hit}},
    {{"PassiveRogue4", "Passive_Rogue4", Holder::Card, Trigger::Hit}},
    {{"PassiveSkeletonWarrior", "Passive_SkeletonWarrior", Holder::Card, Trigger::Time}, Figures::TriggersAndSummons},
    {{"PassiveSkeletonWarrior4", "Passive_SkeletonWarrior4", Holder::Card, Trigger::Under50, UNIYTYPE::ARCHER, nullptr,
      scenario::WholeEnemies}},
    {{"PassiveUndeadLichKing", "Passive_UndeadLichKing", Holder::Card, Trigger::Hit, UNIYTYPE::ARCHER, nullptr,
      scenario::WholeEnemies}},
    {{"PassiveUndeadLichKing4", "Passive_UndeadLichKing4", Holder::Card, Trigger::Hit, UNIYTYPE::ARCHER, nullptr,
      scenario::WholeEnemies}},
    {{"PassiveUndeadMage", "Passive_UndeadMageHero", Holder::Card, Trigger::Hit, UNIYTYPE::ARCHER, nullptr,
      scenario::WholeEnemies}},
    {{"PassiveUndeadSilvanas", "Passive_UndeadSilvanas", Holder::Card, Trigger::Hit}},
    {{"PassiveUndeadSilvanas4", "Passive_UndeadSilvanas4", Holder::Card, Trigger::Time}, Figures::TriggersAndSummons},
};

// Warms a row up until its last kQuietTriggers steps and its last kQuietSeconds of play
// allocated nothing, for at most `limit` seconds of play. Each step plays at least a frame.
template <class Step>
void WarmUpInPlay(Step&& step, float limit) {
    const float start = engine::Time::time;
    float quietSince = start;
    int quietSteps = 0;
    while (engine::Time::time - start < limit) {
        const bench::AllocationMark from = bench::AllocationsSoFar();
        step();
        if (bench::AllocationsBetween(from, bench::AllocationsSoFar()).calls > 0) {
            quietSince = engine::Time::time;
            quietSteps = 0;
        } else if (++quietSteps >= kQuietTriggers && engine::Time::time - quietSince >= kQuietSeconds) {
            return;
        }
    }
}

void Measure(benchmark::State& state, const HeroCase& c) {
    scenario::PassiveScene scene(c.passive);
    if (!scene.ok()) {
        state.SkipWithError("the passive was not placed and hooked");
        return;
    }
    if (c.setup) c.setup(scene);
    if (c.figures == Figures::Summons) {
        bench::MeasureSummons(state, scene);
        return;
    }
    // The squads apart, built through the summon step before the passes fill the scene's free
    // cells up to the cap (each test squad is taken off the board again).
    double perSummon = 0.0;
    if (c.figures == Figures::TriggersAndSummons) {
        scenario::WarmUp([&] { scene.SummonOnce(); }, 200, 20);
        std::uint64_t summons = 0;
        const bench::AllocationMark before = bench::AllocationsSoFar();
        for (int i = 0; i < 50; ++i) summons += scene.SummonOnce() ? 1 : 0;
        const bench::AllocationMark built = bench::AllocationsBetween(before, bench::AllocationsSoFar());
        perSummon = summons > 0 ? static_cast<double>(built.calls) / static_cast<double>(summons) : 0.0;
    }
    // A summoning pass acts only under its cap: its trigger is one pass (the frames of its
    // period), whatever it found; the squads it builds are counted apart above.
    const PassiveEffect* effect = scene.effect();
    const float period = effect && effect->cardData ? effect->cardData->value4 : 0.0f;
    auto trigger = [&]() -> int {
        if (c.figures != Figures::TriggersAndSummons) return scene.Trigger();
        for (float t = 0.0f; t < period; t += kFrame) engine::Loop::Step(kFrame);
        return 1;
    };
    // The warm-up runs in triggers, not calls: an event row's handler may let hundreds of
    // calls pass before its chance lets it act, and what its triggers leave in flight (zones,
    // their hit and critical visuals, floating texts) reaches its peak only over triggers that
    // acted and over more play than any of it lasts. That peak is bounded (what a trigger
    // spawns times how long it stays) and a battle reaches it once the hero has fought a
    // while. A timed pass waits for its act already.
    const bool eventRow = c.passive.trigger != Trigger::Time && c.passive.trigger != Trigger::Rearm;
    const int callsPerTrigger = eventRow && c.figures == Figures::Triggers ? kCallsPerTrigger : 1;
    auto acted = [&] {
        for (int call = 0; call < callsPerTrigger && trigger() == 0; ++call) {
        }
    };
    WarmUpInPlay(acted, eventRow ? kWarmLimitEvents : kWarmLimitTimed);
    // Then the stores go past that peak, and the row plays on to settle: until quiet again,
    // for at most a quiet stretch and a half (the priming leaves room for what comes).
    scenario::PrimePools();
    WarmUpInPlay(acted, kSettleLimit);
    std::uint64_t triggers = 0;
    const bench::AllocationMark from = bench::AllocationsSoFar();
    for (auto _ : state) triggers += static_cast<std::uint64_t>(trigger());
    const bench::AllocationMark used = bench::AllocationsBetween(from, bench::AllocationsSoFar());
    state.counters["triggers"] = static_cast<double>(triggers);
    state.counters["allocs_per_trigger"] =
        triggers > 0 ? static_cast<double>(used.calls) / static_cast<double>(triggers) : 0.0;
    if (c.figures == Figures::TriggersAndSummons) state.counters["allocs_per_summon"] = perSummon;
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
