/*
 * Measures random outcomes by repeating them under a fixed seed and comparing the share that
 * occurred with the expected rate, within a tolerance. SetUp first zeroes the victim's defences,
 * so that a plain hit of 10 costs exactly 10 HP and each test can bring back one influence at a
 * time. The last test needs no statistics: it follows a single victim's HP across the halfway
 * mark.
 */
#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "game/combat/AttackInfo.h"
#include "game/combat/EnemyType.h"
#include "tests/game/combat/LifeFixture.h"

// The chances of a hit: the victim's dodge and block, a boss shrugging off crowd control,
// and the below-half reaction.
namespace {

using engine::BigInteger;

class HitRolls : public LifeFixture {
protected:
    HeroStateControl* victim = nullptr;
    HeroStateControl* attacker = nullptr;

    void SetUp() override {
        LifeFixture::SetUp();
        victim = Body("Victim", true, 0.0f);
        attacker = Body("Attacker", false, 1.0f, 1.0f);
        for (HeroStateControl* unit : {victim, attacker}) {
            for (UnitStatsType s : {UnitStatsType::Armor, UnitStatsType::Regist, UnitStatsType::Dodge,
                                    UnitStatsType::Block, UnitStatsType::BlockPer}) {
                SetBase(unit->heroAbillity.get(), s, 0.0f);
            }
        }
        victim->heroAbillity->maxHP = 100000;
        victim->heroAbillity->curHP = 100000;
    }

    AttackInfoHandle Hit(int damage) {
        AttackInfoHandle hit = AttackInfo::Create(BigInteger(damage), BigInteger(0), 0, 0, 0, 0, "");
        hit->srcUnit = attacker;
        return hit;
    }

    // The share of n hits of 10 that took `loss` off the victim.
    float ShareLosing(int loss, int n) {
        int count = 0;
        for (int i = 0; i < n; ++i) {
            // Refilling before each hit lets the remaining HP show that hit alone. The match is
            // exact, so a loss of 0 counts dodges, 5 counts blocks and 10 counts hits that landed
            // whole.
            victim->heroAbillity->curHP = 100000;
            victim->GetDamage(Hit(10));
            if (victim->heroAbillity->curHP == BigInteger(100000 - loss)) ++count;
        }
        return static_cast<float>(count) / static_cast<float>(n);
    }
};

TEST_F(HitRolls, DodgeAndBlockRatesFollowTheirStat) {
    struct Case {
        UnitStatsType stat;
        float value;
        int loss;      // what a dodged (0) or blocked (5) hit of 10 takes
        float rate;    // 1 − 100 / (s + 100)
    };
    // Worked from the formula: a stat of 25 gives 1 − 100 / 125 = 0.2, and 300 gives 1 − 100 / 400
    // = 0.75.
    const Case cases[] = {
        {UnitStatsType::Dodge, 100.0f, 0, 0.5f},
        {UnitStatsType::Dodge, 25.0f, 0, 0.2f},
        {UnitStatsType::Block, 100.0f, 5, 0.5f},
        {UnitStatsType::Block, 300.0f, 5, 0.75f},
    };
    for (const Case& c : cases) {
        engine::Random::InitState(7);
        SetBase(victim->heroAbillity.get(), c.stat, c.value);
        EXPECT_NEAR(c.rate, ShareLosing(c.loss, 2000), 0.04f) << c.value;
        // Without this reset the Dodge of 25 would stay on during the Block rows, and about a
        // fifth of their hits would cost 0 instead of 5 or 10.
        SetBase(victim->heroAbillity.get(), c.stat, 0.0f);
    }
    // Without the stat nothing is dodged or blocked.
    EXPECT_EQ(1.0f, ShareLosing(10, 200));
}

TEST_F(HitRolls, ABossResistsMostStunsAndFreezesUnlessForced) {
    struct Case {
        EnemyType type;
        bool force;
        float stunRate, frozenRate;
    };
    const Case cases[] = {
        {EnemyType::NORMAL, false, 1.0f, 1.0f},
        {EnemyType::STAGEBOSS, false, 0.3f, 0.1f},
        {EnemyType::STAGEBOSS, true, 1.0f, 1.0f},
    };
    constexpr int kRolls = 1000;
    for (const Case& c : cases) {
        engine::Random::InitState(11);
        victim->enemyType = c.type;
        int stuns = 0;
        int freezes = 0;
        for (int i = 0; i < kRolls; ++i) {
            // No world step runs in this loop to end the effects, so a flag left set would count
            // as a success in every later roll.
            victim->isStun = false;
            victim->isFrozen = false;
            victim->Stun(1.0f, c.force);
            victim->Frozen(1.0f, c.force);
            stuns += victim->isStun ? 1 : 0;
            freezes += victim->isFrozen ? 1 : 0;
        }
        EXPECT_NEAR(c.stunRate, static_cast<float>(stuns) / kRolls, 0.04f) << static_cast<int>(c.type) << c.force;
        EXPECT_NEAR(c.frozenRate, static_cast<float>(freezes) / kRolls, 0.03f) << static_cast<int>(c.type) << c.force;
    }
    // A dying unit is never frozen, forced or not.
    victim->isFrozen = false;
    victim->isDying = true;
    // The victim is still the boss of the last row, whose forced freezes all took hold, so only
    // the dying state can explain a refusal here.
    victim->Frozen(1.0f, true);
    EXPECT_FALSE(victim->isFrozen);
    victim->isDying = false;
}

TEST_F(HitRolls, BelowHalfIsRaisedOnceAlsoAfterARevival) {
    // With a maximum of 100 the threshold is 50, so the hits below leave 60, 40 and 30 and only
    // the second one crosses it.
    victim->heroAbillity->maxHP = 100;
    victim->heroAbillity->curHP = 100;
    int raised = 0;
    victim->OnEventUnder50.Add([&](AttackInfo&) { ++raised; });
    victim->GetDamage(Hit(40));  // 60 left: not yet
    EXPECT_EQ(0, raised);
    victim->GetDamage(Hit(20));  // 40 left
    EXPECT_EQ(1, raised);
    victim->GetDamage(Hit(10));
    EXPECT_EQ(1, raised);
    // Down and revived with 30 %, then hit below half again: the reaction stays spent.
    victim->isDying = true;
    victim->Revive();
    world.RunFor(2.2f);
    // The revival has to be over before the last hit; otherwise an unchanged count could come from
    // the dying state rather than from the spent reaction.
    ASSERT_FALSE(victim->isDying);
    victim->heroAbillity->curHP = 100;
    victim->GetDamage(Hit(60));
    EXPECT_EQ(1, raised);
}

}  // namespace
