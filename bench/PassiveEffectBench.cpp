// The passive effects on a small battle (bench/scenario/PassiveScene): one row per effect
// class in kCases, each measured as BM_PassiveEffect/<Class>. A case warms up (pools,
// sequence frames, buffers) and then counts the actions its triggers produced ("triggers":
// repeating passes, handler runs past their condition, one-shots re-armed) and the heap
// allocations per action ("allocs_per_trigger"; target 0). A class that summons reports
// "allocs_per_summon" instead, from building its squads.
//
// Adding a class: one row in kCases, sorted by class name, e.g.
//     {"PassiveEffectCritical", "ItemCritical", Holder::Item, Trigger::Time},
//     {"PassiveEffectFullHeal", "ItemPhoenix", Holder::Item, Trigger::Under50, UNIYTYPE::ARCHER, nullptr,
//      [](PassiveEffect& e) { static_cast<PassiveEffectFullHeal&>(e).isActived = false; }},
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>

#include "bench/CountingAllocator.h"
#include "bench/SummonFigures.h"
#include "bench/scenario/HitScene.h"
#include "bench/scenario/PassiveScene.h"
#include "engine/core/Time.h"
#include "game/combat/BuffManager.h"
#include "game/combat/HeroAbillity.h"
#include "game/combat/HeroStateControl.h"
#include "game/skills/PassiveEffect.h"
#include "game/skills/PassiveEffectFullHeal.h"
#include "game/skills/PassiveEffectImmune.h"

