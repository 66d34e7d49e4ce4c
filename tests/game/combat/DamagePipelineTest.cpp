/*
 * Sends hits through HeroStateControl and checks what reaches health, shield, events and the
 * damage meter. A test builds a pooled AttackInfo, names its source unit and passes it to
 * GetDamage, then reads the victim's HP or counts event calls. Range, dodge, block, armour and
 * resistance can each change or drop a hit, so the fixture sets or zeroes these stats to leave one
 * effect at work. Debuffs, stuns and freezes are applied directly, without a hit, and the pool's
 * own counting is tested without a fixture.
 */
#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "game/combat/AttackInfo.h"
#include "game/combat/EnemyType.h"
#include "game/run/MeterManager.h"
#include "tests/game/combat/LifeFixture.h"

namespace {

using engine::BigInteger;

// The victim is a player unit at x = 0 and the attacker an enemy at x = 1 with range 1. That puts
// the attacker inside its reach of 1.5, so a plain melee hit lands unless a test moves it.
class DamagePipeline : public LifeFixture {
protected:
    HeroStateControl* victim = nullptr;
    HeroStateControl* attacker = nullptr;

    void SetUp() override {
        LifeFixture::SetUp();
        victim = Body("Victim", true, 0.0f);
        attacker = Body("Attacker", false, 1.0f, 1.0f);
        // With armour and resistance at 0 the reduction factor is 100 / 100, so a hit of 10 takes
        // exactly 10 and the tests can compare whole numbers.
        for (HeroStateControl* unit : {victim, attacker}) {
            SetBase(unit->heroAbillity.get(), UnitStatsType::Armor, 0.0f);
            SetBase(unit->heroAbillity.get(), UnitStatsType::Regist, 0.0f);
        }
        victim->heroAbillity->maxHP = 100;
        victim->heroAbillity->curHP = 100;
    }

    AttackInfoHandle Hit(int damage, int magic = 0) {
        AttackInfoHandle hit = AttackInfo::Create(BigInteger(damage), BigInteger(magic), 0, 0, 0, 0, "");
        hit->srcUnit = attacker;
        return hit;
    }

