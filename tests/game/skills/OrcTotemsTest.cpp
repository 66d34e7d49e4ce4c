// The orc heroes' totems in the lobby's battle: the king's healing totems and the warlock's
// shadow totems, raised on the real board from the roster's templates. The waves are stopped
// and the enemies sent far off, so that only the totems change what a case reads.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "game/combat/CharactorManager.h"
#include "game/foundation/SaveManager.h"
#include "game/run/SpawnManager.h"
#include "game/skills/PassiveOrcKing4.h"
#include "game/skills/PassiveOrcWarlock.h"
#include "tests/game/skills/HeroSummonFixture.h"

namespace {

class OrcTotems : public HeroSummonFixture {
protected:
    void SetUp() override {
        HeroSummonFixture::SetUp();
        if (SpawnManager::instance) SpawnManager::instance->StopGen();
        for (const auto& unit : CharactorManager::instance->GetHeroList(false)) {
            if (!unit) continue;
            engine::Vector3 at = unit->transform().position();
            at.x += 400.0f;
            unit->transform().SetPosition(at);
        }
    }

    // The living totems of `key` on the board.
    std::vector<HeroStateControl*> Totems(const std::string& key) const {
        std::vector<HeroStateControl*> out;
        for (HeroAbillity* unit : legion->FindUnitByName(key, false)) out.push_back(unit->heroStateControl.get());
        return out;
    }

    // Plays frame by frame until a totem of `key` stands (at most `seconds`); the player's
    // units' HP of the frame before it came, by unit.
    std::map<HeroStateControl*, engine::BigInteger> UntilTotem(const std::string& key, float seconds) {
        std::map<HeroStateControl*, engine::BigInteger> before;
        for (float t = 0; t < seconds && Totems(key).empty(); t += world.frameTime()) {
            before.clear();
            for (const auto& unit : CharactorManager::instance->GetHeroList(true)) {
                if (unit && unit->heroStateControl) before[unit->heroStateControl.get()] = unit->curHP;
            }
            world.Step();
        }
        return before;
    }