namespace {

using Holder = scenario::PassiveCase::Holder;
using Trigger = scenario::PassiveCase::Trigger;
// The most calls one warm-up trigger may take (a handler that never acts stops there).
constexpr int kCallsPerTrigger = 2000;
// Acting triggers in a row without an allocation that end a warm-up.
constexpr int kQuietTriggers = 60;
// Seconds of play an event row's warm-up covers at least.
constexpr float kEventWarmSeconds = 120.0f;

// Summoning classes: measured by the squads they build.
bool Summons(const scenario::PassiveCase& c) { return std::string(c.className) == "PassiveEffectSummon"; }

// Re-arms of the once-a-battle hooks.
void ClearFullHeal(PassiveEffect& e) { static_cast<PassiveEffectFullHeal&>(e).isActived = false; }
// The immunity's own buff goes too, or the next blow would deal nothing and not drop the unit.
void ClearImmune(PassiveEffect& e) {
    static_cast<PassiveEffectImmune&>(e).isActived = false;
    HeroStateControl* state = e.srcUnit ? e.srcUnit->heroStateControl.get() : nullptr;
    if (BuffManager* buffs = state ? state->buffManager.get() : nullptr) buffs->RemoveBuff(e.cardData->cardname);
}

const scenario::PassiveCase kCases[] = {
    // One row per passive effect class, sorted by class name.
    {"PassiveEffectAllFire", "ItemInferno", Holder::Item, Trigger::Time},
    {"PassiveEffectAllFrozen", "ItemBlizzard", Holder::Item, Trigger::Rearm},
    {"PassiveEffectAllStun", "ItemQuake", Holder::Item, Trigger::Rearm},
    {"PassiveEffectBarriorStartAll", "ItemBulwark", Holder::Item, Trigger::Rearm},
    {"PassiveEffectBuffAll", "ItemBarrier", Holder::Item, Trigger::Time},
    {"PassiveEffectBuffAll2", "ItemMending", Holder::Item, Trigger::Time},
    {"PassiveEffectCritical", "ItemCritical", Holder::Item, Trigger::Time},
    {"PassiveEffectFireExp", "ItemFury", Holder::Item, Trigger::Time},
    {"PassiveEffectFrost", "ItemFrost", Holder::Item, Trigger::Time},
    {"PassiveEffectFullHeal", "ItemPhoenix", Holder::Item, Trigger::Under50, UNIYTYPE::ARCHER, nullptr, ClearFullHeal},
    {"PassiveEffectGetBlood", "ItemBloodlust", Holder::Item, Trigger::Time},
    {"PassiveEffectGetDamage", "ItemRampage", Holder::Item, Trigger::Kill},
    {"PassiveEffectGetGold", "ItemMidas", Holder::Item, Trigger::Kill},
    {"PassiveEffectHeal", "ItemMedic", Holder::Item, Trigger::Time},
    {"PassiveEffectHoly", "ItemHolyArrow", Holder::Item, Trigger::Shot},
    {"PassiveEffectImmune", "ItemAegis", Holder::Item, Trigger::Under50, UNIYTYPE::ARCHER, nullptr, ClearImmune},
    {"PassiveEffectImol", "ItemImmolation", Holder::Item, Trigger::Time},
    {"PassiveEffectLoseHp", "ItemSiphon", Holder::Item, Trigger::Time},
    {"PassiveEffectRandom", "ItemChaos", Holder::Item, Trigger::Time},
    {"PassiveEffectShockWave", "ItemShockWave", Holder::Item, Trigger::Time},
    {"PassiveEffectShockWave2", "ItemPlague", Holder::Item, Trigger::Time},
    {"PassiveEffectSummon", "ItemSkeleton", Holder::Item, Trigger::Rearm},
    {"PassiveEffectSummonFrozen", "ItemSpring", Holder::Item, Trigger::Rearm},
    {"PassiveEffectSummonSword", "ItemGuard", Holder::Item, Trigger::Time},
    {"PassiveEffectThreeAttack", "ItemTripleShot", Holder::Item, Trigger::Shot, UNIYTYPE::ARCHER, nullptr,
     scenario::WholeEnemies},
    {"PassiveEffectThreeAttack2", "ItemQuickShot", Holder::Item, Trigger::Shot},
    {"PassiveEffectThunder", "ItemThunder", Holder::Item, Trigger::Time},
    {"PassiveEffectTornaldo", "ItemWhirlwind", Holder::Item, Trigger::Time},
    {"PassiveEffectVoid", "ItemVoid", Holder::Item, Trigger::Time},
    {"PassiveOrcMage0", "PassiveOrcMage0", Holder::Card, Trigger::Hit, UNIYTYPE::MAGE},
    {"PassiveUndeadShield0", "PassiveUndeadShield0", Holder::Card, Trigger::Die, UNIYTYPE::SHIELD},
    {"PassvieOrcArcher0", "PassvieOrcArcher0", Holder::Card, Trigger::Hit, UNIYTYPE::ARCHER},
    {"PassvieOrcArcher1", "PassvieOrcArcher1", Holder::Card, Trigger::Hit, UNIYTYPE::ARCHER},
};

void Measure(benchmark::State& state, const scenario::PassiveCase& c) {
    scenario::PassiveScene scene(c);
    if (!scene.ok()) {
        state.SkipWithError("the passive was not placed and hooked");
        return;
    }
    if (Summons(c)) {
        bench::MeasureSummons(state, scene);
        return;
    }
    // The warm-up runs over triggers that acted, not over calls: an event row's handler may
    // let many calls pass before its chance lets it act, and what the actions leave in flight
    // (zones, their hit and critical visuals, floating texts) reaches its peak only over
    // triggers that acted. A trigger's blows share one record, so a critical one (one in ten)
    // lights every enemy it strikes at once; the quiet stretch is long enough to have met one.
    // That peak is bounded (what an action spawns times how long it stays) and a battle
    // reaches it once the carrier has fought a while.
    const bool eventRow = c.trigger != Trigger::Time && c.trigger != Trigger::Rearm;
    const int callsPerTrigger = eventRow ? kCallsPerTrigger : 1;
    auto acted = [&] {
        for (int call = 0; call < callsPerTrigger && scene.Trigger() == 0; ++call) {
        }
    };
    // An event trigger runs a frame or so: what its actions leave for seconds (a visual of
    // 5 s on every trigger) and the carrier's own shots meanwhile (their critical sparks and
    // texts) reach their peak over a stretch of play, which the event rows cover first.
    if (eventRow) {
        const float from = engine::Time::time;
        while (engine::Time::time - from < kEventWarmSeconds) acted();
    }
    scenario::WarmUp(acted, 600, kQuietTriggers);
    // Then the stores go to twice that peak, and the row plays on until quiet again.
    scenario::PrimePools();
    scenario::WarmUp(acted, 600, kQuietTriggers);
    std::uint64_t triggers = 0;
    const bench::AllocationMark from = bench::AllocationsSoFar();
    for (auto _ : state) triggers += static_cast<std::uint64_t>(scene.Trigger());
    const bench::AllocationMark used = bench::AllocationsBetween(from, bench::AllocationsSoFar());
    state.counters["triggers"] = static_cast<double>(triggers);
    state.counters["allocs_per_trigger"] =
        triggers > 0 ? static_cast<double>(used.calls) / static_cast<double>(triggers) : 0.0;
}

const bool kRegistered = [] {
    for (const scenario::PassiveCase& c : kCases) {
        benchmark::RegisterBenchmark((std::string("BM_PassiveEffect/") + c.className).c_str(),
                                     [&c](benchmark::State& state) { Measure(state, c); });
    }
    return true;
}();

}  // namespace
