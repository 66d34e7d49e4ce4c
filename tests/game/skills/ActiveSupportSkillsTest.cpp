#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/EnumTable.h"
#include "engine/core/FindObjects.h"
#include "engine/core/GameObject.h"
#include "game/combat/AOEDamage.h"
#include "game/combat/AnimManager.h"
#include "game/combat/BuffManager.h"
#include "game/skills/ActiveActs.h"
#include "game/skills/ActiveOrcKing.h"
#include "game/skills/ActiveOrcThrow.h"
#include "game/skills/ActivePaladin.h"
#include "game/skills/ActivePriest.h"
#include "game/skills/ActiveRogue.h"
#include "game/skills/SkillSteps.h"
#include "tests/game/skills/SkillCastFixture.h"

// The war cry, the prayer, the blessing, the thrown axe and the rogue's flurry: what each cast
// leaves on the units it reaches.
namespace {

using engine::BigInteger;
using engine::GameObject;

class ActiveSupportSkills : public SkillCastFixture {
protected:
    HeroStateControl* hero = nullptr;

    void SetUp() override {
        SkillCastFixture::SetUp();
        static const bool registered = [] {
            Template("Test/Glow", R"({"shape": "Circle"})");
            Template("Test/OrcKing", R"({"effect": {"class": "ActiveOrcKing", "targetEffect": "Test/Glow"}})");
            Template("Test/Priest", R"({"effect": {"class": "ActivePriest", "targetEffect": "Test/Glow"}})");
            Template("Test/Paladin",
                     R"({"effect": {"class": "ActivePaladin", "targetEffect": "Test/Glow", "targetEffect2": "Test/Glow"}})");
            Template("Test/AxeZone", R"({"shape": "Circle", "zone": {"range": 3, "lifeTime": 2}})");
            Template("Test/OrcThrow", R"({"effect": {"class": "ActiveOrcThrow", "targetEffect": "Test/AxeZone"}})");
            Template("Test/OrcThrowNoZone", R"({"effect": {"class": "ActiveOrcThrow", "targetEffect": "Test/Glow"}})");
            Template("Test/OrcThrowBare", R"({"effect": {"class": "ActiveOrcThrow"}})");
            Template("Test/Rogue", R"({"shape": "Circle", "zone": {"range": 2, "lifeTime": 2, "isOnHit": true}, "effect": {"class": "ActiveRogue"}})");
            return true;
        }();
        (void)registered;
        hero = Listed("Hero", true, 0.0f, UNIYTYPE::MAGE);
    }

    // Every stat buff of the unit as "name stat amount duration[ icon]", in the order given.
    static std::vector<std::string> Buffs(const HeroStateControl* unit) {
        std::vector<std::string> out;
        for (const auto& [name, buff] : unit->buffManager->buffs) {
            if (buff.buffType != Buff::BuffType::BuffStats) continue;
            out.push_back(name + " " + engine::EnumToString(buff.statsType) + " " + Number(buff.value2) + " " +
                          Number(buff.Duration) + "s" + (buff.buffIcon ? " icon" : ""));
        }
        return out;
    }

    static std::string Number(float f) {
        std::string s = std::to_string(f);
        s.erase(s.find_last_not_of('0') + 1);
        if (s.back() == '.') s.pop_back();
        return s;
    }

    static std::string Health(const HeroStateControl* unit) {
        return "hp " + unit->heroAbillity->curHP.ToString() + " sh " + unit->heroAbillity->curSH.ToString();
    }
};

}  // namespace