    static float Apart(const HeroStateControl* a, const HeroStateControl* b) {
        const engine::Vector3 p = a->transform().position();
        const engine::Vector3 q = b->transform().position();
        return std::sqrt((p.x - q.x) * (p.x - q.x) + (p.z - q.z) * (p.z - q.z));
    }
};

TEST_F(OrcTotems, KingTotemHealsTheUnitsAroundItAtOnceThenEveryInterval) {
    HeroStateControl* king = Hero("OrcKing", {{"Passive_OrcKing4", 1}, {"Passive_OrcKing4_2", 1}, {"Passive_OrcKing4_3", 1}},
                                  {{"Passive_OrcKing4", {{"value2", 30}, {"value4", 1000}, {"perlevel1", 20}, {"perlevel2", 1.5f}}},
                                   {"Passive_OrcKing4_2", {{"value1", 0}, {"perlevel1", 0.5f}}},
                                   {"Passive_OrcKing4_3", {{"value1", 0.5f}, {"perlevel1", 10}}}});
    ASSERT_NE(king, nullptr);
    // Wounded before the totem comes: every player unit lacks 1000.
    world.RunFor(PassiveOrcKing4::kFirstWait - 0.5f);
    ASSERT_TRUE(Totems("TotemHeal").empty()) << "no totem before 10 s";
    for (const auto& unit : CharactorManager::instance->GetHeroList(true)) {
        if (unit) unit->curHP = unit->GetHealth() - engine::BigInteger(1000);
    }
    std::map<HeroStateControl*, engine::BigInteger> before = UntilTotem("TotemHeal", 1.0f);
    std::vector<HeroStateControl*> totems = Totems("TotemHeal");
    ASSERT_EQ(totems.size(), 1u);
    HeroStateControl* totem = totems[0];
    int healed = 0;
    for (const auto& [unit, hp] : before) {
        if (unit == totem || Apart(unit, totem) > PassiveOrcKing4::kHealRange) continue;
        EXPECT_EQ(unit->heroAbillity->curHP, hp + engine::BigInteger(30)) << "the whole part of 10.5 + 20, at once";
        ++healed;
    }
    EXPECT_GE(healed, 1) << "a unit stands near the totem";
    // Then every perlevel2 - the second upgrade (1.5 - 0.5 = 1 s), the totem itself among them.
    totem->heroAbillity->curHP = totem->heroAbillity->GetHealth() - engine::BigInteger(200);
    world.RunFor(0.95f);
    EXPECT_EQ(totem->heroAbillity->curHP, totem->heroAbillity->GetHealth() - engine::BigInteger(200));
    world.RunFor(0.1f);
    EXPECT_EQ(totem->heroAbillity->curHP, totem->heroAbillity->GetHealth() - engine::BigInteger(170));
    EXPECT_GE(HeroPassiveFixture::Passive(king)->acts, 3) << "the squad and two heal passes";
}

// A totem ends after value2 + the hero's TotemTime with a hit of 10000 from itself; one
// sturdier than that stays.
TEST_F(OrcTotems, KingTotemEndsAfterItsLifeUnlessSturdierThanItsEnd) {
    ASSERT_NE(Hero("OrcKing", {{"Passive_OrcKing4", 1}}, {{"Passive_OrcKing4", {{"value2", 3}, {"value4", 4}}}}), nullptr);
    UntilTotem("TotemHeal", PassiveOrcKing4::kFirstWait + 0.5f);
    ASSERT_EQ(Totems("TotemHeal").size(), 1u);
    world.RunFor(3.1f);
    EXPECT_TRUE(Totems("TotemHeal").empty()) << "the end hit killed it";

    UntilTotem("TotemHeal", 1.5f);  // the next pass, 4 s after the first
    ASSERT_EQ(Totems("TotemHeal").size(), 1u);
    HeroStateControl* sturdy = Totems("TotemHeal").front();
    sturdy->heroAbillity->maxHP = engine::BigInteger(50000);
    sturdy->heroAbillity->curHP = engine::BigInteger(50000);
    world.RunFor(3.1f);
    EXPECT_FALSE(sturdy->isDying) << "50000 HP outlast the end hit";
}

// The warlock's totem strikes the first enemy within 10 of it with shadow, first after one
// interval (value3 - the first upgrade) and then every interval.
TEST_F(OrcTotems, WarlockTotemStrikesTheNearestEnemyEveryInterval) {
    HeroStateControl* warlock =
        Hero("OrcWarlock", {{"Passive_OrcWarlock", 1}, {"Passive_OrcWarlock_1", 1}},
             {{"Passive_OrcWarlock", {{"value2", 30}, {"value3", 1.5f}, {"value4", 1000}}},
              {"Passive_OrcWarlock_1", {{"value1", 0}, {"perlevel1", 0.5f}}}});
    ASSERT_NE(warlock, nullptr);
    UntilTotem("TotemTime", PassiveOrcWarlock::kFirstWait + 0.5f);
    std::vector<HeroStateControl*> totems = Totems("TotemTime");
    ASSERT_EQ(totems.size(), 1u);
    HeroStateControl* totem = totems[0];
    HeroStateControl* enemy = nullptr;
    for (const auto& unit : CharactorManager::instance->GetHeroList(false)) {
        if (unit && unit->heroStateControl && !unit->heroStateControl->isDying) enemy = unit->heroStateControl.get();
    }
    ASSERT_NE(enemy, nullptr);
    HeroPassiveFixture::WithHP(enemy, 10000000, 10000000);
    engine::Vector3 near = totem->transform().position();
    near.x += 3.0f;
    // The enemy is kept beside the totem (it would walk off).
    auto play = [&](float seconds) {
        for (float t = 0; t < seconds; t += 0.1f) {
            enemy->transform().SetPosition(near);
            world.RunFor(0.1f);
        }
    };
    const int before = HeroPassiveFixture::Passive(warlock)->acts;
    play(0.9f);
    EXPECT_EQ(HeroPassiveFixture::Passive(warlock)->acts, before) << "the first strike waits one interval";
    play(2.3f);
    EXPECT_EQ(HeroPassiveFixture::Passive(warlock)->acts, before + 3) << "at 1, 2 and 3 s";
}

// The totems' pass goes on without a template under its unit key: no squad, a wait of value4
// (a pass that did not wait would hold the frame forever).
TEST_F(OrcTotems, KingPassWithoutATotemTemplateStillWaits) {
    Row("Passive_OrcKing4")->valuetype = "NoSuchTotem";
    HeroStateControl* king = Hero("OrcKing", {{"Passive_OrcKing4", 1}}, {{"Passive_OrcKing4", {{"value4", 0.5f}}}});
    ASSERT_NE(king, nullptr);
    world.RunFor(PassiveOrcKing4::kFirstWait + 2.0f);
    EXPECT_EQ(HeroPassiveFixture::Passive(king)->acts, 0);
    EXPECT_TRUE(Totems("NoSuchTotem").empty());
}

// The warlock's totems come at the player's upgrade level of their unit type; without a
// saved level for it, at level 1.
TEST_F(OrcTotems, WarlockTotemsTakeTheirUnitTypesUpgradeLevel) {
    SaveManager* save = SaveManager::instance.get();
    ASSERT_NE(save, nullptr);
    save->unitUpgrade.Init();
    (*save->unitUpgrade.upgradeList)[static_cast<size_t>(UNIYTYPE::KEEPER)] = 4;
    ASSERT_NE(Hero("OrcWarlock", {{"Passive_OrcWarlock", 1}}, {{"Passive_OrcWarlock", {{"value4", 1000}}}}), nullptr);
    UntilTotem("TotemTime", PassiveOrcWarlock::kFirstWait + 0.5f);
    ASSERT_EQ(Totems("TotemTime").size(), 1u);
    EXPECT_EQ(Totems("TotemTime").front()->heroAbillity->lv, 4);
    EXPECT_EQ(PassiveSteps::UnitTypeLevel("TotemTime"), 4);

    save->unitUpgrade.upgradeList.reset();
    EXPECT_EQ(PassiveSteps::UnitTypeLevel("TotemTime"), 1) << "no saved levels: level 1";
}

}  // namespace
