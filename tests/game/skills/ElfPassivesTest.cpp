// The elf heroes' passives on a small board, each hero from its shipped row with its cards
// held, set off through the game's own paths: basic shots and hits, thunder counts put on a
// victim, and the battle's clock.
#include <gtest/gtest.h>

#include <deque>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Resources.h"
#include "game/combat/AnimManager.h"
#include "engine/math/Vector3.h"
#include "game/combat/HeroMoveControl.h"
#include "game/combat/UnitStatsCalulated.h"
#include "game/skills/PassiveElfArcher4.h"
#include "game/skills/PassiveElfThunderTanker4.h"
#include "tests/game/skills/HeroPassiveFixture.h"
#include "tests/game/skills/HeroSummonFixture.h"

namespace {

using Case = HeroPassiveCase;
using F = HeroPassiveFixture;

// The board's observers a case needs beyond the fixture's.
struct Board {
    // An enemy at x that stands and never strikes back, with plenty of HP.
    static HeroStateControl* Foe(F& f, const std::string& name, float x) {
        HeroStateControl* foe = f.Enemy(name, x, 100000, 100000);
        foe->GetComponent<HeroMoveControl>()->heroMoveType = HeroMoveControl::HeroMoveType::HERO_MOVE_TYPE_WALL;
        f.units[name] = foe;
        return foe;
    }
    // An ally at x at 100 of its 1000 HP.
    static HeroStateControl* Hurt(F& f, const std::string& name, float x) {
        HeroStateControl* ally = f.Ally(name, x, 100, 1000);
        f.units[name] = ally;
        return ally;
    }
    // The effect table's arrow entry of the volleys, as the battle's registry holds it.
    static void Arrows() {
        auto* anims = engine::GameObject::Create("anims")->AddComponent<AnimManager>();
        EffectObject arrow;
        arrow.effect = engine::Resources::Load("Effect/ElfArcherNormal");
        arrow.genPos = GenShootEffectType::HandRight;
        anims->effectDic["ElfArcherNormal"] = arrow;
    }
    // The hero aims at the unit.
    static void Aim(F& f, const std::string& name) { f.hero->target = f.U(name)->gameObject(); }
    // The unit's timed-buff layer for a stat (what its buffs add now).
    static float Timed(HeroStateControl* unit, UnitStatsType stat) {
        return unit->heroAbillity->stateCalulated.statsBuffDic[UnitStatsCalulated::Index(stat)];
    }
    // A thunder count put on the victim by one of the hero's hits, as the proc does it.
    static void ThunderCount(F& f, const std::string& victim, int times) {
        for (int i = 0; i < times; ++i) {
            AttackInfoHandle hit =
                f.hero->animationContol->CreateAttackInfo(1.0f, 0.0f, f.U(victim)->gameObject(), f.hero, false, false);
            f.U(victim)->AddThunderCount(*hit);
        }
    }
    // The hits of the card a unit takes from here on.
    static int& CardHits(F& f, const std::string& name, const std::string& card) {
        static std::deque<int> counts;
        int& n = counts.emplace_back(0);
        f.U(name)->OnEventHit += [&n, card](AttackInfo& info) { n += info.skillName == card ? 1 : 0; };
        return n;
    }
};

// What a buff on the unit must be: its stat, amount and time.
void ExpectBuff(HeroStateControl* unit, const std::string& name, UnitStatsType stat, float amount, float duration) {
    const Buff* buff = F::BuffOn(unit, name);
    ASSERT_NE(buff, nullptr) << "no buff " << name;
    EXPECT_EQ(buff->statsType, stat) << name;
    EXPECT_FLOAT_EQ(buff->value2, amount) << name;
    EXPECT_FLOAT_EQ(buff->Duration, duration) << name;
}

void Shots(F& f, int n) {
    for (int i = 0; i < n; ++i) F::Shoot(f.hero);
}

const char kArrow[] = "ElfArcherNormal";
const char kRing[] = "Effect/PassiveZone_ElfDemonHunter";

const Case kCases[] = {
    // The archer's burst: the 21st and 42nd shot, never the 20th; thunder and holy chance
    // under the second upgrade's name (and that name + "1").
    {"Archer4BurstsOnThe21stAnd42ndShot", "ElfArcherHero", {{"Passive_ElfArcherHero4", 1}},
     {{"Passive_ElfArcherHero4", {{"value1", 30}, {"value2", 5}}}}, nullptr,
     [](F& f) {
         Shots(f, 20);
         EXPECT_EQ(F::BuffOn(f.hero, "Passive_ElfArcherHero4"), nullptr) << "not on the 20th shot";
         Shots(f, 22);
     },
     [](F& f) {
         // The second burst adds to the buff of its name.
         ExpectBuff(f.hero, "Passive_ElfArcherHero4", UnitStatsType::AttackSpeed, 2 * 30, 5);
         EXPECT_EQ(F::Acts(f.hero), 2);
         EXPECT_EQ(F::Passive<PassiveElfArcher4>(f.hero)->shotCount, 0);
         EXPECT_EQ(F::BuffOn(f.hero, "Passive_ElfArcherHero4_2"), nullptr) << "no thunder without the upgrade";
     }},
    {"Archer4SecondUpgradeAddsThunderAndHoly", "ElfArcherHero",
     {{"Passive_ElfArcherHero4", 1}, {"Passive_ElfArcherHero4_2", 2}, {"Passive_ElfArcherHero4_3", 1}},
     {{"Passive_ElfArcherHero4", {{"value1", 30}, {"value2", 5}}}}, nullptr, [](F& f) { Shots(f, 21); },
     [](F& f) {
         // _2 at level 2: 0 + 10 × 2; _3 at level 1 adds a second.
         ExpectBuff(f.hero, "Passive_ElfArcherHero4", UnitStatsType::AttackSpeed, 30, 6);
         ExpectBuff(f.hero, "Passive_ElfArcherHero4_2", UnitStatsType::ThunderPer, 20, 6);
         ExpectBuff(f.hero, "Passive_ElfArcherHero4_21", UnitStatsType::HolyPer, 20, 6);
     }},
    // An upgrade not held whose row still yields a value names its buffs after the card.
    {"Archer4UnheldUpgradeNamesItsBuffsAfterItsCard", "ElfArcherHero", {{"Passive_ElfArcherHero4", 1}},
     {{"Passive_ElfArcherHero4_2", {{"value1", 7}}}}, nullptr, [](F& f) { Shots(f, 21); },
     [](F& f) {
         ExpectBuff(f.hero, "Passive_ElfArcherHero4_2", UnitStatsType::ThunderPer, 7, 5);
         ExpectBuff(f.hero, "Passive_ElfArcherHero4_21", UnitStatsType::HolyPer, 7, 5);
         EXPECT_EQ(F::BuffOn(f.hero, ""), nullptr);
     }},

    // The volley: value1 + the whole part of the second upgrade's multiplier (an unheld row of
    // value1 0: 1), every arrow at the first enemy of the query, 0.05 s apart.
    {"ArcherVolleyOfValue1PlusOne", "ElfArcherHero", {{"Passive_ElfArcherHero", 1}},
     {{"Passive_ElfArcherHero", {{"value4", 100}, {"value1", 2}}}},
     [](F& f) {
         Board::Arrows();
         Board::Foe(f, "Foe", 15);
         Board::Aim(f, "Foe");
     },
     [](F& f) {
         F::Shoot(f.hero);
         f.RunFor(0.3f);
     },
     [](F& f) {
         EXPECT_EQ(F::Shots(kArrow), 3);
         EXPECT_EQ(F::Acts(f.hero), 1);
     }},
    {"ArcherVolleyNeverAtChanceZero", "ElfArcherHero", {{"Passive_ElfArcherHero", 1}},
     {{"Passive_ElfArcherHero", {{"value4", 0}, {"value1", 2}}}},
     [](F& f) {
         Board::Arrows();
         Board::Foe(f, "Foe", 15);
         Board::Aim(f, "Foe");
     },
     [](F& f) {
         for (int i = 0; i < 10; ++i) F::Shoot(f.hero);
         f.RunFor(0.3f);
     },
     [](F& f) {
         EXPECT_EQ(F::Shots(kArrow), 0);
         EXPECT_EQ(F::Acts(f.hero), 0);
     }},
    // Aiming at a castle block: no arrow, though an enemy stands in reach.
    {"ArcherNoArrowWhileAimingAtACastleBlock", "ElfArcherHero", {{"Passive_ElfArcherHero", 1}},
     {{"Passive_ElfArcherHero", {{"value4", 100}, {"value1", 2}}}},
     [](F& f) {
         Board::Arrows();
         Board::Foe(f, "Foe", 30);  // in the query's reach, out of the hero's sight
         f.hero->target = engine::GameObject::Create("CastleBlock");
     },
     [](F& f) {
         F::Shoot(f.hero);
         f.RunFor(0.3f);
     },
     [](F& f) {
         EXPECT_EQ(F::Shots(kArrow), 0);
         EXPECT_EQ(F::Acts(f.hero), 0);
     }},
    // The aim removed after the first arrow: the volley ends there.
    {"ArcherVolleyEndsWhenItsAimIsGone", "ElfArcherHero", {{"Passive_ElfArcherHero", 1}},
     {{"Passive_ElfArcherHero", {{"value4", 100}, {"value1", 5}}}},
     [](F& f) {
         Board::Arrows();
         Board::Foe(f, "Foe", 15);
         Board::Foe(f, "Guard", 40);  // the hero's target, out of the query's first place
         Board::Aim(f, "Guard");
     },
     [](F& f) {
         F::Shoot(f.hero);
         f.RunFor(0.07f);
         EXPECT_EQ(F::Shots(kArrow), 1);
         engine::Destroy(f.U("Foe")->gameObject());
         f.RunFor(0.5f);
     },
     [](F& f) {
         EXPECT_EQ(F::Acts(f.hero), 1);
         EXPECT_FALSE(f.hero->isDying);
     }},

    // The blade ring: 10 s in, then every value4 − cV3; parented, 2 × value2 passes, its
    // size and reach × the second upgrade's multiplier, each copy from the template's size.
    {"DemonHunterRingAfterTenSecondsThenEveryPeriod", "ElfDemonHunter",
     {{"Passive_ElfDemonHunter", 1}, {"Passive_ElfDemonHunter_2", 1}, {"Passive_ElfDemonHunter_3", 2}},
     {{"Passive_ElfDemonHunter", {{"value2", 3}, {"value4", 12}}}},
     [](F& f) {
         Board::Foe(f, "Foe", 1.5f);
         Board::Aim(f, "Foe");
     },
     [](F& f) {
         f.RunFor(9.9f);
         EXPECT_TRUE(F::Zones(kRing).empty()) << "not before 10 s";
         f.RunFor(0.2f);
         const std::vector<AOEDamage*> first = F::Zones(kRing);
         ASSERT_EQ(first.size(), 1u);
         EXPECT_EQ(first[0]->transform().parent(), &f.hero->transform());
         EXPECT_EQ(first[0]->loopCount, 6);
         EXPECT_FLOAT_EQ(first[0]->range, 3 * 1.1f);
         EXPECT_FLOAT_EQ(first[0]->transform().localScale().x, 1.1f);
         // Period 12 − (0 + 1 × 2): the next ring at 20 s, a pooled copy of the same size.
         f.RunFor(9.7f);
         EXPECT_TRUE(F::Zones(kRing).empty()) << "the first ring lasts value2 s";
         f.RunFor(0.4f);
     },
     [](F& f) {
         const std::vector<AOEDamage*> second = F::Zones(kRing);
         ASSERT_EQ(second.size(), 1u);
         EXPECT_FLOAT_EQ(second[0]->range, 3 * 1.1f);
         EXPECT_FLOAT_EQ(second[0]->transform().localScale().x, 1.1f);
         EXPECT_EQ(F::Acts(f.hero), 2);
     }},
    {"DemonHunterRingWaitsForATarget", "ElfDemonHunter", {{"Passive_ElfDemonHunter", 1}}, {}, nullptr,
     [](F& f) {
         f.RunFor(15);
         EXPECT_TRUE(F::Zones(kRing).empty());
         Board::Foe(f, "Foe", 1.5f);
         Board::Aim(f, "Foe");
         f.RunFor(1.1f);
     },
     [](F&) { EXPECT_EQ(F::Zones(kRing).size(), 1u); }},

    // The transformation: scale 2.5 with the active skill's buffs for value2 s, then 2.2;
    // while transformed a basic hit heals by the value of "Active_ElfDemonHunter_2".
    {"DemonHunter4TransformsThenHealsPerHit", "ElfDemonHunter",
     {{"Passive_ElfDemonHunter4", 1}, {"Active_ElfDemonHunter", 0}, {"Active_ElfDemonHunter_1", 1},
      {"Active_ElfDemonHunter_2", 3}},
     {{"Passive_ElfDemonHunter4", {{"perlevel1", 100}, {"value2", 5}}}},
     [](F& f) {
         Board::Foe(f, "Foe", 1.5f);
         f.hero->heroAbillity->curHP = engine::BigInteger(500);
     },
     [](F& f) {
         F::BasicHit(f.hero, f.U("Foe"));
         EXPECT_FLOAT_EQ(f.hero->transform().localScale().x, 2.5f);
         ExpectBuff(f.hero, "Active_ElfDemonHunter", UnitStatsType::DamageAdd, 8, 5);
         ExpectBuff(f.hero, "Active_ElfDemonHunter_1", UnitStatsType::CriticalPer, 5, 5);
         EXPECT_EQ(F::BuffOn(f.hero, "Active_ElfDemonHunter_3"), nullptr) << "worth 0 unheld";
         const engine::BigInteger before = F::HP(f.hero);
         F::BasicHit(f.hero, f.U("Foe"));
         EXPECT_EQ(F::HP(f.hero), before + engine::BigInteger(3));
         f.RunFor(5.1f);
     },
     [](F& f) {
         EXPECT_FLOAT_EQ(f.hero->transform().localScale().x, 2.2f);
         EXPECT_EQ(F::Acts(f.hero), 2) << "one change, one heal";
     }},
    // The active skill's form counts as transformed: a heal, no change of its own.
    {"DemonHunter4HealsUnderTheActiveForm", "ElfDemonHunter",
     {{"Passive_ElfDemonHunter4", 1}, {"Active_ElfDemonHunter_2", 3}},
     {{"Passive_ElfDemonHunter4", {{"perlevel1", 100}}}},
     [](F& f) {
         Board::Foe(f, "Foe", 1.5f);
         f.hero->heroAbillity->curHP = engine::BigInteger(500);
         PassiveSteps::NamedBuff(f.hero->heroAbillity.get(), "Active_ElfDemonHunter", 10, UnitStatsType::DamageAdd, 8,
                                 true);
     },
     [](F& f) { F::BasicHit(f.hero, f.U("Foe")); },
     [](F& f) {
         EXPECT_EQ(F::HP(f.hero), engine::BigInteger(503));
         EXPECT_NE(f.hero->transform().localScale().x, 2.5f);
     }},
    {"DemonHunter4NeverAtChanceZero", "ElfDemonHunter", {{"Passive_ElfDemonHunter4", 1}},
     {{"Passive_ElfDemonHunter4", {{"perlevel1", 0}}}}, [](F& f) { Board::Foe(f, "Foe", 1.5f); },
     [](F& f) {
         for (int i = 0; i < 20; ++i) F::BasicHit(f.hero, f.U("Foe"));
     },
     [](F& f) {
         EXPECT_EQ(F::BuffOn(f.hero, "Active_ElfDemonHunter"), nullptr);
         EXPECT_EQ(F::Acts(f.hero), 0);
     }},

    // The heal wave: every value4, ten pulses 0.5 s apart healing the player's units within
    // 5 × cP3 by perlevel1 × cP1; with the second upgrade also a hit on the enemies there.
    {"Healer4WaveHealsTenPulsesWithinItsRadius", "ElfHealer", {{"Passive_ElfHealer4", 1}},
     {{"Passive_ElfHealer4", {{"value4", 10}, {"perlevel1", 20}}}},
     [](F& f) {
         Board::Hurt(f, "Near", 3);
         Board::Hurt(f, "Far", 6);
     },
     [](F& f) {
         f.RunFor(10.1f);
         EXPECT_EQ(F::HP(f.U("Near")), engine::BigInteger(120));
         f.RunFor(4.6f);
     },
     [](F& f) {
         EXPECT_EQ(F::HP(f.U("Near")), engine::BigInteger(100 + 10 * 20));
         EXPECT_EQ(F::HP(f.U("Far")), engine::BigInteger(100));
         EXPECT_EQ(F::Acts(f.hero), 1);
     }},
    {"Healer4WaveHitsWithItsSecondUpgrade", "ElfHealer",
     {{"Passive_ElfHealer4", 1}, {"Passive_ElfHealer4_2", 1}, {"Passive_ElfHealer4_3", 1}},
     {{"Passive_ElfHealer4", {{"value4", 10}}}},
     [](F& f) {
         Board::Foe(f, "Near", 5);  // within 5 × 1.1
         Board::Foe(f, "Far", 7);
     },
     [](F& f) {
         int& near = Board::CardHits(f, "Near", "Passive_ElfHealer4");
         int& far = Board::CardHits(f, "Far", "Passive_ElfHealer4");
         f.RunFor(14.7f);
         EXPECT_EQ(near, 10);
         EXPECT_EQ(far, 0);
     },
     nullptr},
    // A started wave runs its ten pulses though the hero falls, and no new one comes.
    {"Healer4WaveFinishesAfterTheHeroFell", "ElfHealer", {{"Passive_ElfHealer4", 1}},
     {{"Passive_ElfHealer4", {{"value4", 5}, {"perlevel1", 20}}}}, [](F& f) { Board::Hurt(f, "Near", 3); },
     [](F& f) {
         f.RunFor(5.1f);
         f.hero->isDying = true;
         f.RunFor(10);
     },
     [](F& f) {
         EXPECT_EQ(F::HP(f.U("Near")), engine::BigInteger(100 + 10 * 20));
         EXPECT_EQ(F::Acts(f.hero), 1);
     }},

    // The armour aura: 5 s in, the player's units within 7 + cV3, the hero among them.
    {"ThunderTankerArmoursTheHeroAlone", "ElfThunderTanker", {{"Passive_ElfThunderTanker", 1}},
     {{"Passive_ElfThunderTanker", {{"value2", 6}, {"perlevel1", 10}}}}, nullptr, [](F& f) { f.RunFor(5.1f); },
     [](F& f) {
         ExpectBuff(f.hero, "Passive_ElfThunderTanker", UnitStatsType::ArmorAdd, 10, 6);
         EXPECT_EQ(F::BuffOn(f.hero, "Passive_ElfThunderTanker_2"), nullptr);
         EXPECT_EQ(F::Acts(f.hero), 1);
     }},
    {"ThunderTankerReachesFartherAndBlocksWithItsUpgrades", "ElfThunderTanker",
     {{"Passive_ElfThunderTanker", 1}, {"Passive_ElfThunderTanker_1", 1}, {"Passive_ElfThunderTanker_2", 1},
      {"Passive_ElfThunderTanker_3", 2}},
     {{"Passive_ElfThunderTanker", {{"value2", 6}, {"perlevel1", 10}}}},
     [](F& f) {
         Board::Hurt(f, "Near", 8.5f);  // within 7 + 2
         Board::Hurt(f, "Far", 10.5f);
     },
     [](F& f) { f.RunFor(5.1f); },
     [](F& f) {
         ExpectBuff(f.U("Near"), "Passive_ElfThunderTanker", UnitStatsType::ArmorAdd, 10 + 5, 6);
         ExpectBuff(f.U("Near"), "Passive_ElfThunderTanker_2", UnitStatsType::Block, 5, 6);
         EXPECT_EQ(F::BuffOn(f.U("Far"), "Passive_ElfThunderTanker"), nullptr);
     }},

    // The thunder charge: the (perlevel1 + 1)th count; the thunder chance under its upgrade's
    // own name, so the attack speed ends with its time.
    {"ThunderTanker4ChargesOnThe11thCount", "ElfThunderTanker", {{"Passive_ElfThunderTanker4", 1}},
     {{"Passive_ElfThunderTanker4", {{"perlevel1", 10}, {"perlevel2", 30}, {"perlevel3", 5}, {"value4", 1000}}}},
     [](F& f) { Board::Foe(f, "Foe", 1.5f); },
     [](F& f) {
         Board::ThunderCount(f, "Foe", 10);
         EXPECT_EQ(F::BuffOn(f.hero, "Passive_ElfThunderTanker4"), nullptr);
         Board::ThunderCount(f, "Foe", 1);
     },
     [](F& f) {
         ExpectBuff(f.hero, "Passive_ElfThunderTanker4", UnitStatsType::AttackSpeed, 30, 5);
         EXPECT_EQ(F::Passive<PassiveElfThunderTanker4>(f.hero)->thunderCount, 0);
         EXPECT_EQ(F::Acts(f.hero), 1);
     }},
    {"ThunderTanker4ThunderChanceEndsApartFromTheSpeed", "ElfThunderTanker",
     {{"Passive_ElfThunderTanker4", 1}, {"Passive_ElfThunderTanker4_1", 1}},
     {{"Passive_ElfThunderTanker4", {{"perlevel1", 0}, {"perlevel2", 30}, {"perlevel3", 5}, {"value4", 1000}}}},
     [](F& f) { Board::Foe(f, "Foe", 1.5f); },
     [](F& f) {
         const float base = Board::Timed(f.hero, UnitStatsType::AttackSpeed);
         Board::ThunderCount(f, "Foe", 1);
         ExpectBuff(f.hero, "Passive_ElfThunderTanker4", UnitStatsType::AttackSpeed, 30, 5);
         ExpectBuff(f.hero, "Passive_ElfThunderTanker4_1", UnitStatsType::ThunderPer, 5, 5);
         EXPECT_FLOAT_EQ(Board::Timed(f.hero, UnitStatsType::AttackSpeed), base + 30);
         f.RunFor(5.2f);
         EXPECT_FLOAT_EQ(Board::Timed(f.hero, UnitStatsType::AttackSpeed), base) << "the speed ends with its time";
     },
     [](F& f) {
         EXPECT_EQ(F::BuffOn(f.hero, "Passive_ElfThunderTanker4"), nullptr);
         EXPECT_EQ(F::BuffOn(f.hero, "Passive_ElfThunderTanker4_1"), nullptr);
     }},
    // The strikes: every value4, value2 + cV2 on random live enemies 0.2 s apart, each a hit
    // and a thunder count of the hero's.
    {"ThunderTanker4StrikesRandomEnemies", "ElfThunderTanker", {{"Passive_ElfThunderTanker4", 1}},
     {{"Passive_ElfThunderTanker4", {{"value2", 3}, {"value4", 2}, {"perlevel1", 100}}}},
     [](F& f) {
         Board::Foe(f, "A", 1.5f);
         Board::Foe(f, "B", 3);
         Board::Aim(f, "A");
     },
     [](F& f) {
         int& a = Board::CardHits(f, "A", "Passive_ElfThunderTanker4");
         int& b = Board::CardHits(f, "B", "Passive_ElfThunderTanker4");
         f.RunFor(2.7f);
         EXPECT_EQ(a + b, 3);
     },
     [](F& f) {
         EXPECT_EQ(F::Passive<PassiveElfThunderTanker4>(f.hero)->thunderCount, 3);
         EXPECT_EQ(F::Acts(f.hero), 1);
     }},
    {"ThunderTanker4StrikesWaitForATarget", "ElfThunderTanker", {{"Passive_ElfThunderTanker4", 1}},
     {{"Passive_ElfThunderTanker4", {{"value2", 3}, {"value4", 2}}}}, [](F& f) { Board::Foe(f, "Far", 40); },
     [](F& f) { f.RunFor(6); }, [](F& f) { EXPECT_EQ(F::Acts(f.hero), 0); }},
    // A period of 0 waits 0.1 s: ten passes a second, not one a frame.
    {"ThunderTanker4PeriodOfZeroWaitsATenth", "ElfThunderTanker", {{"Passive_ElfThunderTanker4", 1}},
     {{"Passive_ElfThunderTanker4", {{"value2", 0}, {"value4", 0}}}},
     [](F& f) {
         Board::Foe(f, "Foe", 1.5f);
         Board::Aim(f, "Foe");
     },
     [](F& f) { f.RunFor(1.0f); },
     [](F& f) {
         EXPECT_GE(F::Acts(f.hero), 8);
         EXPECT_LE(F::Acts(f.hero), 10);
     }},
};

class ElfPassives : public HeroPassiveTable {
protected:
    void SetUp() override {
        HeroPassiveTable::SetUp();
        // What a thunder count reads: its own hit, and the strike once counts run full.
        general.dataArray.push_back(Float("ThunderCount", 0.5f));
        general.dataArray.push_back(Float("Thunder", 1.0f));
    }
};

}  // namespace