// Each one-step cast on a board of a wounded swordsman squad unit, a shield bearer and an
// archer: who gets which buff, heal and shield, with upgrades held and not held. Unheld
// upgrade rows with value 0 add nothing; a held one names its buff. Shares of health go
// through the float factor cut to three decimals (10 % of 1000 comes out as 99).
TEST_F(ActiveSupportSkills, OneStepCastsBuffHealAndShieldTheUnitsTheyReach) {
    struct Upgrade {
        float value1, perlevel1;
        int held;
    };
    struct Case {
        const char* title;
        const char* path;
        const char* skill;
        float value1, value2;
        Upgrade up[3];
        bool withPassive4;
        std::vector<std::string> sword, shield, archer;
    };
    const std::vector<Case> cases = {
        {"war cry, no upgrade", "Test/OrcKing", "Active_OrcKing", 30, 8, {{0, 10, 0}, {0, 1, 0}, {0, 10, 0}}, false,
         {"Active_OrcKing AttackSpeed 30 8s icon", "hp 400 sh 0"}, {"Active_OrcKing AttackSpeed 30 8s icon", "hp 1000 sh 0"},
         {"hp 1000 sh 0"}},
        {"war cry, all upgrades and the fourth passive", "Test/OrcKing", "Active_OrcKing", 30, 8,
         {{0, 10, 2}, {0, 1, 3}, {0, 10, 1}}, true,
         {"Active_OrcKing AttackSpeed 36 11s icon", "Active_OrcKing_3 DamageAdd 10 11s icon",
          "Passive_OrcKing4 TornaldoPer 10 11s icon", "hp 400 sh 0"},
         {"Active_OrcKing AttackSpeed 36 11s icon", "Active_OrcKing_3 DamageAdd 10 11s icon",
          "Passive_OrcKing4 TornaldoPer 10 11s icon", "hp 1000 sh 0"},
         {"hp 1000 sh 0"}},
        {"prayer, no upgrade", "Test/Priest", "Active_Priest", 25, 0, {{0, 10, 0}, {0, 5, 0}, {0, 5, 0}}, false,
         {"hp 650 sh 0"}, {"hp 1000 sh 0"}, {"hp 1000 sh 0"}},
        {"prayer, all upgrades (the third one unheld but worth 4)", "Test/Priest", "Active_Priest", 25, 0,
         {{0, 10, 2}, {0, 5, 2}, {4, 5, 0}}, false,
         {"Active_Priest_3 ReduceDmg 4 7s icon", "hp 700 sh 99"},
         {"Active_Priest_3 ReduceDmg 4 7s icon", "hp 1000 sh 99"},
         {"Active_Priest_3 ReduceDmg 4 7s icon", "hp 1000 sh 99"}},
        {"blessing, no upgrade", "Test/Paladin", "Active_Paladin", 30, 0, {{0, 10, 0}, {0, 5, 0}, {0, 10, 0}}, false,
         {"hp 400 sh 0"}, {"hp 1000 sh 299"}, {"hp 1000 sh 0"}},
        {"blessing, first two upgrades", "Test/Paladin", "Active_Paladin", 30, 0, {{0, 10, 5}, {0, 5, 2}, {0, 10, 0}},
         false, {"hp 400 sh 0"}, {"Active_Paladin ReduceDmg 10 7s icon", "hp 1000 sh 450"}, {"hp 1000 sh 0"}},
    };
    HeroStateControl* sword = Listed("Sword", true, 2.0f, UNIYTYPE::SWORD, "UNIT");
    HeroStateControl* shield = Listed("Shield", true, 4.0f, UNIYTYPE::SHIELD);
    HeroStateControl* archer = Listed("Archer", true, 6.0f, UNIYTYPE::ARCHER, "UNIT");
    ASSERT_EQ(sword->heroAbillity->GetHealth(), BigInteger(1000));
    ASSERT_EQ(sword->heroAbillity->maxHP, BigInteger(1000));

    for (size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.title);
        cards.dataArray.clear();
        ownedCards.clear();
        cardManager->SetCurCardDataItem(ownedCards);
        SkillRow(c.skill, c.value1, c.value2);
        for (int n = 0; n < 3; ++n) {
            ValueCard(std::string(c.skill) + "_" + std::to_string(n + 1), c.up[n].value1, c.up[n].perlevel1, c.up[n].held);
        }
        if (c.withPassive4) ValueCard("Passive_OrcKing4", 0, 5, 1);
        cardManager->SetCurCardDataItem(ownedCards);
        for (HeroStateControl* unit : {sword, shield, archer}) {
            unit->buffManager->buffs.clear();
            unit->heroAbillity->curHP = BigInteger(1000);
            unit->heroAbillity->curSH = BigInteger(0);
        }
        sword->heroAbillity->curHP = BigInteger(400);

        ASSERT_NE(Cast<ActiveEffect>(c.path, hero, c.skill), nullptr);
        const auto seen = [](const HeroStateControl* unit) {
            std::vector<std::string> all = Buffs(unit);
            all.push_back(Health(unit));
            return all;
        };
        EXPECT_EQ(seen(sword), c.sword);
        EXPECT_EQ(seen(shield), c.shield);
        EXPECT_EQ(seen(archer), c.archer);
    }
}

// The thrown axe: its zone, spawned at the thrower's feet, carries the skill hit (adfactor ×
// the first upgrade's multiplier) against the other side; the thrower gets a LuckyPer buff of
// 0 with an icon, and the upgrades' luck and critical chance without icons, also when what
// was thrown has no zone. Without an axe template the cast does nothing.
TEST_F(ActiveSupportSkills, TheAxeArmsItsZoneAndTheThrowerIsLuckyEvenWithoutAZone) {
    SkillRow("Active_OrcThrow", 0, 6, 0, 2.0f);
    ValueCard("Active_OrcThrow_1", 0, 10, 5);
    ValueCard("Active_OrcThrow_2", 3, 10, 0);
    ValueCard("Active_OrcThrow_3", 0, 8, 1);
    const std::vector<std::string> buffs = {"Active_OrcThrow LuckyPer 0 6s icon", "Active_OrcThrow_2 LuckyPer 3 6s",
                                            "Active_OrcThrow_3 CriticalPer 8 6s"};
    const AttackInfoHandle expected = SkillSteps::SkillHit(hero->heroAbillity.get(), 3.0f, "Active_OrcThrow");
    const int acted = ActiveActs::Acts(ActiveActs::Class::ActiveOrcThrow);

    ASSERT_NE(Cast<ActiveOrcThrow>("Test/OrcThrow", hero, "Active_OrcThrow"), nullptr);
    std::vector<AOEDamage*> zones = engine::FindObjectsOfType<AOEDamage>();
    ASSERT_EQ(zones.size(), 1u);
    ASSERT_TRUE(zones[0]->attackInfo);
    EXPECT_EQ(zones[0]->attackInfo->damage + zones[0]->attackInfo->magicDamage, expected->damage + expected->magicDamage);
    EXPECT_EQ(zones[0]->attackInfo->skillName, "Active_OrcThrow");
    EXPECT_TRUE(zones[0]->isPlayer);
    EXPECT_EQ(zones[0]->transform().position(), hero->transform().position());
    EXPECT_EQ(Buffs(hero), buffs);

    hero->buffManager->buffs.clear();
    Cast<ActiveOrcThrow>("Test/OrcThrowNoZone", hero, "Active_OrcThrow");
    EXPECT_EQ(Buffs(hero), buffs) << "the buffs come without a zone too";

    hero->buffManager->buffs.clear();
    Cast<ActiveOrcThrow>("Test/OrcThrowBare", hero, "Active_OrcThrow");
    EXPECT_TRUE(Buffs(hero).empty());
    EXPECT_EQ(ActiveActs::Acts(ActiveActs::Class::ActiveOrcThrow) - acted, 3) << "each cast counts as acting";
}

