#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/ui/Sprite.h"
#include "game/skills/PassiveSteps.h"
#include "tests/game/skills/HeroPassiveFixture.h"

namespace {

class PassiveStepsTest : public HeroPassiveFixture {
protected:
    // A bare passive of `card` on the unit, read as the battle start reads it.
    PassiveEffect* On(HeroStateControl* unit, const std::string& card) {
        engine::GameObject* go = engine::GameObject::Create(card, &unit->transform());
        auto* effect = go->AddComponent<PassiveEffect>();
        effect->skillName = card;
        effect->srcUnit = unit->heroAbillity;
        effect->Init();
        return effect;
    }
};

}  // namespace

// A chance is a draw in [0, 100) below p: 0 (or less) never succeeds, 100 (or more) always;
// the unit-type draw reaches both ends of [0, 100].
TEST_F(PassiveStepsTest, ChanceIsADrawBelowThePercent) {
    struct Case {
        float p;
        int expected;  // successes out of 400; -1: some but not all
    };
    for (const Case& c : std::vector<Case>{{0, 0}, {-5, 0}, {100, 400}, {250, 400}, {50, -1}}) {
        engine::Random::InitState(7);
        int hits = 0;
        for (int i = 0; i < 400; ++i) hits += PassiveSteps::Chance(c.p) ? 1 : 0;
        if (c.expected >= 0) {
            EXPECT_EQ(hits, c.expected) << "p " << c.p;
        } else {
            EXPECT_GT(hits, 100) << "p " << c.p;
            EXPECT_LT(hits, 300) << "p " << c.p;
        }
    }
    for (int i = 0; i < 200; ++i) {
        const float r = PassiveSteps::InclusiveDraw();
        EXPECT_GE(r, 0.0f);
        EXPECT_LE(r, 100.0f);
    }
}

// Waits from the rows never drop below 0.1 s (a period of 0 would act every frame), and a
// card's short wait is told once, however often it comes.
TEST_F(PassiveStepsTest, WaitsAreFlooredAtATenthOfASecondAndToldOncePerCard) {
    ShippedRow("ItemCritical");
    ShippedRow("ItemBarrier");
    HeroStateControl* hero = Carrier("Hero", 0);
    PassiveEffect* critical = On(hero, "ItemCritical");
    PassiveEffect* barrier = On(hero, "ItemBarrier");
    world.log().Clear();
    struct Case {
        float in, out;
    };
    for (const Case& c : std::vector<Case>{{0, 0.1f}, {-3, 0.1f}, {0.05f, 0.1f}, {0.1f, 0.1f}, {12, 12}}) {
        EXPECT_FLOAT_EQ(PassiveSteps::Period(*critical, c.in), c.out) << c.in;
    }
    EXPECT_EQ(world.log().Count(engine::LogType::Warning), 1);
    PassiveSteps::Period(*barrier, 0);
    EXPECT_EQ(world.log().Count(engine::LogType::Warning), 2) << "another card is told too";

    for (int i = 0; i < 50; ++i) {
        const float first = PassiveSteps::RandomFirstWait(*critical, 10);
        EXPECT_GE(first, 6.0f);
        EXPECT_LE(first, 14.0f);
    }
    EXPECT_FLOAT_EQ(PassiveSteps::RandomFirstWait(*critical, 0), 0.1f);
}

// The gate is the held level; the guard wants the play state and a living source.
TEST_F(PassiveStepsTest, TheGateIsTheLevelAndTheGuardThePlayStateAndALivingSource) {
    ShippedRow("ItemCritical");
    HeroStateControl* hero = Carrier("Hero", 0);
    PassiveEffect* effect = On(hero, "ItemCritical");
    EXPECT_FALSE(PassiveSteps::Gate(*effect)) << "not held";
    effect->cardInfo.cardLv = 1;
    EXPECT_TRUE(PassiveSteps::Gate(*effect));

    EXPECT_TRUE(PassiveSteps::Guard(*effect));
    for (auto state : {ZrGameManager::GAME_STATE::GAME_STATE_MENU, ZrGameManager::GAME_STATE::GAME_STATE_PAUSE}) {
        game->gameState = state;
        EXPECT_FALSE(PassiveSteps::Guard(*effect)) << static_cast<int>(state);
    }
    game->gameState = ZrGameManager::GAME_STATE::GAME_STATE_PLAY;
    hero->isDying = true;
    EXPECT_FALSE(PassiveSteps::Guard(*effect)) << "dying";
    hero->isDying = false;
    effect->srcUnit = nullptr;
    EXPECT_FALSE(PassiveSteps::Guard(*effect)) << "no source";
}

