// The Undead heroes' passives: the lich king's drain and growth, his death burst, the undead
// mage's frost zones and her under-half card, the dark ranger's poison, Ruby and archers.
// Each hero comes from its shipped row with its cards; hits, kills and drops below half go
// through the game's own paths, chances forced by the rows' numbers.
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "game/combat/AOEDamage.h"
#include "game/combat/UnitStatsCalulated.h"
#include "game/foundation/SaveManager.h"
#include "game/foundation/Utility.h"
#include "game/skills/PassiveUndeadMage4.h"
#include "tests/game/skills/HeroPassiveFixture.h"
#include "tests/game/skills/HeroSummonFixture.h"
#include "tests/support/LogCapture.h"

namespace {

using Numbers = HeroPassiveFixture::Overrides;
using Row = std::pair<std::string, Numbers>;

// An upgrade or single card worth `value`, held or not.
Row Worth(const std::string& card, float value) { return {card, {{"value1", value}, {"perlevel1", 0}}}; }

const std::string kLich = "Passive_UndeadLichKing";
const std::string kLich4 = "Passive_UndeadLichKing4";
const std::string kMage = "Passive_UndeadMageHero";
const std::string kMage4 = "Passive_UndeadMageHero4";
const std::string kRanger = "Passive_UndeadSilvanas";

// One record a unit's pipeline saw.
struct Taken {
    std::string skillName;
    engine::BigInteger damage;
    engine::BigInteger totalDmg;
    bool isOnHit = false;
    bool isSkill = false;
};

class UndeadPassives : public HeroPassiveTable {
public:
    // The records of the hits `unit` takes from here on.
    std::vector<Taken>& Watch(HeroStateControl* unit) {
        std::vector<Taken>& seen = watched_.emplace_back();
        unit->OnEventHit += [&seen](AttackInfo& info) {
            seen.push_back({std::string(info.skillName), info.damage, info.totalDmg, info.isOnHit, info.isSkill});
        };
        return seen;
    }
    std::vector<Taken>* foeHits = nullptr;
    engine::BigInteger heroHP;  // the hero's HP before the trigger

private:
    std::deque<std::vector<Taken>> watched_;
};

UndeadPassives& Of(HeroPassiveFixture& f) { return static_cast<UndeadPassives&>(f); }

const Taken* Named(const std::vector<Taken>& seen, const std::string& name) {
    for (const Taken& t : seen) {
        if (t.skillName == name) return &t;
    }
    return nullptr;
}

float BaseDamageAdd(HeroStateControl* unit) { return unit->heroAbillity->stateCalulated.Base(UnitStatsType::DamageAdd); }

// The hero at 400 of 1000 HP without critical rolls, a sturdy foe at x as its target whose
// hits are watched.
void Board(HeroPassiveFixture& f, float foeX) {
    HeroPassiveFixture::WithHP(f.hero, 400, 1000);
    f.hero->heroAbillity->stateCalulated.statsDic[UnitStatsCalulated::Index(UnitStatsType::CriticalPer)] = 0;
    HeroStateControl* foe = f.Enemy("Foe", foeX, 100000, 100000);
    f.units["foe"] = foe;
    f.hero->target = foe->gameObject();
    Of(f).foeHits = &Of(f).Watch(foe);
    Of(f).heroHP = HeroPassiveFixture::HP(f.hero);
}
void Hit(HeroPassiveFixture& f) { HeroPassiveFixture::BasicHit(f.hero, f.U("foe")); }
void TwoKills(HeroPassiveFixture& f) {
    f.Kill(f.hero, 1.5f);
    f.Kill(f.hero, 2.0f);
}
engine::BigInteger Healed(HeroPassiveFixture& f) { return HeroPassiveFixture::HP(f.hero) - Of(f).heroHP; }

// The drain certain, value2 5, the second upgrade unheld and worth 0, the third 3.7.
const std::vector<Row> kDrain = {{kLich, {{"perlevel1", 100}, {"value2", 5}}}, Worth(kLich + "_1", 0),
                                 Worth(kLich + "_2", 0), Worth(kLich + "_3", 3.7f)};
// No drain: only the kills' growth acts.
const std::vector<Row> kNoDrain = {{kLich, {{"perlevel1", 0}}}, Worth(kLich + "_1", 0)};
std::vector<Row> With(std::vector<Row> rows, const Row& more) {
    rows.push_back(more);
    return rows;
}

// The burst certain, AD factor 2 × the first upgrade's 1.5, the third worth `perEnemy`.
std::vector<Row> Burst(float perEnemy) {
    return {{kLich4, {{"perlevel1", 100}, {"adfactor", 2}}}, Worth(kLich4 + "_1", 50), Worth(kLich4 + "_2", 0),
            Worth(kLich4 + "_3", perEnemy)};
}
void BurstBoard(HeroPassiveFixture& f, float foeX) {
    Board(f, foeX);
    for (float x : {3.0f, 5.0f}) f.Enemy("Near" + std::to_string(static_cast<int>(x)), x, 100000, 100000);
    f.Enemy("Far", 12, 100000, 100000);
}

// The poison certain, the third upgrade worth 100 (× 2).
const std::vector<Row> kPoison = {{kRanger, {{"perlevel1", 100}}}, Worth(kRanger + "_1", 0), Worth(kRanger + "_3", 100)};
const std::vector<Row> kNoPoison = {{kRanger, {{"perlevel1", 0}}}, Worth(kRanger + "_1", 0)};
void RubyBoard(HeroPassiveFixture& f) {
    Board(f, 1.5f);
    f.save->userDataPlayer.gem = 10;
}

const HeroPassiveCase kRows[] = {
    // The drain: the king heals 5 % of his most HP (5 × 0.01 in single precision, cut to three
    // decimals: 49 of 1000), then the victim takes that + int(3.7).
    {"LichKingDrainHealsThenHits", "UndeadLichKing", {{kLich, 1}}, kDrain,
     [](HeroPassiveFixture& f) { Board(f, 1.5f); }, Hit,
     [](HeroPassiveFixture& f) {
         EXPECT_EQ(Healed(f), engine::BigInteger(49));
         const Taken* drain = Named(*Of(f).foeHits, kLich);
         ASSERT_NE(drain, nullptr);
         EXPECT_EQ(drain->damage, engine::BigInteger(52));
         EXPECT_EQ(drain->totalDmg, engine::BigInteger(52));
         EXPECT_FALSE(drain->isOnHit);
         EXPECT_FALSE(drain->isSkill);
         EXPECT_EQ(1, HeroPassiveFixture::Acts(f.hero));
         EXPECT_EQ(1, HeroPassiveFixture::Copies("Effect/HitMagic"));
     }},
    // Neither ranged nor an area hit: beyond his reach the pipeline drops it; the heal stays.
    {"LichKingDrainOutOfReachOnlyHeals", "UndeadLichKing", {{kLich, 1}}, kDrain,
     [](HeroPassiveFixture& f) { Board(f, 8.0f); }, Hit,
     [](HeroPassiveFixture& f) {
         EXPECT_EQ(Healed(f), engine::BigInteger(49));
         EXPECT_EQ(Named(*Of(f).foeHits, kLich), nullptr);
         EXPECT_EQ(1, HeroPassiveFixture::Acts(f.hero));
     }},
    {"LichKingDrainChanceZero", "UndeadLichKing", {{kLich, 1}}, kNoDrain,
     [](HeroPassiveFixture& f) { Board(f, 1.5f); }, Hit,
     [](HeroPassiveFixture& f) {
         EXPECT_EQ(Healed(f), engine::BigInteger(0));
         EXPECT_EQ(Named(*Of(f).foeHits, kLich), nullptr);
         EXPECT_EQ(0, HeroPassiveFixture::Acts(f.hero));
     }},
    // The growth's chance is the value of the single card: unheld, its row's value1.
    {"LichKingGrowsOnEveryKillAtAHundred", "UndeadLichKing", {{kLich, 1}, {kLich + "3", 0}},
     With(kNoDrain, Worth(kLich + "3", 100)), [](HeroPassiveFixture& f) { Board(f, 1.5f); }, TwoKills,
     [](HeroPassiveFixture& f) {
         EXPECT_FLOAT_EQ(BaseDamageAdd(f.hero), 2);
         EXPECT_EQ(2, HeroPassiveFixture::Acts(f.hero));
         EXPECT_EQ(2, HeroPassiveFixture::Copies("Effect/WeaponGlow"));
     }},
    {"LichKingNeverGrowsWithoutTheCardsRow", "UndeadLichKing", {{kLich, 1}}, kNoDrain,
     [](HeroPassiveFixture& f) { Board(f, 1.5f); }, TwoKills,
     [](HeroPassiveFixture& f) {
         EXPECT_FLOAT_EQ(BaseDamageAdd(f.hero), 0);
         EXPECT_EQ(0, HeroPassiveFixture::Acts(f.hero));
     }},
    // The burst: a zone at the king's feet with AD 2 × 1.5, and 2 HP per enemy within 7 of
    // the passive (three of four).
    {"LichKingBurstZoneAndHealPerEnemyNear", "UndeadLichKing", {{kLich4, 1}}, Burst(2),
     [](HeroPassiveFixture& f) { BurstBoard(f, 1.5f); }, Hit,
     [](HeroPassiveFixture& f) {
         EXPECT_EQ(Healed(f), engine::BigInteger(6));
         const std::vector<AOEDamage*> zones = HeroPassiveFixture::Zones("Effect/PassiveZone_UndeadLichKing4");
         ASSERT_EQ(zones.size(), 1u);
         EXPECT_FLOAT_EQ(zones[0]->transform().position().x, 0) << "at the king";
         ASSERT_TRUE(zones[0]->attackInfo);
         EXPECT_EQ(zones[0]->attackInfo->magicDamage, Utility::MultiWithFloat(f.hero->heroAbillity->GetDamage(), 3));
         EXPECT_FALSE(zones[0]->attackInfo->isOnHit);
         EXPECT_EQ(zones[0]->attackInfo->skillName, kLich4);
         EXPECT_TRUE(zones[0]->isPlayer);
     }},
    // Without the third upgrade's value no heal is called (a call would give at least 1).
    {"LichKingBurstWithoutHealValue", "UndeadLichKing", {{kLich4, 1}}, Burst(0),
     [](HeroPassiveFixture& f) { BurstBoard(f, 1.5f); }, Hit,
     [](HeroPassiveFixture& f) {
         EXPECT_EQ(Healed(f), engine::BigInteger(0));
         EXPECT_EQ(HeroPassiveFixture::Zones("Effect/PassiveZone_UndeadLichKing4").size(), 1u);
     }},
    // No enemy near: the heal of 0 still gives the least a heal gives.
    {"LichKingBurstAloneHealsOne", "UndeadLichKing", {{kLich4, 1}}, Burst(2),
     [](HeroPassiveFixture& f) { Board(f, 20.0f); }, Hit,
     [](HeroPassiveFixture& f) { EXPECT_EQ(Healed(f), engine::BigInteger(1)); }},
    {"LichKingBurstChanceZero", "UndeadLichKing", {{kLich4, 1}},
     {{kLich4, {{"perlevel1", 0}}}, Worth(kLich4 + "_2", 0), Worth(kLich4 + "_3", 2)},
     [](HeroPassiveFixture& f) { BurstBoard(f, 1.5f); }, Hit,
     [](HeroPassiveFixture& f) {
         EXPECT_EQ(Healed(f), engine::BigInteger(0));
         EXPECT_EQ(HeroPassiveFixture::Zones("Effect/PassiveZone_UndeadLichKing4").size(), 0u);
         EXPECT_EQ(0, HeroPassiveFixture::Acts(f.hero));
     }},
    // The frost zone at the victim, 1.2 times its template's size and reach; a second one
    // (the pooled copy back) is again 1.2 times, not 1.44; no freeze at a chance of 0.
    {"MageZoneGrowsOnceFromItsTemplate", "UndeadMageHero", {{kMage, 1}},
     {Worth(kMage + "_1", 0), Worth(kMage + "_2", 20)}, [](HeroPassiveFixture& f) { Board(f, 5.0f); },
     [](HeroPassiveFixture& f) {
         Hit(f);
         f.RunFor(4.0f);
         Hit(f);
     },
     [](HeroPassiveFixture& f) {
         const std::vector<AOEDamage*> zones = HeroPassiveFixture::Zones("Effect/PassiveZone_UndeadMage");
         ASSERT_EQ(zones.size(), 1u);
         AOEDamage* zone = zones[0];
         EXPECT_FLOAT_EQ(zone->transform().localScale().x, 1.2f);
         EXPECT_FLOAT_EQ(zone->transform().localScale().y, 1.2f);
         EXPECT_FLOAT_EQ(zone->range, 2.0f * 1.2f);
         EXPECT_FLOAT_EQ(zone->transform().position().x, 5) << "at the victim";
         EXPECT_FALSE(zone->isFrost);
         ASSERT_TRUE(zone->attackInfo);
         EXPECT_TRUE(zone->attackInfo->isOnHit);
         EXPECT_TRUE(zone->attackInfo->isSkill);
         EXPECT_EQ(2, HeroPassiveFixture::Acts(f.hero));
     }},
    // A certain freeze lasts the third upgrade's multiplier in seconds.
    {"MageZoneFreezesForTheThirdMultiplier", "UndeadMageHero", {{kMage, 1}},
     {Worth(kMage + "_1", 100), Worth(kMage + "_3", 50)}, [](HeroPassiveFixture& f) { Board(f, 5.0f); }, Hit,
     [](HeroPassiveFixture&) {
         const std::vector<AOEDamage*> zones = HeroPassiveFixture::Zones("Effect/PassiveZone_UndeadMage");
         ASSERT_EQ(zones.size(), 1u);
         EXPECT_TRUE(zones[0]->isFrost);
         EXPECT_FLOAT_EQ(zones[0]->frostTime, 1.5f);
     }},
    // The card's own effect is the unit's reaction below half health: once, the passive
    // itself only listens.
    {"MageUnderHalfCardActsThroughTheReaction", "UndeadMageHero", {{kMage4, 1}}, {Worth(kMage4 + "_1", 30)},
     [](HeroPassiveFixture& f) { Board(f, 1.5f); },
     [](HeroPassiveFixture& f) {
         for (int i = 0; i < 2; ++i) HeroPassiveFixture::DropBelowHalf(f.hero, f.U("foe"));
     },
     [](HeroPassiveFixture& f) {
         auto* card = HeroPassiveFixture::Passive<PassiveUndeadMage4>(f.hero);
         ASSERT_NE(card, nullptr);
         EXPECT_TRUE(card->hooked);
         EXPECT_EQ(card->acts, 0);
         EXPECT_EQ(1, HeroPassiveFixture::Copies("FrozenPotion")) << "the reaction ran once";
     }},
    // Every enemy within 3 of the victim (the victim too) is slowed and poisoned; one
    // farther off is not.
    {"RangerSlowsAndPoisonsAroundTheVictim", "UndeadSilvanas", {{kRanger, 1}}, kPoison,
     [](HeroPassiveFixture& f) {
         Board(f, 5.0f);
         f.units["near"] = f.Enemy("Near", 7.0f, 100000, 100000);
         f.units["far"] = f.Enemy("Far", 9.0f, 100000, 100000);
     },
     Hit,
     [](HeroPassiveFixture& f) {
         const engine::BigInteger tick = Utility::MultiWithFloat(f.hero->heroAbillity->GetDamage(), 2 * 0.15f);
         for (const char* name : {"foe", "near"}) {
             SCOPED_TRACE(name);
             const Buff* slow = HeroPassiveFixture::BuffOn(f.U(name), "Slow");
             ASSERT_NE(slow, nullptr);
             EXPECT_FLOAT_EQ(slow->value2, 50);
             EXPECT_FALSE(slow->buffIcon) << "the slow shows no icon";
             const Buff* poison = HeroPassiveFixture::BuffOn(f.U(name), kRanger);
             ASSERT_NE(poison, nullptr);
             EXPECT_EQ(poison->value1, tick);
             EXPECT_FLOAT_EQ(poison->Duration, 5);
             EXPECT_TRUE(poison->buffIcon);
         }
         EXPECT_EQ(HeroPassiveFixture::BuffOn(f.U("far"), "Slow"), nullptr);
         EXPECT_EQ(HeroPassiveFixture::BuffOn(f.U("far"), kRanger), nullptr);
         EXPECT_EQ(1, HeroPassiveFixture::Acts(f.hero));
     }},
    {"RangerPoisonChanceZero", "UndeadSilvanas", {{kRanger, 1}}, kNoPoison,
     [](HeroPassiveFixture& f) { Board(f, 5.0f); }, Hit,
     [](HeroPassiveFixture& f) {
         EXPECT_EQ(HeroPassiveFixture::BuffOn(f.U("foe"), "Slow"), nullptr);
         EXPECT_EQ(HeroPassiveFixture::BuffOn(f.U("foe"), kRanger), nullptr);
     }},
    // The Ruby's chance is the value of the single card: above 100 every kill pays one; at 0
    // or without its row none.
    {"RangerRubyOnEveryKillAboveAHundred", "UndeadSilvanas", {{kRanger, 1}, {kRanger + "1", 0}},
     With(kNoPoison, Worth(kRanger + "1", 150)), RubyBoard, TwoKills,
     [](HeroPassiveFixture& f) {
         EXPECT_EQ(f.save->userDataPlayer.gem, 12);
         EXPECT_EQ(2, HeroPassiveFixture::Acts(f.hero));
     }},
    {"RangerNoRubyAtZero", "UndeadSilvanas", {{kRanger, 1}, {kRanger + "1", 0}},
     With(kNoPoison, Worth(kRanger + "1", 0)), RubyBoard, TwoKills,
     [](HeroPassiveFixture& f) { EXPECT_EQ(f.save->userDataPlayer.gem, 10); }},
    {"RangerNoRubyWithoutTheCardsRow", "UndeadSilvanas", {{kRanger, 1}}, kNoPoison, RubyBoard, TwoKills,
     [](HeroPassiveFixture& f) { EXPECT_EQ(f.save->userDataPlayer.gem, 10); }},
};

}  // namespace

