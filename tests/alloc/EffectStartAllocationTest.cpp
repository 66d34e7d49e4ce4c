// A skill's effect copy from the pool, once warm, goes through a whole use without touching the
// heap: the spawn with its fields, the return to its template's values, the start at the loop's
// start point with the three upgrade cards read at their held levels, and the return.
#include <gtest/gtest.h>

#include "bench/CountingAllocator.h"
#include "bench/scenario/HitScene.h"
#include "bench/scenario/Scenarios.h"
#include "engine/core/Loop.h"
#include "engine/core/Resources.h"
#include "game/cards/CardManager.h"
#include "game/combat/EffectPool.h"
#include "game/combat/HeroStateControl.h"
#include "game/skills/EffectClassRegistry.h"

namespace {

class StartCounter : public ActiveEffect {
public:
    static inline int starts = 0;
    void ActiveEffectAtStart() override { ++starts; }
};

}  // namespace

TEST(EffectStartAllocations, AWarmPooledEffectsUseAllocatesNothing) {
    const SquadBuilder::Table squads = scenario::BattleManagers();
    HeroStateControl* unit =
        scenario::SturdyBody("UnitSword0", squads.defaults, true, engine::Vector3(0, 0, 0), 1.5f, false);
    EffectClassRegistry::Register<StartCounter>("TestStartCounter");
    engine::Resources::Register("Test/EffectStart", [](engine::Transform* parent) {
        engine::GameObject* go = engine::GameObject::Create("EffectStart", parent);
        EffectClassRegistry::AddTo(*go, "TestStartCounter", nlohmann::ordered_json::object(), "Test/EffectStart");
        return go;
    });
    CardManager* cards = CardManager::instance.get();
    ASSERT_NE(nullptr, cards);
    CardManager::CardList held = {CardInfo{"Active_ElfArcherHero_1", "PlayerCard", 2, 0, 1}};
    cards->SetCurCardDataItem(held);
    const std::string skill = "Active_ElfArcherHero";
    const engine::Template* tpl = engine::Resources::Load("Test/EffectStart");

    auto use = [&] {
        EffectPool::Handle h = EffectPool::Get()->Spawn(tpl, engine::Vector3::zero());
        auto* effect = h.get()->GetComponent<StartCounter>();
        effect->skillName = skill;
        effect->srcUnit = unit->heroAbillity;
        effect->cardData = cards->GetCardData(skill);
        engine::Loop::Step(scenario::kFrameTime);
        effect->DestroySelf();
    };
    scenario::WarmUp(use, 2000, 50);
    const int startsBefore = StartCounter::starts;
    const bench::AllocationMark from = bench::AllocationsSoFar();
    for (int i = 0; i < 100; ++i) use();
    const bench::AllocationMark used = bench::AllocationsBetween(from, bench::AllocationsSoFar());
    EXPECT_EQ(100, StartCounter::starts - startsBefore) << "every use starts once";
    EXPECT_EQ(used.calls, 0u) << used.bytes << " bytes over 100 uses";
    engine::Loop::Reset();
}
