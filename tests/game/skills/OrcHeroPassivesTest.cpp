// The orc heroes' passives on a small board: the hero by key with its passive card (and the
// upgrades a case holds) on the shipped rows, a foe beside it as its target, set off through
// the game's own paths: its hits, its kills, its timers.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "game/combat/AOEDamage.h"
#include "game/combat/HeroBuffAbillity.h"
#include "game/foundation/Utility.h"
#include "game/skills/PassiveOrcKing.h"
#include "game/skills/PassiveOrcKing4.h"
#include "game/skills/PassiveOrcThrow.h"
#include "game/skills/PassiveOrcThrow4.h"
#include "game/skills/PassiveOrcWarlock.h"
#include "game/skills/PassiveOrcWarlock4.h"
#include "game/skills/SkillSteps.h"
#include "tests/game/skills/HeroPassiveFixture.h"

namespace {

using Rows = HeroPassiveFixture::RowOverrides;
using Held = HeroPassiveFixture::Cards;

class OrcPassives : public HeroPassiveFixture {
public:
    HeroStateControl* foe = nullptr;

    // The hero `key` as its shipped row makes it, holding `passive` and `held` (`rows`
    // changes the named rows' numbers), a sturdy foe beside it as its target. Answers the
    // hero's passive.
    PassiveEffect* OrcHero(const std::string& key, const std::string& passive, const Held& held = {},
                           const Rows& rows = {}) {
        Held all = held;
        all.emplace_back(passive, 1);
        hero = Hero(key, 0, all, rows);
        foe = Enemy("Foe", 1, 100000, 100000);
        hero->target = foe->gameObject();
        return Passive(hero);
    }

    // A hit of the hero on the foe that sets off on-hit reactions, as a skill or over time.
    void SkillHitOnFoe(bool isDot) {
        AttackInfoHandle hit = hero->animationContol->CreateAttackInfo(1.0f, 0.0f, foe->gameObject(), hero, true, false);
        ASSERT_TRUE(hit);
        hit->isRange = true;
        hit->isDot = isDot;
        foe->GetDamage(hit);
    }

