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
#include "bench/scenario/PassiveScene.h"
#include "game/combat/BuffManager.h"
#include "game/combat/HeroAbillity.h"
#include "game/combat/HeroStateControl.h"
#include "game/skills/PassiveEffect.h"
#include "game/skills/PassiveEffectFullHeal.h"
#include "game/skills/PassiveEffectImmune.h"

namespace {

using Holder = scenario::PassiveCase::Holder;
using Trigger = scenario::PassiveCase::Trigger;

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
    {"PassiveEffectRandom", "ItemChaos", Holder::Item, Trigger::Time},
    {"PassiveEffectSummonSword", "ItemGuard", Holder::Item, Trigger::Time},
    {"PassiveEffectThreeAttack", "ItemTripleShot", Holder::Item, Trigger::Shot},
    {"PassiveEffectThreeAttack2", "ItemQuickShot", Holder::Item, Trigger::Shot},
    {"PassiveEffectTornaldo", "ItemWhirlwind", Holder::Item, Trigger::Time},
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
        scenario::WarmUp([&] { scene.SummonOnce(); }, 200, 20);
        std::uint64_t summons = 0;
        const bench::AllocationMark from = bench::AllocationsSoFar();
        for (auto _ : state) summons += scene.SummonOnce() ? 1 : 0;
        const bench::AllocationMark used = bench::AllocationsBetween(from, bench::AllocationsSoFar());
        state.counters["allocs_per_summon"] =
            summons > 0 ? static_cast<double>(used.calls) / static_cast<double>(summons) : 0.0;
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
}

const bool kRegistered = [] {
    for (const scenario::PassiveCase& c : kCases) {
        benchmark::RegisterBenchmark((std::string("BM_PassiveEffect/") + c.className).c_str(),
                                     [&c](benchmark::State& state) { Measure(state, c); });
    }
    return true;
}();

}  // namespace