TEST_P(ElfPassives, Case) { Play(); }

INSTANTIATE_TEST_SUITE_P(Rows, ElfPassives, ::testing::ValuesIn(kCases), HeroPassiveTable::Named);

// Without the second upgrade's row its multiplier is -1: value1 − 1 arrows.
TEST_F(HeroPassiveFixture, ElfArcherVolleyWithoutTheSecondUpgradeRow) {
    ShippedRow("Passive_ElfArcherHero", {{"value4", 100}, {"value1", 2}});
    BoardRow("Passive_ElfArcherHero_2")->cardname = "Passive_ElfArcherHero_2_gone";
    hero = Hero("ElfArcherHero", 0, {{"Passive_ElfArcherHero", 1}});
    Board::Arrows();
    HeroStateControl* foe = Enemy("Foe", 15, 100000, 100000);
    foe->GetComponent<HeroMoveControl>()->heroMoveType = HeroMoveControl::HeroMoveType::HERO_MOVE_TYPE_WALL;
    hero->target = foe->gameObject();
    Shoot(hero);
    world.RunFor(0.3f);
    EXPECT_EQ(Shots("ElfArcherNormal"), 1);
}

// The healer's wolves need the real roster: squads up to the cap, again after one falls;
// a unit key without a template makes every pass wait (one log line), never a tight loop.
class ElfHealerSummons : public HeroSummonFixture {};

