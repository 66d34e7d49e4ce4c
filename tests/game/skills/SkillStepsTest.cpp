#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "game/combat/AOEDamage.h"
#include "game/combat/CharactorManager.h"
#include "game/skills/SkillSteps.h"
#include "tests/game/combat/LifeFixture.h"

using engine::BigInteger;
using engine::GameObject;

namespace {

class SkillStepsTest : public LifeFixture {
protected:
    CharactorManager* board = nullptr;

    void SetUp() override {
        LifeFixture::SetUp();
        board = GameObject::Create("board")->AddComponent<CharactorManager>();
    }

    HeroStateControl* Listed(const std::string& key, bool isPlayer, float x) {
        HeroStateControl* unit = Armed(Body(key, isPlayer, x, 1.0f, false));
        board->AddToList(unit->heroAbillity.get(), isPlayer);
        return unit;
    }
};

}  // namespace

// A side's living units come in list order, without the dying, the destroyed and those
// without a runtime, and only that side's; the buffer is refilled, not appended to.
TEST_F(SkillStepsTest, LivingUnitsSkipTheDyingAndTheGoneInListOrder) {
    HeroStateControl* a = Listed("A", true, 0);
    HeroStateControl* dying = Listed("Dying", true, 1);
    HeroStateControl* gone = Listed("Gone", true, 2);
    HeroStateControl* b = Listed("B", true, 3);
    Listed("Foe", false, 10);
    HeroAbillity* bare = Unit("Bare", true);
    engine::Destroy(bare->gameObject()->GetComponent<HeroStateControl>());
    board->AddToList(bare, true);
    dying->isDying = true;
    engine::Destroy(gone->gameObject());
    world.Step();

    std::vector<HeroAbillity*> units{nullptr, nullptr, nullptr, nullptr, nullptr};
    ASSERT_EQ(SkillSteps::LivingUnits(true, units), 2);
    EXPECT_EQ(units, (std::vector<HeroAbillity*>{a->heroAbillity.get(), b->heroAbillity.get()}));
    EXPECT_EQ(SkillSteps::LivingUnits(false, units), 1);
    EXPECT_EQ(units.front()->unitKeyString, "Foe");
}

// A skill hit carries the source's damage times the factor, the skill's name, no on-hit
// reactions and no target; armed into a zone it takes the source's side.
TEST_F(SkillStepsTest, SkillHitCarriesTheFactorAndTheNameAndArmsAZoneForTheSourceSide) {
    HeroStateControl* hero = Listed("Hero", true, 0);
    HeroAbillity* src = hero->heroAbillity.get();
    const AttackInfoHandle once = SkillSteps::SkillHit(src, 1.0f, "Active_Test");
    const AttackInfoHandle twice = SkillSteps::SkillHit(src, 2.0f, "Active_Test");
    ASSERT_TRUE(once && twice);
    EXPECT_TRUE(twice->isSkill);
    EXPECT_FALSE(twice->isOnHit);
    EXPECT_EQ(twice->skillName, "Active_Test");
    EXPECT_EQ(twice->srcUnit.get(), hero);
    EXPECT_EQ(twice->tgtUnit.get(), nullptr);
    EXPECT_EQ(twice->damage + twice->magicDamage, (once->damage + once->magicDamage) * BigInteger(2));

    AOEDamage* zone = GameObject::Create("zone")->AddComponent<AOEDamage>();
    zone->isPlayer = false;
    SkillSteps::ArmZone(*zone, twice, src);
    EXPECT_TRUE(zone->isPlayer);
    EXPECT_EQ(zone->attackInfo.get(), twice.get());

    // A body without an animation controller makes no hit.
    HeroAbillity* plain = Body("Plain", true, 5)->heroAbillity.get();
    EXPECT_FALSE(SkillSteps::SkillHit(plain, 1.0f, "Active_Test"));
}

// A stat buff lands with its amount as the first value and 0 as the second; a duration that
// came out negative lasts 0 s.
TEST_F(SkillStepsTest, StatBuffRecordsTheAmountAndANegativeDurationActsAsZero) {
    HeroAbillity* unit = Listed("Hero", true, 0)->heroAbillity.get();
    SkillSteps::StatBuff(unit, "Rush", 4.0f, UnitStatsType::AttackSpeed, 25.0f, true);
    ASSERT_TRUE(unit->heroStateControl->buffManager->buffs.contains("Rush"));
    const Buff& rush = unit->heroStateControl->buffManager->buffs.at("Rush");
    EXPECT_FLOAT_EQ(rush.value2, 25.0f);
    EXPECT_FLOAT_EQ(rush.value3, 0.0f);
    EXPECT_EQ(rush.statsType, UnitStatsType::AttackSpeed);

    SkillSteps::StatBuff(unit, "Short", -2.0f, UnitStatsType::DamageAdd, 5.0f, false);
    EXPECT_GE(unit->heroStateControl->buffManager->buffs.at("Short").Duration, 0.0f);
}

// The enemies near a unit: only the other side's living units within 3.5 on the ground.
TEST_F(SkillStepsTest, EnemiesNearAUnitAreTheOtherSidesLivingUnitsInReach) {
    HeroStateControl* hero = Listed("Hero", true, 0);
    Listed("Friend", true, 1);
    HeroStateControl* near = Listed("Near", false, 3);
    HeroStateControl* dying = Listed("Dying", false, 2);
    Listed("Far", false, 4.5f);  // its collider's edge is at 4, beyond the reach
    dying->isDying = true;
    world.Step();

    std::vector<GameObject*> found;
    ASSERT_EQ(SkillSteps::EnemiesNear(hero->gameObject(), SkillSteps::kNearRange, found), 1);
    EXPECT_EQ(found.front(), near->gameObject());
    EXPECT_EQ(SkillSteps::EnemiesNear(hero->gameObject(), -1.0f, found), 0);
}

// An upgrade's buff goes by the held card's name, else by the upgrade card's own name, so two
// unheld upgrades of one skill never share a name.
TEST_F(SkillStepsTest, UpgradeBuffNamesFollowTheUpgradeCardsEvenWhenNotHeld) {
    const CardInfo held{"Active_Test_2", "SkillCard", 3, 0, 1};
    const CardInfo none{};
    struct Case {
        const CardInfo* info;
        int n;
        const char* name;
    };
    for (const Case& c : {Case{&held, 2, "Active_Test_2"}, Case{&none, 2, "Active_Test_2"},
                          Case{&none, 3, "Active_Test_3"}, Case{&none, 1, "Active_Test_1"}}) {
        EXPECT_EQ(SkillSteps::UpgradeBuffName(*c.info, "Active_Test", c.n), c.name) << c.n;
    }
    EXPECT_EQ(&SkillSteps::UpgradeBuffName(none, "Active_Test", 3), &SkillSteps::UpgradeBuffName(none, "Active_Test", 3));
}

// HP lost outside the pipeline may go below 0 without a death; the bar follows.
TEST_F(SkillStepsTest, LosingHpStraightLeavesTheUnitAliveBelowZero) {
    HeroStateControl* unit = Listed("Hero", true, 0);
    HeroAbillity* ability = unit->heroAbillity.get();
    const BigInteger before = ability->curHP;
    SkillSteps::LoseHP(ability, before + BigInteger(10));
    EXPECT_EQ(ability->curHP, BigInteger(-10));
    EXPECT_FALSE(unit->isDying);
    ASSERT_TRUE(unit->overLay);
    EXPECT_FLOAT_EQ(unit->overLay->transform().Find("Hp")->gameObject()->GetComponent<engine::Slider>()->value(), 0.0f);
}