    float MoveSpeedBonus() const { return hero->heroAbillity->buffAbillity->moveSpeed; }
};

enum class Trigger { BasicHits, SkillHits, DotHits, Kills };

struct OrcCase {
    const char* name;
    const char* hero;
    const char* passive;
    Held held;
    Rows rows;
    Trigger trigger;
    int times;  // triggers in a row
    int acts;   // actions expected
    void (*expect)(OrcPassives& t);  // what the case checks besides the count (may be null)
};

class OrcPassiveCases : public OrcPassives, public ::testing::WithParamInterface<OrcCase> {};

std::string Named(const ::testing::TestParamInfo<OrcCase>& info) { return info.param.name; }

const Buff* HeroBuff(OrcPassives& t, const std::string& name) { return HeroPassiveFixture::BuffOn(t.hero, name); }

// The one blast zone's hit carries the hero's damage times `factor` as magic damage.
void ExpectBlastOf(OrcPassives& t, float factor) {
    const std::vector<AOEDamage*> zones = HeroPassiveFixture::Zones("Effect/PassiveZone_OrcKing");
    ASSERT_EQ(zones.size(), 1u);
    ASSERT_TRUE(zones[0]->attackInfo);
    EXPECT_EQ(zones[0]->attackInfo->magicDamage, Utility::MultiWithFloat(t.hero->heroAbillity->GetDamage(), factor));
    EXPECT_EQ(zones[0]->attackInfo->damage, engine::BigInteger(0));
    EXPECT_FALSE(zones[0]->attackInfo->isOnHit);
    EXPECT_TRUE(zones[0]->isPlayer);
}

const OrcCase kCases[] = {
    // The blast: a chance per basic hit of value4 + the second upgrade; AD adfactor × the
    // first upgrade's multiplier, half as much again on the third upgrade's chance.
    {"KingBlastAlways", "OrcKing", "Passive_OrcKing", {}, {{"Passive_OrcKing", {{"value4", 100}, {"adfactor", 2}}}},
     Trigger::BasicHits, 1, 1, [](OrcPassives& t) { ExpectBlastOf(t, 2.0f); }},
    {"KingBlastNever", "OrcKing", "Passive_OrcKing", {}, {{"Passive_OrcKing", {{"value4", 0}}}}, Trigger::BasicHits, 5,
     0, [](OrcPassives&) { EXPECT_TRUE(HeroPassiveFixture::Zones("Effect/PassiveZone_OrcKing").empty()); }},
    {"KingBlastFromTheSecondUpgrade", "OrcKing", "Passive_OrcKing", {{"Passive_OrcKing_2", 1}},
     {{"Passive_OrcKing", {{"value4", 0}}}, {"Passive_OrcKing_2", {{"value1", 50}, {"perlevel1", 50}}}},
     Trigger::BasicHits, 1, 1, nullptr},
    {"KingCrushingBlast", "OrcKing", "Passive_OrcKing", {{"Passive_OrcKing_1", 1}},
     {{"Passive_OrcKing", {{"value4", 100}, {"adfactor", 2}}},
      {"Passive_OrcKing_1", {{"value1", 0}, {"perlevel1", 50}}},
      {"Passive_OrcKing_3", {{"value1", 100}}}},
     Trigger::BasicHits, 1, 1, [](OrcPassives& t) { ExpectBlastOf(t, 2.0f * 1.5f * 1.5f); }},
    // Orc blood plays no part without its buff.
    {"KingOrcBloodWithoutTheBuff", "OrcKing", "Passive_OrcKing", {},
     {{"Passive_OrcKing", {{"value4", 0}}}, {"Passive_OrcKing2", {{"value1", 100}}}}, Trigger::BasicHits, 3, 0, nullptr},
    // Skill hits are no basic hits.
    {"KingIgnoresSkillHits", "OrcKing", "Passive_OrcKing", {}, {{"Passive_OrcKing", {{"value4", 100}}}},
     Trigger::SkillHits, 3, 0, nullptr},

    // The hit counter: the (value4 + 1)th on-hit hit that is not over time, skill or basic.
    {"ThrowSixthHitBuffs", "OrcThrow", "Passive_OrcThrow", {},
     {{"Passive_OrcThrow", {{"value4", 5}, {"value2", 4}, {"perlevel1", 25}}}, {"Passive_OrcThrow_2", {{"value1", 0}}}},
     Trigger::SkillHits, 6, 1,
     [](OrcPassives& t) {
         const Buff* buff = HeroBuff(t, "Passive_OrcThrow");
         ASSERT_NE(buff, nullptr);
         EXPECT_EQ(buff->statsType, UnitStatsType::AttackSpeed);
         EXPECT_FLOAT_EQ(buff->value2, 25);
         EXPECT_FLOAT_EQ(buff->Duration, 4);
         EXPECT_EQ(HeroBuff(t, "Passive_OrcThrow_2"), nullptr) << "no thunder without the second upgrade";
         EXPECT_EQ(static_cast<PassiveOrcThrow*>(HeroPassiveFixture::Passive(t.hero))->criticalCount, 0);
     }},
    {"ThrowFifthHitWaits", "OrcThrow", "Passive_OrcThrow", {}, {{"Passive_OrcThrow", {{"value4", 5}}}},
     Trigger::BasicHits, 5, 0, [](OrcPassives& t) { EXPECT_EQ(HeroBuff(t, "Passive_OrcThrow"), nullptr); }},
    {"ThrowDotHitsDoNotCount", "OrcThrow", "Passive_OrcThrow", {}, {{"Passive_OrcThrow", {{"value4", 5}}}},
     Trigger::DotHits, 12, 0, nullptr},
    // An unheld second upgrade whose row still yields a value names its buff after itself.
    {"ThrowThunderUnderTheUpgradesName", "OrcThrow", "Passive_OrcThrow", {},
     {{"Passive_OrcThrow", {{"value4", 0}, {"value2", 3}}}, {"Passive_OrcThrow_2", {{"value1", 20}}}},
     Trigger::SkillHits, 1, 1,
     [](OrcPassives& t) {
         const Buff* thunder = HeroBuff(t, "Passive_OrcThrow_2");
         ASSERT_NE(thunder, nullptr);
         EXPECT_EQ(thunder->statsType, UnitStatsType::ThunderPer);
         EXPECT_FLOAT_EQ(thunder->value2, 20);
         ASSERT_NE(HeroBuff(t, "Passive_OrcThrow"), nullptr);
         EXPECT_EQ(HeroBuff(t, "Passive_OrcThrow")->statsType, UnitStatsType::AttackSpeed) << "two buffs, two names";
     }},
    // Each basic hit heals the value of the third card (its whole part) when above 0.
    {"ThrowHealsPerBasicHit", "OrcThrow", "Passive_OrcThrow", {{"Passive_OrcThrow3", 1}},
     {{"Passive_OrcThrow", {{"value4", 100}}}, {"Passive_OrcThrow3", {{"value1", 2}, {"perlevel1", 5.5f}}}},
     Trigger::BasicHits, 3, 3, nullptr},

    // The kill frenzy: +2 move speed and DamageAdd for value2 s, the upgrades' buffs beside.
    {"ThrowFrenzyOnAKill", "OrcThrow", "Passive_OrcThrow4", {{"Passive_OrcThrow4_2", 1}},
     {{"Passive_OrcThrow4", {{"value2", 6}, {"perlevel1", 20}}}, {"Passive_OrcThrow4_2", {{"value1", 0}, {"perlevel1", 30}}}},
     Trigger::Kills, 1, 1,
     [](OrcPassives& t) {
         const Buff* damage = HeroBuff(t, "Passive_OrcThrow4");
         ASSERT_NE(damage, nullptr);
         EXPECT_EQ(damage->statsType, UnitStatsType::DamageAdd);
         EXPECT_FLOAT_EQ(damage->value2, 20);
         const Buff* critical = HeroBuff(t, "Passive_OrcThrow4_2");
         ASSERT_NE(critical, nullptr);
         EXPECT_EQ(critical->statsType, UnitStatsType::CriticalDmg);
         EXPECT_FLOAT_EQ(critical->value2, 30);
         EXPECT_EQ(HeroBuff(t, "Passive_OrcThrow4_1"), nullptr) << "an upgrade worth 0 gives no buff";
         EXPECT_FLOAT_EQ(t.MoveSpeedBonus(), 2);
     }},
    {"ThrowSecondKillChangesNothing", "OrcThrow", "Passive_OrcThrow4", {},
     {{"Passive_OrcThrow4", {{"value2", 6}, {"perlevel1", 20}}}}, Trigger::Kills, 3, 1,
     [](OrcPassives& t) { EXPECT_FLOAT_EQ(t.MoveSpeedBonus(), 2); }},

    // The fel pit: at the enemy, a fixed magic damage, longer with the third upgrade.
    {"WarlockPitAtTheEnemy", "OrcWarlock", "Passive_OrcWarlock4", {{"Passive_OrcWarlock4_1", 1}, {"Passive_OrcWarlock4_3", 1}},
     {{"Passive_OrcWarlock4", {{"value4", 100}, {"perlevel1", 40.5f}}},
      {"Passive_OrcWarlock4_1", {{"value1", 0}, {"perlevel1", 20.7f}}},
      {"Passive_OrcWarlock4_3", {{"value1", 0}, {"perlevel1", 1.9f}}}},
     Trigger::BasicHits, 1, 1,
     [](OrcPassives& t) {
         const std::vector<AOEDamage*> pits = HeroPassiveFixture::Zones("Effect/PassiveZone_OrcWarlock4");
         ASSERT_EQ(pits.size(), 1u);
         ASSERT_TRUE(pits[0]->attackInfo);
         EXPECT_EQ(pits[0]->attackInfo->magicDamage, engine::BigInteger(61)) << "the whole part of the sum";
         EXPECT_EQ(pits[0]->loopCount, 3 + 2 * 1) << "the template's 3 ticks and 2 × the whole part of 1.9";
         EXPECT_NEAR(pits[0]->transform().position().x, t.foe->transform().position().x, 0.01f);
     }},
    {"WarlockPitNever", "OrcWarlock", "Passive_OrcWarlock4", {}, {{"Passive_OrcWarlock4", {{"value4", 0}}}},
     Trigger::BasicHits, 5, 0, nullptr},
};

TEST_P(OrcPassiveCases, Acts) {
    const OrcCase& c = GetParam();
    PassiveEffect* passive = OrcHero(c.hero, c.passive, c.held, c.rows);
    ASSERT_NE(passive, nullptr);
    ASSERT_TRUE(passive->hooked);
    float x = 2;
    for (int i = 0; i < c.times; ++i) {
        switch (c.trigger) {
            case Trigger::BasicHits: BasicHit(hero, foe); break;
            case Trigger::SkillHits: SkillHitOnFoe(false); break;
            case Trigger::DotHits: SkillHitOnFoe(true); break;
            case Trigger::Kills: Kill(hero, x += 0.5f); break;
        }
    }
    world.Step();
    EXPECT_EQ(passive->acts, c.acts);
    if (c.expect) c.expect(*this);
}

INSTANTIATE_TEST_SUITE_P(Orc, OrcPassiveCases, ::testing::ValuesIn(kCases), Named);

TEST_F(OrcPassives, KingBlastGrowsWithOrcBlood) {
    PassiveEffect* king = OrcHero("OrcKing", "Passive_OrcKing", {},
                                  {{"Passive_OrcKing", {{"value4", 0}}}, {"Passive_OrcKing2", {{"value1", 100}}}});
    SkillSteps::StatBuff(hero->heroAbillity.get(), "Active_Orc", 10, UnitStatsType::AttackSpeed, 1, false);
    BasicHit(hero, foe);
    EXPECT_EQ(king->acts, 1);
}

TEST_F(OrcPassives, FrenzyEndsWithItsTimeAndAKillStartsANewOne) {
    PassiveEffect* frenzy = OrcHero("OrcThrow", "Passive_OrcThrow4", {}, {{"Passive_OrcThrow4", {{"value2", 3}}}});
    Kill(hero, 2);
    EXPECT_FLOAT_EQ(MoveSpeedBonus(), 2);
    world.RunFor(3.2f);
    EXPECT_FLOAT_EQ(MoveSpeedBonus(), 0) << "the +2 is taken back after its time";
    EXPECT_EQ(BuffOn(hero, "Passive_OrcThrow4"), nullptr);
    Kill(hero, 2.5f);
    EXPECT_EQ(frenzy->acts, 2);
    EXPECT_FLOAT_EQ(MoveSpeedBonus(), 2);
}

TEST_F(OrcPassives, TwoPitsInARowStartFromTheTemplatesTicks) {
    OrcHero("OrcWarlock", "Passive_OrcWarlock4", {{"Passive_OrcWarlock4_3", 1}},
            {{"Passive_OrcWarlock4", {{"value4", 100}}}, {"Passive_OrcWarlock4_3", {{"value1", 1}, {"perlevel1", 0}}}});
    BasicHit(hero, foe);
    world.RunFor(3.5f);  // the first pit is gone and back in its pool
    BasicHit(hero, foe);
    world.Step();
    const std::vector<AOEDamage*> pits = Zones("Effect/PassiveZone_OrcWarlock4");
    ASSERT_EQ(pits.size(), 1u);
    EXPECT_EQ(pits[0]->loopCount, 3 + 2);
}

TEST_F(OrcPassives, MissingUpgradeRowGrowsNoPit) {
    ShippedRow("Passive_OrcWarlock4");
    std::erase_if(cards.dataArray, [](const CardData& r) { return r.cardname == "Passive_OrcWarlock4_3"; });
    PassiveEffect* pit = OrcHero("OrcWarlock", "Passive_OrcWarlock4", {}, {{"Passive_OrcWarlock4", {{"value4", 100}}}});
    ASSERT_FLOAT_EQ(pit->cardValue3, -1);
    BasicHit(hero, foe);
    world.Step();
    const std::vector<AOEDamage*> pits = Zones("Effect/PassiveZone_OrcWarlock4");
    ASSERT_EQ(pits.size(), 1u);
    EXPECT_EQ(pits[0]->loopCount, 3) << "a -1 multiplier adds no ticks";
}

// The warlock's mage buffs come with each totem pass (7 s in): with the second upgrade
// above 0 every live mage of the army, the demons and warlocks also with shadow.
TEST_F(OrcPassives, WarlockBuffsTheArmysMagesWithTheSecondUpgrade) {
    PassiveEffect* warlock = OrcHero("OrcWarlock", "Passive_OrcWarlock", {{"Passive_OrcWarlock_2", 1}, {"Passive_OrcWarlock_3", 1}},
                                     {{"Passive_OrcWarlock", {{"value2", 10}, {"perlevel1", 10}}},
                                      {"Passive_OrcWarlock_2", {{"value1", 0}, {"perlevel1", 15}}},
                                      {"Passive_OrcWarlock_3", {{"value1", 0}, {"perlevel1", 12}}}});
    HeroStateControl* mage = Ally("Mage", -2);
    mage->heroAbillity->unitType = UNIYTYPE::MAGE;
    HeroStateControl* demon = Ally("SummonDemon", -3);
    demon->heroAbillity->unitType = UNIYTYPE::MAGE;
    HeroStateControl* sword = Ally("Sword", -4);
    world.RunFor(7.1f);
    for (HeroStateControl* unit : {hero, mage, demon}) {
        const Buff* speed = BuffOn(unit, "Passive_OrcWarlock_2");
        ASSERT_NE(speed, nullptr) << unit->heroAbillity->unitKeyString;
        EXPECT_EQ(speed->statsType, UnitStatsType::AttackSpeed);
        EXPECT_FLOAT_EQ(speed->value2, 15 + 10);
    }
    EXPECT_EQ(BuffOn(sword, "Passive_OrcWarlock_2"), nullptr) << "a swordsman is no mage";
    EXPECT_NE(BuffOn(hero, "Passive_OrcWarlock_3"), nullptr);
    EXPECT_NE(BuffOn(demon, "Passive_OrcWarlock_3"), nullptr);
    EXPECT_EQ(BuffOn(mage, "Passive_OrcWarlock_3"), nullptr) << "shadow only for demons and warlocks";
    EXPECT_GE(warlock->acts, 1);
}

TEST_F(OrcPassives, WarlockWithoutTheSecondUpgradeBuffsNoMage) {
    OrcHero("OrcWarlock", "Passive_OrcWarlock", {}, {{"Passive_OrcWarlock_2", {{"value1", 0}}}});
    world.RunFor(7.1f);
    EXPECT_EQ(BuffOn(hero, "Passive_OrcWarlock_2"), nullptr);
}

}  // namespace
