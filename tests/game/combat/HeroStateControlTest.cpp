/*
 * Tests a unit's state component at three points of its life: the wiring to its sibling
 * components, the start of a battle, and the jump in from an old position. Body hands back a unit
 * that is built but not yet wired, so a test can still change scale, position or flags before
 * StartInit runs. Where a battle start is tested, StartInit comes first and GameStart second.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/core/Instantiate.h"
#include "engine/core/Time.h"
#include "game/combat/BuffManager.h"
#include "game/combat/HeroBuffAbillity.h"
#include "game/combat/HeroMoveControl.h"
#include "tests/game/combat/StatFixture.h"

using engine::Vector3;

namespace {

class HeroStateControlTest : public StatFixture {
protected:
    // A unit with a move control, CON for its HP, an attack range of 4 and a detect range of 6.
    HeroStateControl* Body(const std::string& key, bool isPlayer, const std::string& slotType = "HERO") {
        HeroAbillity* unit = Unit(key, isPlayer, slotType);
        unit->gameObject()->AddComponent<HeroMoveControl>();
        // The base values have to be in place before StartInit, which computes the unit's stats
        // from them.
        unit->stateBaseCharactor.CON = 10;
        unit->stateBaseCharactor.attackRange = 4;
        unit->stateBaseCharactor.detectRange = 6;
        return unit->GetComponent<HeroStateControl>();
    }
};

}  // namespace

TEST_F(HeroStateControlTest, WiringTakesTheSiblingsOnceAndSkipsStatsForAPreview) {
    HeroStateControl* state = Body("NormalHuman1", true);
    state->transform().SetLocalScale(Vector3(2, 2, 2));
    state->StartInit();
    EXPECT_TRUE(state->isInit);
    EXPECT_EQ(&state->transform(), state->trans.get());
    EXPECT_EQ(Vector3(2, 2, 2), state->oriScale);
    EXPECT_EQ(state->GetComponent<HeroAbillity>(), state->heroAbillity.get());
    EXPECT_EQ(state->GetComponent<HeroItem>(), state->heroItem.get());
    EXPECT_EQ(state->GetComponent<HeroMoveControl>(), state->heroMoveControl.get());
    EXPECT_EQ(state->GetComponent<HeroBuffAbillity>(), state->heroBuffAbillity.get());
    EXPECT_GT(state->heroAbillity->maxHP, engine::BigInteger(1));  // stats computed

    // A new scale makes a second wiring visible: if isInit did not stop the repeat, oriScale would
    // become (3, 3, 3).
    state->transform().SetLocalScale(Vector3(3, 3, 3));
    state->StartInit();
    EXPECT_EQ(Vector3(2, 2, 2), state->oriScale);  // once only

    HeroStateControl* preview = Body("NormalHuman1", true);
    preview->isPrev = true;
    preview->StartInit();
    EXPECT_TRUE(preview->isInit);
    // 1 is what maxHP holds until stats are computed, which is why the wired unit above is checked
    // for more than 1.
    EXPECT_EQ(engine::BigInteger(1), preview->heroAbillity->maxHP);  // no stats for a preview

    // Without an ability component the wiring still adds the buff component.
    auto* bare = engine::GameObject::Create("bare")->AddComponent<HeroStateControl>();
    bare->StartInit();
    EXPECT_NE(nullptr, bare->GetComponent<HeroBuffAbillity>());
    EXPECT_EQ(nullptr, bare->heroAbillity.get());
}

// A body copied from a unit that was already wired takes its own siblings, not the original's.
TEST_F(HeroStateControlTest, ACopyWiresItself) {
    HeroStateControl* original = Body("NormalHuman1", true);
    original->StartInit();
    engine::GameObject* copy = engine::Instantiate(original->gameObject());
    auto* state = copy->GetComponent<HeroStateControl>();
    // A copied isInit of true would make StartInit return early and leave the sibling pointers
    // null. The side, isPlayer, does carry over.
    EXPECT_FALSE(state->isInit);
    EXPECT_EQ(nullptr, state->heroAbillity.get());
    state->StartInit();
    EXPECT_EQ(copy->GetComponent<HeroAbillity>(), state->heroAbillity.get());
    EXPECT_EQ(copy->GetComponent<HeroMoveControl>(), state->heroMoveControl.get());
    EXPECT_EQ(&copy->transform(), state->trans.get());
    EXPECT_TRUE(state->isPlayer);
}

// The component's start runs the wiring when nobody called it before.
TEST_F(HeroStateControlTest, StartingWiresTheUnit) {
    HeroStateControl* state = Body("NormalHuman1", true);
    EXPECT_FALSE(state->isInit);
    world.Step();
    EXPECT_TRUE(state->isInit);
}

TEST_F(HeroStateControlTest, BattleStartKeepsHomeRevivesAndSpreadsOrdinaryEnemyRanges) {
    struct Case {
        std::string what;
        bool isPlayer;
        bool isBig;
        bool isBigBoss;
        bool spreads;
    };
    const Case cases[] = {
        {"ordinary enemy", false, false, false, true},
        {"big enemy", false, true, false, false},
        {"big boss", false, false, true, false},
        {"player unit", true, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HeroStateControl* state = Body("U", c.isPlayer, c.isPlayer ? "UNIT" : "Enemy");
        state->isBig = c.isBig;
        state->isBigBoss = c.isBigBoss;
        // Starts as true so that the battle start has something to clear. The position is set
        // beforehand too, because it becomes oriPos.
        state->isDying = true;
        state->transform().SetPosition(Vector3(3, 0, 7));
        state->StartInit();
        state->GameStart();
        EXPECT_EQ(Vector3(3, 0, 7), state->oriPos);
        EXPECT_FALSE(state->isDying);
        EXPECT_NE(nullptr, state->buffManager.get());
        EXPECT_EQ(state->GetComponent<BuffManager>(), state->buffManager.get());
        EXPECT_EQ(state->heroAbillity->maxHP, state->heroAbillity->curHP);
        const UnitStatsCalulated& s = state->heroAbillity->stateCalulated;
        if (c.spreads) {
            // With a base of 4 the spread runs from 2.8 to 5.2. The detect range drops its own
            // base of 6 and takes the drawn value, so an attack range of 3.5 means a detect range
            // of 3.5.
            EXPECT_GE(s.attackRange, 4 * 0.7f);
            EXPECT_LE(s.attackRange, 4 * 1.3f);
            EXPECT_FLOAT_EQ(s.attackRange, s.detectRange);
        } else if (!c.isPlayer) {
            EXPECT_FLOAT_EQ(4.0f, s.attackRange);
            EXPECT_FLOAT_EQ(6.0f, s.detectRange);
        }
    }
}

// The jump back from the squad's old place runs on real time, also while the game is paused.
TEST_F(HeroStateControlTest, JumpFromAnOldPositionLandsWhereTheBodyStood) {
    HeroStateControl* state = Body("U", true);
    state->transform().SetPosition(Vector3(10, 0, 5));
    engine::Time::timeScale = 0.0f;
    // The landing point is the position held at the moment of this call, so SetPosition has to
    // come first. The body moves to the old place at once, before any step.
    state->GenerateAnimationFromPos(Vector3(4, 0, 2));
    EXPECT_EQ(Vector3(4, 0, 2), state->transform().position());
    float highest = 0.0f;
    for (int frame = 0; frame < 30; ++frame) {
        world.Step();
        // Both ends lie at y 0, so any height comes from the jump. One sample per step can miss
        // the peak, hence a lower bound below the smallest power.
        highest = std::max(highest, state->transform().position().y);
    }
    EXPECT_EQ(Vector3(10, 0, 5), state->transform().position());
    EXPECT_GT(highest, 0.5f);   // a jump of power 1 to 4
    EXPECT_LE(highest, 4.01f);
}
