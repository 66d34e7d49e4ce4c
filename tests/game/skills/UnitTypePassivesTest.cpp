// The unit-type passives: held as level cards of a squad type, placed on every player body of
// that type, set off by the body's basic hits or its death.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/combat/AOEDamage.h"
#include "game/combat/HeroShootObj.h"
#include "game/foundation/Utility.h"
#include "game/skills/PassvieOrcArcher1.h"
#include "tests/game/skills/HeroPassiveFixture.h"

namespace {

class UnitTypePassives : public HeroPassiveFixture {
protected:
    // A body of the type holding the card (and `more`), a foe at `foeX` as its target.
    HeroStateControl* Holding(const std::string& card, UNIYTYPE type, const Overrides& overrides,
                              std::vector<std::pair<std::string, int>> more = {}, float foeX = 1.0f) {
        ShippedRow(card, overrides);
        more.emplace_back(card, 1);
        Hold(more);
        HeroStateControl* body = Carrier("Body", 0, type);
        foe = Enemy("Foe", foeX);
        body->target = foe->gameObject();
        return body;
    }
    // A killing blow of the foe on `body`.
    void Fell(HeroStateControl* body) {
        WithHP(body, 1, 0);
        BasicHit(foe, body, 50);
    }
    HeroStateControl* foe = nullptr;
};

}  // namespace

// Unheld, nothing is placed; a body of another type gets nothing either.
TEST_F(UnitTypePassives, OnlyHeldCardsOfTheBodysTypePlaceTheirPassive) {
    ShippedRow("PassiveOrcMage0");
    EXPECT_EQ(Passive(Carrier("Unheld", 0, UNIYTYPE::MAGE)), nullptr);
    Hold({{"PassiveOrcMage0", 1}});
    EXPECT_EQ(Passive(Carrier("Sword", 2, UNIYTYPE::SWORD)), nullptr);
    PassiveEffect* mage = Passive(Carrier("Mage", 4, UNIYTYPE::MAGE));
    ASSERT_NE(mage, nullptr);
    EXPECT_TRUE(mage->hooked);
    EXPECT_EQ(mage->cardInfo.cardLv, 1);
}

// The chance is perlevel1 plus the first stat card's value, held or not; each zone grows its
// template's pass count by the second stat card's value, from the template each time.
struct MageCase {
    float perlevel1;
    float stats1Value1;  // the unheld first stat card's value
    int zones;           // out of 3 hits
};

class OrcMageChance : public UnitTypePassives, public ::testing::WithParamInterface<MageCase> {};