    // The share of n hits of 10 that took `loss` off the victim.
    float ShareLosing(int loss, int n) {
        int count = 0;
        for (int i = 0; i < n; ++i) {
            // Health is refilled before each hit so that losses do not add up and each hit is
            // judged alone by its exact loss.
            victim->heroAbillity->curHP = 100000;
            victim->GetDamage(Hit(10));
            if (victim->heroAbillity->curHP == BigInteger(100000 - loss)) ++count;
        }
        return static_cast<float>(count) / static_cast<float>(n);
    }
};

TEST(AttackInfoPool, TheLastHolderGivesTheRecordBack) {
    // The pool is shared by the whole test program, so the counts are compared with the value at
    // the start and not with 0.
    const int before = AttackInfo::InUseCount();
    {
        AttackInfoHandle first = AttackInfo::Create(BigInteger(5), 0, 0, 2.0f);
        EXPECT_EQ(before + 1, AttackInfo::InUseCount());
        EXPECT_TRUE(first->isOnHit);
        EXPECT_TRUE(first->damageType.empty());
        EXPECT_EQ(2.0f, first->critical);
        AttackInfoHandle second = first;
        // A handle made from the bare pointer joins the same count. That makes three holders;
        // resetting first leaves two, resetting second leaves pinned alone, and the record goes
        // back when pinned leaves the scope.
        AttackInfoHandle pinned(first.get());  // from a bare reference, as a handler would
        first.Reset();
        EXPECT_EQ(before + 1, AttackInfo::InUseCount());
        EXPECT_EQ(2, second->holders());
        second.Reset();
        EXPECT_EQ(before + 1, AttackInfo::InUseCount());
    }
    EXPECT_EQ(before, AttackInfo::InUseCount());
    // A reused record starts from the constructors' values.
    AttackInfoHandle again = AttackInfo::Create(BigInteger(1), 0, 0, 0);
    EXPECT_EQ(0.0f, again->critical);
    EXPECT_TRUE(again->isOnHit);
}

TEST_F(DamagePipeline, ShieldTakesTheHitFirstAndTheKillTestCountsIt) {
    victim->heroAbillity->curHP = 10;
    victim->heroAbillity->curSH = 5;
    // The shield takes 5 of the 12 and the remaining 7 come off the health, 10 − 7 = 3.
    victim->GetDamage(Hit(12));
    EXPECT_EQ(BigInteger(0), victim->heroAbillity->curSH);
    EXPECT_EQ(BigInteger(3), victim->heroAbillity->curHP);
    EXPECT_FALSE(victim->isDying);

    victim->heroAbillity->curHP = 10;
    victim->heroAbillity->curSH = 5;
    int deaths = 0;
    victim->OnEventDie.Add([&](AttackInfo&) { ++deaths; });
    // 15 equals shield plus health, 5 + 10, so the hit kills: using up the sum exactly is enough,
    // and the damage need not exceed it.
    victim->GetDamage(Hit(15));
    EXPECT_TRUE(victim->isDying);
    EXPECT_EQ(1, deaths);
}

TEST_F(DamagePipeline, MeleeReachIsRangePlusHalf) {
    struct Case {
        float distance;
        bool lands;
    };
    // The comparison is strict. With range 1 the reach is 1 + 0.5 = 1.5, so a hit from exactly 1.5
    // is dropped and one from 1.49 lands.
    for (const Case c : {Case{1.5f, false}, Case{1.49f, true}}) {
        attacker->transform().SetPosition(engine::Vector3(c.distance, 0, 0));
        victim->heroAbillity->curHP = 100;
        victim->GetDamage(Hit(10));
        EXPECT_EQ(c.lands ? BigInteger(90) : BigInteger(100), victim->heroAbillity->curHP) << c.distance;
    }
    // A ranged hit is never dropped for distance.
    attacker->transform().SetPosition(engine::Vector3(30, 0, 0));
    AttackInfoHandle shot = Hit(10);
    shot->isRange = true;
    victim->heroAbillity->curHP = 100;
    victim->GetDamage(shot);
    EXPECT_EQ(BigInteger(90), victim->heroAbillity->curHP);
}

// The factor is 100 / (100 + stat × (1 − penetration / 100)) with the denominator held at 1 or
// more, so damage grows at most a hundredfold. Penetration is not capped at 100: armour 100 with
// 300 gives 100 − 200 = −100, which is raised to 1 and turns 10 into 1000.
TEST_F(DamagePipeline, ArmourAndResistanceFactorsStayFinite) {
    struct Case {
        float armor, penet, regist, magicPenet;
        int damage, magic;
        int expectD, expectM;
    };
    const Case cases[] = {
        {100, 50, 100, 100, 1000, 30, 666, 30},  // × 100 / 150, cut to 0.666; full magic penetration
        {-100, 0, 0, 0, 10, 0, 1000, 0},         // the denominator would be 0: floored at 1
        {100, 300, -250, 0, 10, 10, 1000, 1000}, // penetration above 100 %, negative resistance
    };
    for (const Case& c : cases) {
        SetBase(victim->heroAbillity.get(), UnitStatsType::Armor, c.armor);
        SetBase(victim->heroAbillity.get(), UnitStatsType::Regist, c.regist);
        SetBase(attacker->heroAbillity.get(), UnitStatsType::Penet, c.penet);
        SetBase(attacker->heroAbillity.get(), UnitStatsType::MagicPenet, c.magicPenet);
        AttackInfoHandle hit = Hit(c.damage, c.magic);
        BigInteger d(c.damage), m(c.magic);
        // ReduceDamage changes d and m in place. Calling it directly keeps dodge, block and
        // distance out of the result.
        victim->ReduceDamage(*hit, d, m, true);
        EXPECT_EQ(BigInteger(c.expectD), d) << c.armor << " " << c.penet;
        EXPECT_EQ(BigInteger(c.expectM), m) << c.regist << " " << c.magicPenet;
    }
}

TEST_F(DamagePipeline, ANestedKillingHitKillsOnce) {
    int deaths = 0;
    victim->OnEventDie.Add([&](AttackInfo&) { ++deaths; });
    // The handler reacts to the hit of 10 only; without this test the nested hit of 1000 would
    // raise the event again and recurse without end. The nested hit kills first, then the outer
    // one resumes on a dying victim and must not raise OnEventDie a second time.
    victim->OnEventHit.Add([&](AttackInfo& info) {
        if (info.damage == BigInteger(10)) victim->GetDamage(Hit(1000));
    });
    victim->GetDamage(Hit(10));
    EXPECT_TRUE(victim->isDying);
    EXPECT_EQ(1, deaths);
    EXPECT_EQ(BigInteger(0), victim->heroAbillity->curHP);
}

TEST_F(DamagePipeline, ADotTickIsNotItsVictimsOwnKillOrLifesteal) {
    SetBase(victim->heroAbillity.get(), UnitStatsType::Blood, 50.0f);
    victim->heroAbillity->curHP = 60;
    int kills = 0;
    int hits = 0;
    int deaths = 0;
    // The kill listener sits on the victim itself, because a tick credited to its own target would
    // raise the event there.
    victim->OnEventKill.Add([&](AttackInfo&) { ++kills; });
    victim->OnEventDie.Add([&](AttackInfo&) { ++deaths; });
    victim->OnEventHit.Add([&](AttackInfo& info) {
        ++hits;
        EXPECT_TRUE(info.isDot);
        EXPECT_FALSE(info.isOnHit);
    });
    ASSERT_TRUE(victim->buffManager);
    victim->buffManager->AddDotBuff("Burn", 3.0f, BigInteger(50), 30.0f, 0.0f, true, false, true, nullptr);
    const engine::Ref<HeroStateControl> body(victim);  // a dead unit without a death clip is removed
    world.RunFor(0.6f);
    EXPECT_GE(hits, 2);
    // 60 − 50 left 10 and the second tick killed: no lifesteal of its own brought it back up.
    EXPECT_EQ(1, deaths);
    EXPECT_EQ(0, kills);
}

// The source's BurnDmg is added to the given strength, 20 + 10 = 30, and its FireDotDmg of 35.6 is
// stored as the whole number 35.
TEST_F(DamagePipeline, BurnDebuffFromItsSource) {
    SetBase(attacker->heroAbillity.get(), UnitStatsType::BurnDmg, 10.0f);
    SetBase(attacker->heroAbillity.get(), UnitStatsType::FireDotDmg, 35.6f);
    victim->heroBuffAbillity->SetDebuff("Burn", 20.0f, attacker->heroAbillity.get(), 0.0f);
    const auto burn = victim->buffManager->IsBurn();
    EXPECT_FLOAT_EQ(30.0f, burn.second);
    auto it = victim->buffManager->buffs.find(std::string("Burn"));
    ASSERT_NE(victim->buffManager->buffs.end(), it);
    EXPECT_EQ(BigInteger(35), it->second.value1);
    EXPECT_FLOAT_EQ(3.0f, it->second.Duration);
    // Nothing without a source; a slow of 0 still slows by 30 and deals nothing at factor 0.
    victim->heroBuffAbillity->SetDebuff("HealBan", 5.0f, nullptr, 1.0f);
    EXPECT_FALSE(victim->buffManager->buffs.contains(std::string("HealBan")));
    victim->heroBuffAbillity->SetDebuff("Slow", 0.0f, attacker->heroAbillity.get(), 0.0f);
    EXPECT_FLOAT_EQ(30.0f, victim->buffManager->IsSlow().second);
}

TEST_F(DamagePipeline, MeterCountsPlayerHitsOnEnemiesOnly) {
    auto* meter = engine::GameObject::Create("meter")->AddComponent<MeterManager>();
    world.Step();
    meter->StartPlay();
    victim->GetDamage(Hit(10));  // an enemy on a player unit: not metered
    EXPECT_TRUE(meter->dicDamagePlayer.empty());
    AttackInfoHandle back = AttackInfo::Create(BigInteger(7), 0, 0, 0);
    back->srcUnit = victim;
    SetBase(victim->heroAbillity.get(), UnitStatsType::Dodge, 0.0f);
    attacker->heroAbillity->curHP = 1000;
    attacker->transform().SetPosition(engine::Vector3(0.5f, 0, 0));
    attacker->GetDamage(back);
    EXPECT_EQ(1u, meter->dicDamagePlayer.size());
    HeroStateControl* ally = Body("Ally", true, -0.5f);
    AttackInfoHandle friendly = AttackInfo::Create(BigInteger(9), 0, 0, 0);
    friendly->srcUnit = victim;
    ally->GetDamage(friendly);  // a player unit on a player unit: not metered
    // One entry alone proves little, as a counted friendly hit could have gone into the entry of
    // the same source. The value does: 7, and not 7 + 9 = 16.
    ASSERT_EQ(1u, meter->dicDamagePlayer.size());
    EXPECT_EQ(BigInteger(7), meter->dicDamagePlayer.begin()->second);
}

TEST_F(DamagePipeline, DodgeAndBlockRatesFollowTheirStat) {
    struct Case {
        UnitStatsType stat;
        float value;
        int loss;      // what a dodged (0) or blocked (5) hit of 10 takes
        float rate;    // 1 − 100 / (s + 100)
    };
    const Case cases[] = {
        {UnitStatsType::Dodge, 100.0f, 0, 0.5f},
        {UnitStatsType::Dodge, 25.0f, 0, 0.2f},
        {UnitStatsType::Block, 100.0f, 5, 0.5f},
        {UnitStatsType::Block, 300.0f, 5, 0.75f},
    };
    // ShareLosing fills health up to 100000, so the maximum is raised to match.
    victim->heroAbillity->maxHP = 100000;
    for (UnitStatsType s : {UnitStatsType::Dodge, UnitStatsType::Block, UnitStatsType::BlockPer})
        SetBase(victim->heroAbillity.get(), s, 0.0f);
    for (const Case& c : cases) {
        // The same seed for each row makes its result repeatable and independent of the rows
        // before it. Over 2000 hits the spread of a rate near 0.5 is about 0.011, so 0.04 leaves
        // ample room.
        engine::Random::InitState(7);
        SetBase(victim->heroAbillity.get(), c.stat, c.value);
        EXPECT_NEAR(c.rate, ShareLosing(c.loss, 2000), 0.04f) << c.value;
        // Cleared before the next row, or a dodge chance would mix into the block rates. A stat of
        // 25 gives 1 − 100 / 125 = 0.2.
        SetBase(victim->heroAbillity.get(), c.stat, 0.0f);
    }
    // Without the stat nothing is dodged or blocked.
    EXPECT_EQ(1.0f, ShareLosing(10, 200));
}

TEST_F(DamagePipeline, ABossResistsMostStunsAndFreezesUnlessForced) {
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
            // No time passes in this loop, so a stun or freeze of one second would still be set at
            // the next roll and be counted again.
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
    victim->Frozen(1.0f, true);
    EXPECT_FALSE(victim->isFrozen);
    victim->isDying = false;
}

TEST_F(DamagePipeline, BelowHalfIsRaisedOnceAlsoAfterARevival) {
    victim->heroAbillity->maxHP = 100;
    victim->heroAbillity->curHP = 100;
    int raised = 0;
    victim->OnEventUnder50.Add([&](AttackInfo&) { ++raised; });
    victim->GetDamage(Hit(40));  // 60 left: not yet
    EXPECT_EQ(0, raised);
    // The event fires on the hit that takes health below half of 100, from 60 to 40. The next hit,
    // from 40 to 30, starts below half and raises nothing.
    victim->GetDamage(Hit(20));  // 40 left
    EXPECT_EQ(1, raised);
    victim->GetDamage(Hit(10));
    EXPECT_EQ(1, raised);
    // Down and revived with 30 %, then hit below half again: the reaction stays spent.
    victim->isDying = true;
    victim->Revive();
    // The revival takes time; the hit below would prove nothing on a unit still dying, which is
    // why the check after this is an ASSERT.
    world.RunFor(2.2f);
    ASSERT_FALSE(victim->isDying);
    // Full health lets the hit of 60 cross the half mark again, so a reaction renewed by the
    // revival would bring the count to 2.
    victim->heroAbillity->curHP = 100;
    victim->GetDamage(Hit(60));
    EXPECT_EQ(1, raised);
}

}  // namespace