TEST_P(UndeadPassives, Case) { Play(); }

INSTANTIATE_TEST_SUITE_P(Rows, UndeadPassives, ::testing::ValuesIn(kRows), HeroPassiveTable::Named);

// The dark ranger's archers need the real board and roster.
class RangerArchers : public HeroSummonFixture {
protected:
    static constexpr const char* kCard = "Passive_UndeadSilvanas4";
    static constexpr const char* kArcher = "SummonArcher";

    // The ranger holding her archers' card: a cap of `value1` (the first upgrade worth 0),
    // a pass every 5 s, never veterans.
    HeroStateControl* Ranger(float value1) {
        return Hero("UndeadSilvanas", {{kCard, 1}},
                    {{kCard, {{"value1", value1}, {"value4", 5}}},
                     {std::string(kCard) + "_1", {{"value1", 0}, {"perlevel1", 0}}},
                     {std::string(kCard) + "_2", {{"value1", 0}, {"perlevel1", 0}}}});
    }
};

// Squads the player placed count toward the cap; a wiped squad lets the next pass summon.
TEST_F(RangerArchers, SummonUpToTheCapCountingPlacedSquads) {
    ASSERT_NE(legion->GenerateUnit(kArcher, 1, 1, -1, false, false), nullptr) << "a squad the player placed";
    HeroStateControl* ranger = Ranger(2);
    ASSERT_NE(ranger, nullptr);
    world.RunFor(3.5f);
    EXPECT_EQ(2, Squads(kArcher)) << "one more at 3 s";
    world.RunFor(10.0f);
    EXPECT_EQ(2, Squads(kArcher)) << "at the cap";
    Wipe(kArcher);
    world.RunFor(5.0f);
    EXPECT_EQ(1, Squads(kArcher)) << "one a pass";
    world.RunFor(5.0f);
    EXPECT_EQ(2, Squads(kArcher));
    EXPECT_EQ(3, HeroPassiveFixture::Acts(ranger));
}

// A unit key the roster has no template for: every pass still waits its period (the battle
// goes on), and the battle's log names the key once.
TEST_F(RangerArchers, AnUnknownUnitWaitsEachPassAndLogsOnce) {
    Row(kCard)->valuetype = "NoSuchArcher";
    engine::testing::LogCapture log;
    HeroStateControl* ranger = Ranger(2);
    ASSERT_NE(ranger, nullptr);
    world.RunFor(20.0f);
    int lines = 0;
    for (const auto& line : log.lines()) lines += line.text.find("NoSuchArcher") != std::string::npos ? 1 : 0;
    EXPECT_EQ(1, lines);
    EXPECT_EQ(0, HeroPassiveFixture::Acts(ranger));
}

// The passes end when the ranger falls: no squad after her death, none after a revival.
TEST_F(RangerArchers, EndsWhenTheRangerFalls) {
    HeroStateControl* ranger = Ranger(3);
    ASSERT_NE(ranger, nullptr);
    world.RunFor(3.5f);
    EXPECT_EQ(1, Squads(kArcher));
    ranger->isDying = true;
    world.RunFor(6.0f);
    ranger->isDying = false;
    world.RunFor(12.0f);
    EXPECT_EQ(1, Squads(kArcher));
}
