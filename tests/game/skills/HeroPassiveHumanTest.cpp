// The fire mage's passives on a small board, through the game's own paths: the bolt passes,
// the bonus hits of its skill hits on frozen and burning victims, and the blast of its basic
// hits. Chances are forced by the card rows (100 always, 0 never).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/combat/AOEDamage.h"
#include "game/combat/HeroBuffAbillity.h"
#include "game/foundation/Utility.h"
#include "game/skills/PassiveHumanFireMage.h"
#include "game/skills/PassiveHumanFireMage4.h"
#include "tests/game/skills/HeroPassiveFixture.h"

namespace {

using F = HeroPassiveFixture;

const char* const kBolt = "HumanFireMage";  // the bolt's effect entry
const char* const kBlast = "Effect/PassiveZone_HumanFireMage4";

// A bolt pass every 3 s (value4 3, the second upgrade unheld at 0).
const HeroPassiveFixture::Cards kBolts = {{"Passive_HumanFireMage", 1}};
// Both bonus-hit cards on the board at a certain chance.
const HeroPassiveFixture::RowOverrides kSureBonus = {{"Passive_HumanFireMage1", {{"value1", 100}, {"perlevel1", 0}}},
                                                     {"Passive_HumanFireMage4_3", {{"value1", 100}, {"perlevel1", 0}}}};

void Burn(F& f, const std::string& name) { f.U(name)->heroBuffAbillity->SetDebuff("Burn", 20.0f, f.hero->heroAbillity.get(), 0.0f); }

void Foes(F& f) {
    f.units["target"] = f.Enemy("Target", 3, 100000, 100000);
    for (int i = 0; i < 3; ++i) f.units["foe" + std::to_string(i)] = f.Enemy("Foe" + std::to_string(i), 4.0f + i, 100000, 100000);
    f.hero->target = f.U("target")->gameObject();
}

// Plays up to just before the first pass (3 s), sets `burning` foes burning (a burn lasts
// 3 s) and runs the pass's first frames.
void ToThePass(F& f, int burning) {
    f.RunFor(2.9f);
    for (int i = 0; i < burning; ++i) Burn(f, "foe" + std::to_string(i));
    f.RunFor(0.15f);
}

// The skill hit's victim at 3 (within the mage's reach, so the bonus hits are not dropped).
void Victim(F& f, bool frozen, bool burning) {
    HeroStateControl* v = f.Enemy("Victim", 3, 100000, 100000);
    f.units["victim"] = v;
    v->isFrozen = frozen;
    f.units["foe"] = f.Enemy("Other", 6, 100000, 100000);
    f.hero->target = f.U("foe")->gameObject();
    if (burning) Burn(f, "victim");
}

// The victim's hits from here on (a skill hit of the hero counts one).
void CountVictim(F& f) { f.counts["victim"] = &f.CountHits(f.U("victim")); }
int VictimHits(F& f) { return *f.counts.at("victim"); }

// The bonus hits: the two bonus cards certain, the bolt passes out of the way.
HeroPassiveCase Bonus(const char* name, bool frozen, bool burning, bool skillHit, int hits,
                      HeroPassiveFixture::Cards cards = {{"Passive_HumanFireMage", 1}, {"Passive_HumanFireMage1", 0},
                                                         {"Passive_HumanFireMage4", 0}}) {
    HeroPassiveFixture::RowOverrides numbers = {{"Passive_HumanFireMage", {{"value4", 1000}}}};
    for (const auto& [card, n] : cards) {
        for (const auto& sure : kSureBonus) {
            if (sure.first == card || (card == "Passive_HumanFireMage4" && sure.first == "Passive_HumanFireMage4_3")) {
                numbers.push_back(sure);
            }
        }
    }
    return {name, "HumanFireMage", cards, numbers,
            [frozen, burning](F& f) {
                Victim(f, frozen, burning);
                CountVictim(f);
            },
            [skillHit](F& f) {
                if (skillHit) {
                    F::SkillHit(f.hero, f.U("victim"));
                } else {
                    F::BasicHit(f.hero, f.U("victim"));
                }
                f.RunFor(0.1f);
            },
            [hits](F& f) {
                EXPECT_EQ(VictimHits(f), hits);
                EXPECT_EQ(F::Acts<PassiveHumanFireMage>(f.hero), hits - 1) << "one act per bonus hit";
            }};
}

const HeroPassiveCase kRows[] = {
    {"BoltAtTargetAtOnceThenAtTwoOfThreeBurning", "HumanFireMage", {{"Passive_HumanFireMage", 1}, {"Passive_HumanFireMage_1", 1}},
     {{"Passive_HumanFireMage", {{"value4", 3}, {"value2", 1}}}},
     Foes, [](F& f) { ToThePass(f, 3); },
     [](F& f) {
         EXPECT_EQ(F::Shots(kBolt), 1) << "the target's bolt leaves with the pass";
         f.RunFor(0.5f);
         EXPECT_EQ(F::Shots(kBolt), 2) << "0.5 s later: value2 1 + the first upgrade 1 burning enemies";
         EXPECT_EQ(F::Acts(f.hero), 1);
     }},
    {"NoBurningEnemyOnlyTheTarget", "HumanFireMage", kBolts, {{"Passive_HumanFireMage", {{"value4", 3}, {"value2", 3}}}},
     Foes, [](F& f) { ToThePass(f, 0); f.RunFor(0.5f); },
     [](F& f) {
         EXPECT_EQ(F::Acts(f.hero), 1);
         EXPECT_LE(F::Shots(kBolt), 1);
     }},
    Bonus("FrozenAndBurningVictimTakesBothBonusHits", true, true, true, 3),
    Bonus("FrozenVictimTakesOneBonusHit", true, false, true, 2),
    Bonus("BurningVictimTakesOneBonusHit", false, true, true, 2),
    Bonus("PlainVictimTakesNoBonusHit", false, false, true, 1),
    Bonus("BasicHitsBringNoBonusHit", true, true, false, 1),
    Bonus("WithoutTheBonusCardRowsNoBonusHit", true, true, true, 1, {{"Passive_HumanFireMage", 1}}),
};

}  // namespace

