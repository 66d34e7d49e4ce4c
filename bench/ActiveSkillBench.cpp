// The skill buttons' refresh on the hit benchmarks' small battle: three buttons bound to
// the sword and bow units with shipped skill rows (one ready, one cooling down, one never
// used), refreshed as each physics step of a battle does. After a
// warm-up it counts the heap allocations per refresh ("allocs_per_step"; target 0).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "bench/CountingAllocator.h"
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