TEST_F(ElfHealerSummons, SummonsUpToTheCapAndResumesAfterADeath) {
    HeroStateControl* healer = Hero("ElfHealer", {{"Passive_ElfHealer", 1}, {"Passive_ElfHealer_1", 1}},
                                    {{"Passive_ElfHealer", {{"value1", 1}, {"value4", 2}}}});
    ASSERT_NE(healer, nullptr);
    HeroPassiveFixture::WithHP(healer, 1000000000, 1000000000);  // stands through the battle
    healer->target = healer->gameObject();  // always "has a target"
    const engine::Ref<HeroStateControl> kept(healer);
    world.RunFor(4.9f);
    EXPECT_EQ(Squads("UnitWolf"), 0) << "not before 5 s";
    world.RunFor(20);
    // Cap 1 + (0 + 1 × 1): two units of the key stand.
    EXPECT_EQ(Units("UnitWolf"), 2);
    Wipe("UnitWolf");
    world.RunFor(4.1f);
    EXPECT_GE(Units("UnitWolf"), 1) << "summons again once they fell";
    ASSERT_TRUE(kept);
}

TEST_F(ElfHealerSummons, AnUnknownUnitKeyWaitsEveryPassAndLogsOnce) {
    CardData* row = Row("Passive_ElfHealer");
    ASSERT_NE(row, nullptr);
    row->valuetype = "NoSuchWolf";
    HeroStateControl* healer = Hero("ElfHealer", {{"Passive_ElfHealer", 1}}, {{"Passive_ElfHealer", {{"value4", 1}}}});
    ASSERT_NE(healer, nullptr);
    HeroPassiveFixture::WithHP(healer, 1000000000, 1000000000);
    healer->target = healer->gameObject();
    const engine::Ref<HeroStateControl> kept(healer);
    world.RunFor(20);
    int lines = 0;
    for (const auto& line : world.log().lines()) lines += line.text.find("NoSuchWolf") != std::string::npos ? 1 : 0;
    EXPECT_EQ(lines, 1);
    ASSERT_TRUE(kept);
    EXPECT_EQ(HeroPassiveFixture::Acts(kept.get()), 0);
}