class HumanFireMageBolts : public HeroPassiveTable {};
TEST_P(HumanFireMageBolts, Case) { Play(); }
INSTANTIATE_TEST_SUITE_P(Rows, HumanFireMageBolts, ::testing::ValuesIn(kRows), HeroPassiveTable::Named);

namespace {

// The heal of the third upgrade at level 1 (worth 10) on a most HP of 1000: 10 × 0.01 of it
// (the factor cut to three decimals).
engine::BigInteger Tenth() { return Utility::MultiWithFloat(engine::BigInteger(1000), 10.0f * 0.01f); }

// One foe at 3, the hero's target.
void Target(F& f) {
    f.units["foe"] = f.Enemy("Foe", 3, 100000, 100000);
    f.hero->target = f.U("foe")->gameObject();
}

const HeroPassiveCase kBlastRows[] = {
    {"ABasicHitBlastsAZoneTowardsTheTarget", "HumanFireMage", {{"Passive_HumanFireMage4", 1}},
     {{"Passive_HumanFireMage4", {{"perlevel1", 100}}}}, Target,
     [](F& f) { F::BasicHit(f.hero, f.U("foe")); },
     [](F& f) {
         std::vector<AOEDamage*> zones = F::Zones(kBlast);
         ASSERT_EQ(zones.size(), 1u);
         ASSERT_TRUE(zones[0]->attackInfo);
         EXPECT_EQ(zones[0]->attackInfo->skillName, "Passive_HumanFireMage4");
         EXPECT_TRUE(zones[0]->attackInfo->isSkill);
         EXPECT_FALSE(zones[0]->attackInfo->isOnHit);
         EXPECT_TRUE(zones[0]->isPlayer);
         EXPECT_GT(zones[0]->transform().forward().x, 0.9f) << "it faces the target";
         EXPECT_EQ(F::Acts(f.hero), 1);
     }},
    {"NoChanceNoBlast", "HumanFireMage", {{"Passive_HumanFireMage4", 1}}, {{"Passive_HumanFireMage4", {{"perlevel1", 0}}}},
     Target, [](F& f) { F::BasicHit(f.hero, f.U("foe")); },
     [](F& f) {
         EXPECT_EQ(F::Copies(kBlast), 0);
         EXPECT_EQ(F::Acts(f.hero), 0);
     }},
    {"SkillHitsBlastNothing", "HumanFireMage", {{"Passive_HumanFireMage4", 1}}, {{"Passive_HumanFireMage4", {{"perlevel1", 100}}}},
     Target, [](F& f) { F::SkillHit(f.hero, f.U("foe")); }, [](F&) { EXPECT_EQ(F::Copies(kBlast), 0); }},
    {"WithoutATargetNoBlast", "HumanFireMage", {{"Passive_HumanFireMage4", 1}}, {{"Passive_HumanFireMage4", {{"perlevel1", 100}}}},
     [](F& f) {
         Target(f);
         f.hero->target = nullptr;
     },
     [](F& f) { F::BasicHit(f.hero, f.U("foe")); }, [](F&) { EXPECT_EQ(F::Copies(kBlast), 0); }},
    // The third upgrade at level 1 is worth 10: the hero heals a tenth of its most HP.
    {"TheThirdUpgradeHealsWithTheBlast", "HumanFireMage", {{"Passive_HumanFireMage4", 1}, {"Passive_HumanFireMage4_3", 1}},
     {{"Passive_HumanFireMage4", {{"perlevel1", 100}}}},
     [](F& f) {
         Target(f);
         F::WithHP(f.hero, 100, 1000);
     },
     [](F& f) { F::BasicHit(f.hero, f.U("foe")); },
     [](F& f) {
         EXPECT_EQ(F::HP(f.hero), engine::BigInteger(100) + Tenth());
         EXPECT_EQ(F::Copies(kBlast), 1);
     }},
};

}  // namespace