// The area queries find the living units of a side within the radius (the source among its
// allies), never the dying, and refill their buffer.
TEST_F(PassiveStepsTest, QueriesFindTheLivingOfASideWithinTheRadius) {
    ShippedRow("ItemCritical");
    HeroStateControl* hero = Carrier("Hero", 0);
    HeroStateControl* near = Ally("Near", 3);
    Ally("Far", 12);
    HeroStateControl* down = Ally("Down", 2);
    down->isDying = true;
    HeroStateControl* foe = Enemy("Foe", 4);
    Enemy("FarFoe", 11);
    PassiveEffect* effect = On(hero, "ItemCritical");

    std::vector<HeroAbillity*> found{nullptr};
    ASSERT_EQ(PassiveSteps::Allies(*effect, 10, found), 2);
    EXPECT_NE(std::find(found.begin(), found.end(), hero->heroAbillity.get()), found.end()) << "the source itself";
    EXPECT_NE(std::find(found.begin(), found.end(), near->heroAbillity.get()), found.end());
    ASSERT_EQ(PassiveSteps::Enemies(*effect, 10, found), 1);
    EXPECT_EQ(found.front(), foe->heroAbillity.get());
    EXPECT_EQ(PassiveSteps::Enemies(*effect, -4, found), 0) << "a negative radius is 0";
    effect->srcUnit = nullptr;
    EXPECT_EQ(PassiveSteps::Allies(*effect, 10, found), 0);
    EXPECT_TRUE(found.empty());
}

// A stat buff goes by the row's card name with the item card's icon; a stated magic damage
// replaces the hit's and loses its fraction; shields and heals drop the fraction too.
TEST_F(PassiveStepsTest, BuffsHitsShieldsAndHealsTakeTheRowsNamesAndWholeAmounts) {
    ShippedRow("ItemCritical");
    HeroStateControl* hero = Carrier("Hero", 0);
    PassiveEffect* effect = On(hero, "ItemCritical");
    effect->itemSprite = engine::Sprite::Get("ItemIcon");

    PassiveSteps::Buff(*effect, hero->heroAbillity.get(), 4, UnitStatsType::CriticalPer, 15);
    const Buff* buff = BuffOn(hero, "ItemCritical");
    ASSERT_NE(buff, nullptr);
    EXPECT_EQ(buff->statsType, UnitStatsType::CriticalPer);
    EXPECT_FLOAT_EQ(buff->value2, 15);
    EXPECT_FLOAT_EQ(buff->Duration, 4);

    AttackInfoHandle hit = PassiveSteps::Hit(*effect, 0.5f, 20.9f);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->magicDamage, engine::BigInteger(20));
    EXPECT_EQ(hit->skillName, "ItemCritical");
    EXPECT_TRUE(hit->isSkill);
    EXPECT_FALSE(hit->isOnHit);

    HeroAbillity* unit = hero->heroAbillity.get();
    unit->curHP = engine::BigInteger(100);
    PassiveSteps::Heal(unit, 60.7f);
    EXPECT_EQ(unit->curHP, engine::BigInteger(160));
    PassiveSteps::Shield(unit, 30.9f);
    EXPECT_EQ(unit->curSH, engine::BigInteger(30));
}

// Attached visuals sit under the unit where it stands, free ones at the root (with the
// offset); both go after their time; a missing template makes nothing.
TEST_F(PassiveStepsTest, VisualsAttachedOrFreeGoAfterTheirTime) {
    HeroStateControl* hero = Carrier("Hero", 5);
    const engine::Template* tpl = engine::Resources::Load("Effect/BuffNormal");
    ASSERT_NE(tpl, nullptr) << "a shipped visual";
    engine::Ref<engine::GameObject> attached =
        PassiveSteps::Visual(tpl, hero->heroAbillity.get(), 1.0f, PassiveSteps::Attach::Attached);
    engine::Ref<engine::GameObject> free = PassiveSteps::Visual(tpl, hero->heroAbillity.get(), 3.0f,
                                                                PassiveSteps::Attach::Free, engine::Vector3(0, 2, 0));
    ASSERT_TRUE(attached && free);
    EXPECT_EQ(attached->transform().parent(), &hero->transform());
    EXPECT_FLOAT_EQ(attached->transform().position().x, 5);
    EXPECT_EQ(free->transform().parent(), nullptr);
    EXPECT_FLOAT_EQ(free->transform().position().y, 2);
    EXPECT_EQ(PassiveSteps::Visual(nullptr, hero->heroAbillity.get(), 1, PassiveSteps::Attach::Free), nullptr);

    world.RunFor(1.5f);
    EXPECT_FALSE(attached && attached->activeInHierarchy()) << "gone after 1 s";
    EXPECT_TRUE(free && free->activeInHierarchy());
    world.RunFor(2.0f);
    EXPECT_FALSE(free && free->activeInHierarchy());
}
