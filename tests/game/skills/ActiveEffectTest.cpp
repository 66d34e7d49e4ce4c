#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "game/cards/CardManager.h"
#include "game/combat/EffectPool.h"
#include "game/skills/ActiveEffect.h"
#include "tests/game/combat/LifeFixture.h"

using engine::GameObject;

namespace {

// A concrete effect that only counts its starts.
class CountingEffect : public ActiveEffect {
public:
    int starts = 0;
    void ActiveEffectAtStart() override { ++starts; }
};

class ActiveEffectTest : public LifeFixture {
protected:
    HeroStateControl* hero = nullptr;

    void SetUp() override {
        LifeFixture::SetUp();
        hero = Body("Hero", true, 0.0f);
        CardData skill;
        skill.key = "Card9000";
        skill.cardname = "Active_Test";
        cards.dataArray.push_back(skill);
        CardData row;
        row.key = "Card9001";
        row.cardname = "Active_Test_1";
        row.value1 = 20.0f;
        row.perlevel1 = 5.0f;
        cards.dataArray.push_back(row);
        engine::Resources::Register("Test/Skill", [](engine::Transform* parent) {
            GameObject* go = GameObject::Create("Skill", parent);
            go->AddComponent<CountingEffect>();
            return go;
        });
    }

    CountingEffect* Spawn(HeroAbillity* src, const std::string& skill = "Active_Test") {
        EffectPool::Handle h = EffectPool::Get()->Spawn(engine::Resources::Load("Test/Skill"), {});
        auto* effect = h.get()->GetComponent<CountingEffect>();
        effect->skillName = skill;
        effect->srcUnit = src;
        effect->cardData = CardManager::instance->GetCardData(skill);
        return effect;
    }
};

}  // namespace

// Without a source, or with a dying one, the effect removes itself and reads nothing; outside
// play or without a skill name it stays idle; otherwise it reads its upgrade cards (an unheld
// card yields its row's value1, a missing row -1) and starts once. A pooled copy starts again
// on its next use, with nothing of the last one.
TEST_F(ActiveEffectTest, StartsOnceWithItsUpgradeCardsOrRemovesItself) {
    CountingEffect* orphan = Spawn(nullptr);
    world.Step();
    EXPECT_FALSE(orphan->gameObject()->activeSelf());
    EXPECT_EQ(orphan->starts, 0);

    hero->isDying = true;
    CountingEffect* late = Spawn(hero->heroAbillity.get());
    world.Step();
    EXPECT_FALSE(late->gameObject()->activeSelf());
    hero->isDying = false;

    game->gameState = ZrGameManager::GAME_STATE::GAME_STATE_MENU;
    CountingEffect* idle = Spawn(hero->heroAbillity.get());
    world.Step();
    EXPECT_TRUE(idle->gameObject()->activeSelf());
    EXPECT_EQ(idle->starts, 0);
    EXPECT_FLOAT_EQ(idle->cardValue1, 0.0f);
    game->gameState = ZrGameManager::GAME_STATE::GAME_STATE_PLAY;

    CountingEffect* unnamed = Spawn(hero->heroAbillity.get(), "null");
    world.Step();
    EXPECT_EQ(unnamed->starts, 0);

    CountingEffect* effect = Spawn(hero->heroAbillity.get());
    world.RunFrames(3);
    EXPECT_EQ(effect->starts, 1);
    EXPECT_FLOAT_EQ(effect->cardValue1, 20.0f);
    EXPECT_FLOAT_EQ(effect->cardPerValue1, 1.2f);
    EXPECT_FLOAT_EQ(effect->cardValue2, -1.0f);
    EXPECT_FLOAT_EQ(effect->cardPerValue3, -1.0f);

    EffectPool::Get()->Return(EffectPool::HandleOf(effect->gameObject()));
    CountingEffect* reused = Spawn(nullptr);
    ASSERT_EQ(reused, effect);
    world.Step();
    EXPECT_FALSE(reused->gameObject()->activeSelf());  // no source this time
    EXPECT_EQ(reused->starts, 1);
}