class HumanFireMageBlast : public HeroPassiveTable {};
TEST_P(HumanFireMageBlast, Case) { Play(); }
INSTANTIATE_TEST_SUITE_P(Rows, HumanFireMageBlast, ::testing::ValuesIn(kBlastRows), HeroPassiveTable::Named);

class HumanFireMagePassives : public HeroPassiveFixture {};

// A skill hit's record that names no victim unit gives no bonus hit and draws nothing.
TEST_F(HumanFireMagePassives, ARecordWithoutAVictimDoesNothing) {
    HeroStateControl* mage = Hero("HumanFireMage", 0, {{"Passive_HumanFireMage", 1}, {"Passive_HumanFireMage1", 0}},
                                  kSureBonus);
    AttackInfoHandle record = mage->animationContol->CreateAttackInfo(1.0f, 0.0f, nullptr, mage, true, false);
    ASSERT_TRUE(record);
    mage->OnEventNormalHit.Invoke(*record);
    record->tgtUnit = engine::GameObject::Create("CastleBlock");
    mage->OnEventNormalHit.Invoke(*record);
    EXPECT_EQ(Acts(mage), 0);
}

// The proc heals whether or not its zone spawns: a zone template that builds nothing.
TEST_F(HumanFireMagePassives, TheHealComesAlsoWhenTheZoneDoesNotSpawn) {
    HeroStateControl* mage = Hero("HumanFireMage", 0, {{"Passive_HumanFireMage4", 1}, {"Passive_HumanFireMage4_3", 1}},
                                  {{"Passive_HumanFireMage4", {{"perlevel1", 100}}}});
    HeroStateControl* foe = Enemy("Foe", 3, 100000, 100000);
    mage->target = foe->gameObject();
    WithHP(mage, 100, 1000);
    auto* blast = Passive<PassiveHumanFireMage4>(mage);
    ASSERT_NE(blast, nullptr);
    engine::Resources::Register("Test/NoZone", [](engine::Transform*) -> engine::GameObject* { return nullptr; });
    blast->targetEffect = engine::Resources::Load("Test/NoZone");
    BasicHit(mage, foe);
    EXPECT_EQ(HP(mage), engine::BigInteger(100) + Tenth());
    EXPECT_EQ(blast->acts, 1);
}
