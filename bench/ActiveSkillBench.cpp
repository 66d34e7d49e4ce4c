// The active skills. BM_ActiveEffect/<Class>: each effect class's skill on a battle of the
// lobby with every skill's hero on the board, fired through its real trigger (the hero's
// skill trigger as a tapped button fires it, or the in-run pick for the two heals) and run
// until what it started is over. After a warm-up each row counts how often the class acted
// ("triggers") and the heap allocations per act ("allocs_per_trigger"; target 0); the
// warlock's new squads are counted apart ("summons" raised, "allocs_per_summon" each,
// reported, no target).
// BM_ActiveButtons: the skill buttons' refresh on the hit benchmarks' small battle: three
// buttons bound to the sword and bow units with shipped skill rows (one ready, one cooling
// down, one never used), refreshed as each physics step of a battle does. After a warm-up it
// counts the heap allocations per refresh ("allocs_per_step"; target 0).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "bench/CountingAllocator.h"
#include "bench/scenario/ActiveSkillScene.h"
#include "bench/scenario/HitScene.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "game/combat/HeroStateControl.h"
#include "game/foundation/data/GameData.h"
#include "game/skills/ActiveManager.h"

namespace {

using Class = ActiveActs::Class;

// The measured window: casts per row after the warm-up (each runs its skill to the end,
// seconds of battle), enough that a store reaching a new peak now and then shows.
constexpr int kCasts = 24;

scenario::ActiveSkillScene& Battle() {
    static scenario::ActiveSkillScene scene;
    return scene;
}

// Allocations of one cast (from the trigger to the end of what it started), and the acts.
struct Cast {
    std::uint64_t allocs = 0;
    int acts = 0;
};
Cast FireOnce(scenario::ActiveSkillScene& scene, Class c) {
    const int before = ActiveActs::Acts(c);
    const bench::AllocationMark from = bench::AllocationsSoFar();
    scene.Fire(c);
    const bench::AllocationMark used = bench::AllocationsBetween(from, bench::AllocationsSoFar());
    return {used.calls, ActiveActs::Acts(c) - before};
}

void BM_ActiveEffect(benchmark::State& state, Class c) {
    scenario::ActiveSkillScene& scene = Battle();
    if (!scene.ok() || !scene.Has(c)) {
        state.SkipWithError("the battle or the skill's hero could not be set up");
        return;
    }
    const bool summons = c == Class::ActiveOrcWarlock;
    // The warlock's pact first without its golem: the trigger's own path, sacrifice included.
    if (summons) scene.GolemTemplate(false);
    // The pools of effect copies, floating texts and tweens grow to the most a cast has in
    // flight at once, a peak that the battle's own random draws (critical hits, hits that
    // miss) reach only now and then: a long warm-up until a run of casts allocates nothing.
    // The peak is bounded (the board and each effect's life time are), and play reaches it.
    scenario::WarmUp([&] { FireOnce(scene, c); scene.Tidy(c); }, 120, 12);
    // Then the stores go to twice that peak, and the casts go on until a run is quiet again.
    scenario::PrimePools();
    scenario::WarmUp([&] { FireOnce(scene, c); scene.Tidy(c); }, 120, 12);
    std::uint64_t allocs = 0;
    int triggers = 0;
    for (auto _ : state) {
        const Cast cast = FireOnce(scene, c);
        allocs += cast.allocs;
        triggers += cast.acts;
        state.PauseTiming();
        scene.Tidy(c);
        state.ResumeTiming();
    }
    const double perTrigger = triggers > 0 ? static_cast<double>(allocs) / triggers : 0.0;
    state.counters["triggers"] = triggers;
    state.counters["allocs_per_trigger"] = perTrigger;
    if (!summons) return;
    // Then with it: what a raised golem costs beyond the trigger.
    scene.GolemTemplate(true);
    scenario::WarmUp([&] { FireOnce(scene, c); scene.Tidy(c); }, 10, 2);
    std::uint64_t full = 0;
    int raised = 0;
    for (int i = 0; i < 5; ++i) {
        const int before = scene.golems();
        full += FireOnce(scene, c).allocs;
        raised += scene.golems() - before;
        scene.Tidy(c);
    }
    state.counters["summons"] = raised;
    state.counters["allocs_per_summon"] =
        raised > 0 ? (static_cast<double>(full) - perTrigger * 5.0) / raised : 0.0;
}

// One row per class, from the class table.
[[maybe_unused]] const bool kRegistered = [] {
    for (std::size_t i = 0; i < ActiveActs::kCount; ++i) {
        const Class c = static_cast<Class>(i);
        const std::string name = std::string("BM_ActiveEffect/").append(ActiveActs::Name(c));
        benchmark::RegisterBenchmark(name.c_str(),
                                     [c](benchmark::State& state) { BM_ActiveEffect(state, c); })
            ->Iterations(kCasts)
            ->Unit(benchmark::kMillisecond);
    }
    return true;
}();

struct ButtonScene {
    scenario::HitScene scene;
    ActiveManager* manager = nullptr;

    ButtonScene() {
        manager = engine::GameObject::Create("ActiveManager")->AddComponent<ActiveManager>();
        const Card& cards = GameData::Get().card;
        const char* skills[] = {"Active_Paladin", "Active_Priest", "Active_Hunter"};
        HeroStateControl* heroes[] = {scene.melee, scene.archer, scene.archer};
        for (int i = 0; i < 3; ++i) {
            engine::GameObject* go = engine::GameObject::Create("BtnSkill" + std::to_string(i));
            ActiveManager::ActiveSkillInfo info;
            info.activeBtn = go->AddComponent<engine::Button>();
            engine::GameObject* icons = engine::GameObject::Create("Icons", &go->transform());
            for (int k = 0; k < 3; ++k) engine::GameObject::Create("Image", &icons->transform())->AddComponent<engine::Image>();
            info.activeSlider = engine::GameObject::Create("CoolDown", &go->transform())->AddComponent<engine::Slider>();
            info.heroAbillity = heroes[i]->heroAbillity;
            info.cardData = cards.Find(skills[i]);
            if (!info.cardData) info.cardData = &cards.dataArray.front();
            info.cardInfo.cardName = info.cardData->cardname;
            manager->activeBtnList.push_back(std::move(info));
        }
        // Ready, cooling down, and never used (counted from now).
        manager->skillUseTimeDic[manager->activeBtnList[0].cardData->cardname] = engine::Time::time - 1000.0f;
        manager->skillUseTimeDic[manager->activeBtnList[1].cardData->cardname] = engine::Time::time;
    }
};

ButtonScene& Scene() {
    static ButtonScene scene;
    return scene;
}

// UpdateBtn with three bound buttons, as each physics step of a battle runs it.
void BM_ActiveButtons(benchmark::State& state) {
    ButtonScene& s = Scene();
    scenario::WarmUp([&] { s.manager->UpdateBtn(); }, 2000, 50);
    std::uint64_t steps = 0;
    const bench::AllocationMark from = bench::AllocationsSoFar();
    for (auto _ : state) {
        s.manager->UpdateBtn();
        ++steps;
    }
    const bench::AllocationMark used = bench::AllocationsBetween(from, bench::AllocationsSoFar());
    state.counters["steps"] = static_cast<double>(steps);
    state.counters["allocs_per_step"] = steps > 0 ? static_cast<double>(used.calls) / static_cast<double>(steps) : 0.0;
}
BENCHMARK(BM_ActiveButtons);

}  // namespace