// With the third upgrade, every enemy within 3.5 of a shield bearer draws once for a holy
// strike from the paladin (here a sure one); enemies farther off, or near other units, are
// not struck.
TEST_F(ActiveSupportSkills, TheBlessingStrikesTheEnemiesNearEachShieldBearer) {
    // Each strike shows the holy effect once; its copies are counted by their marker.
    class HolyMark : public engine::Behaviour {};
    auto* anims = GameObject::Create("anims")->AddComponent<AnimManager>();
    anims->effectDic["Holy"] = TestEffect("HolyStrike", [](GameObject* go) { go->AddComponent<HolyMark>(); });
    general.dataArray.push_back(Float("Holy", 2.0f));
    SkillRow("Active_Paladin", 30, 0);
    ValueCard("Active_Paladin_3", 0, 10, 10);  // 100 %
    Listed("Bearer", true, 10.0f, UNIYTYPE::SHIELD);
    Listed("Bearer2", true, 20.0f, UNIYTYPE::SHIELD);
    Listed("Sword", true, 40.0f, UNIYTYPE::SWORD, "UNIT");
    Listed("Near", false, 12.5f);
    Listed("Far", false, 15.0f);
    Listed("NearSecond", false, 18.5f);
    Listed("NearSecondToo", false, 22.0f);
    Listed("BySword", false, 41.0f);

    Cast<ActivePaladin>("Test/Paladin", hero, "Active_Paladin");
    EXPECT_EQ(engine::FindObjectsOfType<HolyMark>().size(), 3u) << "one strike for the first bearer's neighbour, two for the second's";
}

// The flurry turns its zone towards the rogue's target and strikes with an ordinary hit (no
// skill flag, no skill name, on-hit reactions on). A pooled copy used again turns anew, and
// without a living target it keeps the facing it was spawned with.
TEST_F(ActiveSupportSkills, TheFlurryFacesTheTargetOrKeepsItsSpawnFacing) {
    SkillRow("Active_Rogue", 0, 0, 0, 3.0f);
    HeroStateControl* ahead = Listed("Ahead", false, 10.0f);
    HeroStateControl* aside = Listed("Aside", false, 0.0f);
    aside->transform().SetPosition(engine::Vector3(0, 0, -10));
    struct Case {
        const char* title;
        HeroStateControl* target;
        bool dying;
        engine::Vector3 forward;
    };
    const Case cases[] = {
        {"a target ahead", ahead, false, {1, 0, 0}},
        {"a target to the side, on the copy used again", aside, false, {0, 0, -1}},
        {"a dying target", ahead, true, {0, 0, 1}},
        {"no target", nullptr, false, {0, 0, 1}},
    };
    ActiveRogue* first = nullptr;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        hero->target = c.target ? c.target->gameObject() : nullptr;
        if (c.target) c.target->isDying = c.dying;
        ActiveRogue* rogue = Cast<ActiveRogue>("Test/Rogue", hero, "Active_Rogue");
        ASSERT_NE(rogue, nullptr);
        if (!first) first = rogue;
        EXPECT_EQ(rogue, first) << "the pooled copy is used again";
        const engine::Vector3 f = rogue->transform().forward();
        EXPECT_NEAR(f.x, c.forward.x, 0.05f);
        EXPECT_NEAR(f.z, c.forward.z, 0.05f);
        auto* zone = rogue->GetComponent<AOEDamage>();
        ASSERT_TRUE(zone->attackInfo);
        EXPECT_FALSE(zone->attackInfo->isSkill);
        EXPECT_TRUE(zone->attackInfo->isOnHit);
        EXPECT_TRUE(zone->attackInfo->skillName.empty());
        EXPECT_EQ(zone->attackInfo->srcUnit.get(), hero);
        EffectPool::Get()->Return(EffectPool::HandleOf(rogue->gameObject()));
        world.Step();
    }
}
