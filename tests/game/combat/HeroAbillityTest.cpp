/*
 * Checks the numbers HeroAbillity derives from its stats: attack interval, cooldowns, move speed,
 * hit chances, damage factors, mana, and the rebuild of all layers by UpdateStats. Most tests
 * write single stats with SetBase and read a getter at once, since the getters compute from the
 * current values. The rebuild tests fill the base blocks, the saved record or the roster's lists
 * first and call UpdateStats before reading. A rebuild discards values written by SetBase, so
 * those must be set after it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "game/combat/BuffManager.h"
#include "game/combat/HeroBuffAbillity.h"
#include "tests/game/combat/StatFixture.h"

using engine::BigInteger;
using Mode = ZrGameManager::GAME_MODE;

namespace {

// Hero sets maximum and current health to 1000, which puts the half mark at 500 and makes
// percentages easy to read off.
class HeroAbillityTest : public StatFixture {
protected:
    // A player hero at full HP with its fresh stats.
    HeroAbillity* Hero() {
        HeroAbillity* unit = Unit("NormalHuman1", true);
        unit->maxHP = 1000;
        unit->curHP = 1000;
        return unit;
    }
};

}  // namespace

TEST_F(HeroAbillityTest, WakingAddsTheMissingSiblingsAndStartsAtOneHp) {
    HeroAbillity* unit = Unit("U", true);
    EXPECT_TRUE(unit->heroCard);
    EXPECT_TRUE(unit->buffAbillity);
    EXPECT_TRUE(unit->heroItem);
    EXPECT_TRUE(unit->heroInfo);
    EXPECT_TRUE(unit->heroStateControl);
    EXPECT_EQ(unit->maxHP, BigInteger(1));
    EXPECT_EQ(unit->curHP, BigInteger(1));
    EXPECT_EQ(unit->curSH, BigInteger(0));
    EXPECT_EQ(unit->generateGridIdx, -1);
    EXPECT_EQ(unit->startLv, -1);
    EXPECT_EQ(unit->startGrade, -1);
    EXPECT_TRUE(unit->cardCharacterList.empty());
    // SetHaveOpt matches the text against the names of UnitStatsType. A name that is not among
    // them empties haveOptStats, so an earlier match does not linger.
    unit->SetHaveOpt("HP");
    EXPECT_EQ(unit->haveOptStats, UnitStatsType::HP);
    unit->SetHaveOpt("SomeCard");
    EXPECT_FALSE(unit->haveOptStats.has_value());
}

// The interval is 1.5 / (1 + v / 100) seconds and never shorter than 0.2: 50 gives 1.5 / 1.5 =
// 1.0, while 1000 would give 0.136 and is held at 0.2.
TEST_F(HeroAbillityTest, AttackSpeedCooldownAndHealthTable) {
    HeroAbillity* unit = Hero();
    struct Case {
        float v;
        float seconds;
    };
    // At -100 and below the factor is held at 0.01: the slowest units wait 150 s.
    for (const Case& c : std::vector<Case>{{0, 1.5f}, {50, 1.0f}, {650, 0.2f}, {1000, 0.2f}, {-50, 3.0f},
                                           {-99, 150.0f}, {-100, 150.0f}, {-250, 150.0f}}) {
        SetBase(unit, UnitStatsType::AttackSpeed, c.v);
        EXPECT_NEAR(unit->GetAttackSpeed(), c.seconds, 1e-3f) << "AttackSpeed " << c.v;
    }
    SetBase(unit, UnitStatsType::AttackSpeed, 0);
    unit->forceAttackSpeed = 50;
    EXPECT_NEAR(unit->GetAttackSpeed(), 1.0f, 1e-5f) << "a player unit adds its forced attack speed";
    unit->forceAttackSpeed = 0;
    SetBase(unit, UnitStatsType::SmallHPAttackSpeed, 50);
    EXPECT_NEAR(unit->GetAttackSpeed(), 1.5f, 1e-5f);
    // Half of 1000 is 500, and 499 is just below it; from there on the extra 50 counts like
    // ordinary attack speed, 1.5 / 1.5 = 1.0.
    unit->curHP = 499;
    EXPECT_NEAR(unit->GetAttackSpeed(), 1.0f, 1e-5f) << "below half HP";

    // The factor is 100 / (100 + v), so 25 gives 0.8. A negative value counts as 0 and never
    // lengthens a cooldown.
    for (const Case& c : std::vector<Case>{{-5, 1.0f}, {0, 1.0f}, {100, 0.5f}, {25, 0.8f}}) {
        SetBase(unit, UnitStatsType::CoolDown, c.v);
        EXPECT_FLOAT_EQ(unit->GetCoolDown(false, false), c.seconds) << "CoolDown " << c.v;
    }
    // CoolDown still stands at 25 from the loop and takes no part here: the ultimate gives 100 /
    // 200 = 0.5 and the race 100 / 400 = 0.25. The special stats replace the general one, they do
    // not add to it.
    SetBase(unit, UnitStatsType::UltimateCoolDown, 100);
    SetBase(unit, UnitStatsType::RaceCool, 300);
    EXPECT_FLOAT_EQ(unit->GetCoolDown(true, true), 0.5f) << "the ultimate's reduction first";
    EXPECT_FLOAT_EQ(unit->GetCoolDown(false, true), 0.25f);

    // In spite of its name HpPer is a flat amount, 1000 + 12 after the fraction is cut. DamageAdd
    // works the same way below, 70 + 5 = 75, and DamageHP takes 50 % of the 1012.
    SetBase(unit, UnitStatsType::HpPer, 12.9f);
    EXPECT_EQ(unit->GetHealth(), BigInteger(1012)) << "HpPer counts as a whole number";
    unit->stateCalulated.damage = 70;
    SetBase(unit, UnitStatsType::DamageAdd, 5.8f);
    EXPECT_EQ(unit->GetDamage(), BigInteger(75));
    SetBase(unit, UnitStatsType::DamageHP, 50);
    EXPECT_EQ(unit->GetDamagePerHp(), BigInteger(506));
    EXPECT_EQ(unit->GetAbilPower(), BigInteger(0));
}

TEST_F(HeroAbillityTest, MoveSpeedIsSlowedAtMostByHalfAndCappedAtEight) {
    HeroAbillity* unit = Hero();
    auto* buffs = unit->gameObject()->AddComponent<BuffManager>();
    // GetMoveSpeed reads the slow through the state control, so the manager added by hand has to
    // be linked there.
    unit->heroStateControl->buffManager = buffs;
    unit->stateCalulated.moveSpeed = 10;
    EXPECT_FLOAT_EQ(unit->GetMoveSpeed(), 8.0f);
    Buff slow;
    slow.Name = "Slow";
    slow.value2 = 80;
    // The slow works on the full 10 and not on the capped 8, which would give 4 here. Its strength
    // is limited to 50 first.
    buffs->buffs.set("Slow", slow);
    EXPECT_FLOAT_EQ(unit->GetMoveSpeed(), 5.0f) << "a slow of 80 counts as 50";
    unit->buffAbillity->moveSpeed = 1;
    // The buff's speed is added after the slow: 10 × 0.5 + 1 = 6, where slowing the sum would give
    // 5.5. The last case is 4 × 0.8 + 1 = 4.2.
    EXPECT_FLOAT_EQ(unit->GetMoveSpeed(), 6.0f);
    buffs->buffs.at("Slow").value2 = 20;
    unit->stateCalulated.moveSpeed = 4;
    EXPECT_FLOAT_EQ(unit->GetMoveSpeed(), 4.2f);
}

TEST_F(HeroAbillityTest, ChancesByKindOfHit) {
    HeroAbillity* unit = Hero();
    SetBase(unit, UnitStatsType::LuckyPer, 10);
    SetBase(unit, UnitStatsType::FinishDouble, 5);
    SetBase(unit, UnitStatsType::BasicDouble, 3);
    SetBase(unit, UnitStatsType::LuckySkillPer, 7);
    // The first argument marks a finishing hit and the second a skill hit, with finishing taking
    // precedence. A basic hit adds its own stat to the general one, 10 + 3 = 13, while a skill hit
    // leaves the general 10 out.
    EXPECT_EQ(unit->GetDouble(false, true), 7) << "a skill hit: the skill chance alone";
    EXPECT_EQ(unit->GetDouble(true, true), 15) << "a finishing skill hit counts as finishing";
    EXPECT_EQ(unit->GetDouble(false, false), 13);

    SetBase(unit, UnitStatsType::FinishCritical, 20);
    SetBase(unit, UnitStatsType::SkillCriticalPer, 30);
    SetBase(unit, UnitStatsType::BasicCritical, 40);
    SetBase(unit, UnitStatsType::SmallHPCriticalPer, 5);
    // Unlike the double chance, the critical chance keeps its general part for skill hits too. A
    // hero without cards starts at 10, so the three kinds give 10 + 20, 10 + 30 and 10 + 40.
    EXPECT_EQ(unit->GetCritical(true, true), 30);
    EXPECT_EQ(unit->GetCritical(false, true), 40);
    EXPECT_EQ(unit->GetCritical(false, false), 50);
    unit->curHP = 400;
    EXPECT_EQ(unit->GetCritical(false, false), 55);

    SetBase(unit, UnitStatsType::HeadShotPer, 2);
    SetBase(unit, UnitStatsType::HeadShotSkillPer, 4);
    EXPECT_EQ(unit->GetHeadShot(false, true), 6);
    // HeadShotSkillPer does not count for a finishing skill hit, which leaves the general 2.
    EXPECT_EQ(unit->GetHeadShot(true, true), 2);
    SetBase(unit, UnitStatsType::Lucky2Per, 1);
    SetBase(unit, UnitStatsType::FinishLucky2, 2);
    EXPECT_EQ(unit->GetLucky2(true, false), 3);

    SetBase(unit, UnitStatsType::SmallHPDmg, 25);
    SetBase(unit, UnitStatsType::SmallHPDmgPer, 20);
    // The mark is (30 + 20) % of 1000 = 500 and the comparison is strict, so 499 gets the bonus
    // and 500 does not.
    unit->curHP = 499;
    EXPECT_EQ(unit->GetLowHPDamage(), 25) << "below 30 % + 20 % of the health";
    unit->curHP = 500;
    EXPECT_EQ(unit->GetLowHPDamage(), 0);
    SetBase(unit, UnitStatsType::BigHPDmg, 8);
    SetBase(unit, UnitStatsType::LowHPDmg, 9);
    EXPECT_EQ(unit->GetBigHPDamage(), 8);
    EXPECT_EQ(unit->GetSmallHPDamage(), 9);
}

TEST_F(HeroAbillityTest, ForcedRollsAndTheTenPercentCritical) {
    HeroAbillity* unit = Hero();
    SetBase(unit, UnitStatsType::CriticalPer, 0);
    SetBase(unit, UnitStatsType::FinishCriticalDmg, 20);
    SetBase(unit, UnitStatsType::SkillCriticalDmg, 30);
    EXPECT_FLOAT_EQ(unit->CriticalDamage(false, false, true), 2.0f) << "forced: the chance is 100";
    // The result is a multiplier, with 0 meaning no critical. Unlike the chances, both damage
    // bonuses count on a finishing skill hit: 1 + (100 + 20 + 30) / 100 = 2.5.
    EXPECT_FLOAT_EQ(unit->CriticalDamage(true, true, true), 2.5f);
    EXPECT_EQ(unit->CriticalDamage(false, false, false), 0.0f);
    // Lucky2 has no bonus of its own to start from, so 40 gives just 1 + 0.4.
    SetBase(unit, UnitStatsType::Lucky2Dmg, 40);
    EXPECT_FLOAT_EQ(unit->Lucky2Damage(false, false, true), 1.4f) << "forced: no draw at all";

    // With no chance above 0 nothing is drawn: the shared random source stays where it was.
    const engine::Random::State before = engine::Random::state();
    EXPECT_EQ(unit->DoubleDamage(false, false), 0.0f);
    EXPECT_EQ(unit->HeadShotDamage(false, false), 0.0f);
    EXPECT_EQ(unit->Lucky2Damage(false, false, false), 0.0f);
    EXPECT_FLOAT_EQ(unit->Lucky2Damage(false, false, true), 1.4f);
    const engine::Random::State after = engine::Random::state();
    EXPECT_TRUE(before.x == after.x && before.y == after.y && before.z == after.z && before.w == after.w);

    HeroAbillity* fresh = Hero();  // no cards: critical chance 10, bonus 100
    int hits = 0;
    // With 20000 draws at a chance of 0.1 the usual spread is about 0.002, so the tolerance of
    // 0.01 is hardly ever exceeded by luck.
    const int draws = 20000;
    for (int i = 0; i < draws; ++i) {
        const float f = fresh->CriticalDamage(false, false, false);
        if (f != 0.0f) {
            ++hits;
            ASSERT_FLOAT_EQ(f, 2.0f);
        }
    }
    EXPECT_NEAR(static_cast<double>(hits) / draws, 0.10, 0.01);
    SetBase(fresh, UnitStatsType::HeadShotPer, 100);
    SetBase(fresh, UnitStatsType::HeadShotDmg, 50);
    EXPECT_FLOAT_EQ(fresh->HeadShotDamage(false, false), 2.0f);
}

TEST_F(HeroAbillityTest, ManaIsSpentOnlyWhenThereIsEnoughAndGainsAreCapped) {
    HeroAbillity* unit = Hero();
    unit->maxMP = 100;
    unit->InitHealth();
    EXPECT_FLOAT_EQ(unit->curMP, 40);
    // A cost above the current mana is refused as a whole and nothing is taken; a cost equal to
    // it, as in the next call, is accepted and leaves 0.
    EXPECT_FALSE(unit->UseMane(41));
    EXPECT_FLOAT_EQ(unit->curMP, 40);
    EXPECT_TRUE(unit->UseMane(40));
    EXPECT_FLOAT_EQ(unit->curMP, 0);
    SetBase(unit, UnitStatsType::ManaGen, 50);
    // ManaGen raises the gain by 50 %, 10 × 1.5 = 15, and the result is cut at maxMP.
    unit->AddMane(10);
    EXPECT_FLOAT_EQ(unit->curMP, 15);
    unit->AddMane(1000);
    EXPECT_FLOAT_EQ(unit->curMP, 100);
}

TEST_F(HeroAbillityTest, AnEnemyScalesByItsLevelAndItsGradeOnlyThroughTheGeneralFactor) {
    HeroAbillity* enemy = Unit("Goblin", false, "Enemy");
    // The values go in by position: damage is first, health third, and the last two are the attack
    // and detection ranges.
    enemy->stateBaseCharactor = {100, 0, 1000, 0, 0, 2, 1.5f, 10};
    enemy->heroInfo->unitLv = 20;
    enemy->UpdateStats();
    // Level 20 gives a factor of 1.2 on damage and health alike. Grade 2 then multiplies that, 120
    // × 1.3 = 156 and 1200 × 1.3 = 1560.
    EXPECT_EQ(enemy->GetDamage(), BigInteger(120));
    EXPECT_EQ(enemy->maxHP, BigInteger(1200));
    EXPECT_EQ(enemy->lv, 20);
    EXPECT_EQ(enemy->grade, 1) << "no saved record: grade 1";
    EXPECT_FLOAT_EQ(enemy->GetRange(), 1.5f);
    EXPECT_FLOAT_EQ(enemy->GetDetectRange(), 10.0f);

    enemy->heroInfo->heroEnhGrade = 2;  // 1 + 0.15 × 2
    enemy->UpdateStats();
    EXPECT_EQ(enemy->GetDamage(), BigInteger(156));
    enemy->InitHealth();
    EXPECT_EQ(enemy->grade, 2);
    EXPECT_EQ(enemy->curHP, BigInteger(1560));
}

TEST_F(HeroAbillityTest, APlayerHeroTakesItsSourcesOnlyInTheBattleModes) {
    HeroAbillity* hero = Unit("NormalHuman1", true);
    hero->stateBaseCharactor = {100, 20, 450, 10, 10, 3.2f, 2.5f, 14};
    hero->stateBaseItems = {10, 0, 50, 0, 0, 0, 0, 0};
    Saved("NormalHuman1", 3);
    // The two lists differ in what a later rebuild sees: 10 + 40 gives the factor 1.5 now, and
    // once buffList is emptied the 10 alone remains.
    legion->haveList[UnitStatsCalulated::Index(UnitStatsType::DamageMul)] = 10;  // collection bonus
    legion->buffList[UnitStatsCalulated::Index(UnitStatsType::DamageMul)] = 40;  // run buff
    legion->buffList[UnitStatsCalulated::Index(UnitStatsType::Dodge)] = 3;
    hero->UpdateStats();
    EXPECT_EQ(hero->grade, 3);
    EXPECT_EQ(hero->lv, 1);
    EXPECT_EQ(hero->GetDamage(), BigInteger(165)) << "(100 + 10) × 1.5: the roster's two lists count once each";
    EXPECT_EQ(hero->GetHealth(), BigInteger(500));
    EXPECT_EQ(hero->GetDodge(), 3);
    EXPECT_EQ(hero->stateCalulated.GetValue(UnitStatsType::AttackSpeed), 20) << "DEX";
    EXPECT_EQ(hero->characterHaveDictionary[UnitStatsCalulated::Index(UnitStatsType::DamageMul)], 10);

    // Outside single, boss and raid the layers are fresh but damage and HP stay.
    legion->buffList.fill(0);
    // The run buffs are gone by now, so a full rebuild would lower the damage. That it stays 165
    // while the dodge falls to 0 shows that these modes refresh only the layers.
    for (Mode mode : {Mode::GAME_STATE_DUNGEON, Mode::GAME_STATE_ARENA}) {
        game->curGameMode = mode;
        hero->UpdateStats();
        EXPECT_EQ(hero->GetDamage(), BigInteger(165)) << engine::EnumToString(mode);
        EXPECT_EQ(hero->maxHP, BigInteger(500));
        EXPECT_EQ(hero->GetDodge(), 0);
    }
    game->curGameMode = Mode::GAME_STATE_RAID;
    hero->UpdateStats();
    // Raid rebuilds the damage as well: (100 + 10) × 1.1 = 121, with just the collection bonus
    // left.
    EXPECT_EQ(hero->GetDamage(), BigInteger(121));

    hero->InitHealth();
    EXPECT_EQ(hero->grade, 3);
    SetBase(hero, UnitStatsType::HpPer, 7);
    // InitHealth stores GetHealth as the new maximum, 500 + 7 = 507, and GetHealth then adds the 7
    // to that stored value again. UpdateStats starts over from the base blocks and drops the 7.
    hero->InitHealth();
    EXPECT_EQ(hero->maxHP, BigInteger(507));
    EXPECT_EQ(hero->GetHealth(), BigInteger(514)) << "HpPer counts twice until the next rebuild";
    hero->UpdateStats();
    EXPECT_EQ(hero->GetHealth(), BigInteger(500));
}

TEST_F(HeroAbillityTest, ARebuildKeepsTheTimedBuffsThatAreStillRunning) {
    HeroAbillity* hero = Unit("NormalHuman1", true);
    hero->stateBaseCharactor = {100, 0, 450, 0, 0, 3, 2, 14};
    hero->UpdateStats();
    // Buffs added through StatsBuff are kept apart from the layers that UpdateStats rebuilds, so
    // the dodge of 25 is still there afterwards. The DamageMul of 100 survives too but would
    // double the damage to 200 if it reached the base calculation.
    hero->stateCalulated.StatsBuff(UnitStatsType::Dodge, 25, false);
    hero->stateCalulated.StatsBuff(UnitStatsType::DamageMul, 100, false);
    hero->UpdateStats();
    EXPECT_EQ(hero->GetDodge(), 25);
    EXPECT_EQ(hero->GetDamage(), BigInteger(100)) << "a timed buff never scales the base damage";
    hero->stateCalulated.RemoveBuff("All");
    EXPECT_EQ(hero->GetDodge(), 0);
}