TEST_P(OrcMageChance, AddsTheFirstStatCardAndZonesGrowFromTheTemplate) {
    const MageCase& c = GetParam();
    ShippedRow("PassiveOrcMage0");
    ShippedRow("PassiveOrcMage0_Stats_1", {{"value1", c.stats1Value1}, {"perlevel1", 0}});
    HeroStateControl* mage = Holding("PassiveOrcMage0", UNIYTYPE::MAGE, {{"perlevel1", c.perlevel1}},
                                     {{"PassiveOrcMage0_Stats_2", 3}});
    PassiveEffect* effect = Passive(mage);
    ASSERT_NE(effect, nullptr);
    EXPECT_FLOAT_EQ(effect->cardValue2, 3) << "0 + 1 × level 3";
    for (int i = 0; i < 3; ++i) BasicHit(mage, foe);
    EXPECT_EQ(effect->acts, c.zones);
    const std::vector<AOEDamage*> zones = Zones("Effect/PassiveZone_OrcMage0");
    ASSERT_EQ(static_cast<int>(zones.size()), c.zones);
    for (AOEDamage* zone : zones) {
        EXPECT_EQ(zone->loopCount, 2 + 3) << "the template's 2, grown once";
        EXPECT_FLOAT_EQ(zone->transform().position().x, 1) << "at the enemy";
        ASSERT_TRUE(zone->attackInfo);
        EXPECT_TRUE(zone->attackInfo->isDot);
        EXPECT_FALSE(zone->attackInfo->isOnHit);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, OrcMageChance,
                         ::testing::Values(MageCase{100, 0, 3}, MageCase{0, 0, 0}, MageCase{-20, 100, 3},
                                           MageCase{60, -60, 0}));

// At its death the body bursts once for a share of its health, as magic damage only, the zone
// widened by the second stat card.
TEST_F(UnitTypePassives, UndeadShieldBurstsOnceAtDeathForAShareOfItsHealth) {
    HeroStateControl* shield = Holding("PassiveUndeadShield0", UNIYTYPE::SHIELD, {{"perlevel1", 20}},
                                       {{"PassiveUndeadShield0_Stats_2", 2}}, 3.0f);
    PassiveEffect* effect = Passive(shield);
    ASSERT_NE(effect, nullptr);
    const engine::BigInteger health = shield->heroAbillity->GetHealth();
    Fell(shield);
    ASSERT_TRUE(shield->isDying);
    EXPECT_EQ(effect->acts, 1);
    const std::vector<AOEDamage*> zones = Zones("Effect/PassiveZone_UndeadShield0");
    ASSERT_EQ(zones.size(), 1u);
    ASSERT_TRUE(zones[0]->attackInfo);
    EXPECT_EQ(zones[0]->attackInfo->damage, engine::BigInteger(0));
    // (20 + the unheld first card's 0) × 0.01 in floats, cut to three decimals: 19.9 %.
    EXPECT_EQ(zones[0]->attackInfo->magicDamage, Utility::MultiWithFloat(health, (20.0f + 0.0f) * 0.01f));
    EXPECT_GT(zones[0]->attackInfo->magicDamage, engine::BigInteger(0));
    EXPECT_FALSE(zones[0]->attackInfo->isOnHit);
    EXPECT_FLOAT_EQ(zones[0]->range, 3 * 1.2f) << "× (1 + 10 × 2 / 100)";
    EXPECT_FLOAT_EQ(zones[0]->transform().localScale().x, 1.2f);
    EXPECT_FLOAT_EQ(zones[0]->transform().position().x, 0) << "where the body fell";
    BasicHit(foe, shield, 50);
    EXPECT_EQ(effect->acts, 1) << "a dead body is not hit again";
}

// A basic hit with a target may set off a zone at the enemy carrying the card's name; without a
// target nothing.
TEST_F(UnitTypePassives, OrcArcherZoneNeedsATargetAndCarriesTheCardName) {
    HeroStateControl* archer = Holding("PassvieOrcArcher0", UNIYTYPE::ARCHER, {{"value4", 100}});
    PassiveEffect* effect = Passive(archer);
    ASSERT_NE(effect, nullptr);
    BasicHit(archer, foe);
    ASSERT_EQ(effect->acts, 1);
    const std::vector<AOEDamage*> zones = Zones("Effect/PassiveZone_OrcArcher0");
    ASSERT_EQ(zones.size(), 1u);
    EXPECT_EQ(zones[0]->attackInfo->skillName, "PassvieOrcArcher0");
    EXPECT_FALSE(zones[0]->attackInfo->isSkill);
    archer->target = nullptr;
    BasicHit(archer, foe);
    EXPECT_EQ(effect->acts, 1);
}

// The bounce goes to the farthest other living enemy within 10 of the one hit, never back to
// it and never past x 30; alone, or with the hit's source gone, nothing.
TEST_F(UnitTypePassives, OrcArcherBouncesToTheFarthestOtherEnemyWithinTen) {
    HeroStateControl* archer = Holding("PassvieOrcArcher1", UNIYTYPE::ARCHER, {{"value4", 100}}, {}, 24.0f);
    PassiveEffect* effect = Passive(archer);
    ASSERT_NE(effect, nullptr);
    BasicHit(archer, foe);
    EXPECT_EQ(effect->acts, 0) << "alone: nothing";
    EXPECT_EQ(Copies("Effect/PassiveShot_OrcArcher1"), 0);

    HeroStateControl* near = Enemy("Near", 27);
    HeroStateControl* far = Enemy("Far", 17);
    Enemy("PastThirty", 31);
    Enemy("Beyond", 13);
    (void)near;
    BasicHit(archer, foe);
    ASSERT_EQ(effect->acts, 1);
    const std::vector<engine::GameObject*> shots = CopiesOf("Effect/PassiveShot_OrcArcher1");
    ASSERT_EQ(shots.size(), 1u);
    HeroShootObj* shot = shots[0]->GetComponent<HeroShootObj>();
    ASSERT_TRUE(shot && shot->attackInfo);
    EXPECT_EQ(shot->attackInfo->tgtUnit.get(), far->gameObject());
    EXPECT_EQ(shot->attackInfo->srcUnit.get(), archer);
    EXPECT_TRUE(shot->attackInfo->isRange);
    EXPECT_FALSE(shot->attackInfo->isSkill);

    // A hit whose source is gone bounces nowhere.
    AttackInfoHandle orphan = AttackInfo::Create(engine::BigInteger(1), 0, 0, 0);
    orphan->tgtUnit = foe->gameObject();
    archer->OnBaseHit(*orphan);
    EXPECT_EQ(effect->acts, 1);
    EXPECT_EQ(world.log().Failures(), 0);
}

// A pooled zone used again starts from its template's size: the bursts of two shield bearers
// falling one after the other are the same size.
TEST_F(UnitTypePassives, UndeadShieldBurstsOneAfterAnotherAreTheSameSize) {
    HeroStateControl* first = Holding("PassiveUndeadShield0", UNIYTYPE::SHIELD, {{"perlevel1", 20}},
                                      {{"PassiveUndeadShield0_Stats_2", 2}}, 3.0f);
    HeroStateControl* second = Carrier("Second", -1, UNIYTYPE::SHIELD);
    for (HeroStateControl* shield : {first, second}) {
        SCOPED_TRACE(shield->gameObject()->name);
        PassiveEffect* effect = Passive(shield);
        ASSERT_NE(effect, nullptr);
        Fell(shield);
        ASSERT_TRUE(shield->isDying);
        EXPECT_EQ(effect->acts, 1);
        const std::vector<AOEDamage*> zones = Zones("Effect/PassiveZone_UndeadShield0");
        ASSERT_EQ(zones.size(), 1u);
        EXPECT_FLOAT_EQ(zones[0]->range, 3 * 1.2f);
        EXPECT_FLOAT_EQ(zones[0]->transform().localScale().x, 1.2f);
        world.RunFor(1.5f);  // the zone goes back to its pool; the body is still there
        EXPECT_TRUE(Zones("Effect/PassiveZone_UndeadShield0").empty());
    }
}

// A body that rises again keeps its passive: its next death bursts again.
TEST_F(UnitTypePassives, UndeadShieldBurstsAgainAtADeathAfterARevival) {
    HeroStateControl* shield = Holding("PassiveUndeadShield0", UNIYTYPE::SHIELD, {{"perlevel1", 20}}, {}, 3.0f);
    PassiveEffect* effect = Passive(shield);
    ASSERT_NE(effect, nullptr);
    shield->heroAbillity->stateCalulated.statsDic[UnitStatsCalulated::Index(UnitStatsType::Revive)] = 100;
    Fell(shield);
    ASSERT_TRUE(shield->isDying);
    EXPECT_EQ(effect->acts, 1);
    world.RunFor(2.5f);  // it rises 2 s after its fall
    ASSERT_FALSE(shield->isDying);
    ASSERT_EQ(Passive(shield), effect);
    Fell(shield);
    ASSERT_TRUE(shield->isDying);
    EXPECT_EQ(effect->acts, 2);
    EXPECT_EQ(Zones("Effect/PassiveZone_UndeadShield0").size(), 1u) << "the second burst; the first is gone";
}
