#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/FindObjects.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Resources.h"
#include "game/combat/BuffManager.h"
#include "game/combat/UnitStatsCalulated.h"
#include "game/shell/PlayerInfoUpdater.h"
#include "game/skills/PotionCastleHp.h"
#include "game/skills/PotionSkeleton.h"
#include "tests/game/skills/SkillCastFixture.h"

// What each potion does once its button has made it: the castle repairs, the stun, the
// buffs handed out one unit after another, and the size of the skeleton army.
namespace {

using engine::BigInteger;

class PotionEffects : public SkillCastFixture {
protected:
    void SetUp() override {
        SkillCastFixture::SetUp();
        static const bool registered = [] {
            Template("Test/PotionGlow", R"({"shape": "Circle"})");
            Template("Test/Potion/Castle", R"({"effect": {"class": "PotionCastleHp", "skillName": "PotionCastleHP"}})");
            Template("Test/Potion/Meteo", R"({"effect": {"class": "PotionMeteo", "skillName": "PotionMeteo"}})");
            Template("Test/Potion/Demon",
                     R"({"effect": {"class": "PotionDevil", "skillName": "PotionDemon", "targetEffect": "Test/PotionGlow", "targetEffect2": "Test/PotionGlow"}})");
            Template("Test/Potion/Immune", R"({"effect": {"class": "PotionImmune", "skillName": "PotionImmune"}})");
            Template("Test/Potion/Wing",
                     R"({"effect": {"class": "PotionWing", "skillName": "PotionWing", "targetEffect": "Test/PotionGlow", "targetEffect2": "Test/PotionGlow"}})");
            return true;
        }();
        (void)registered;
        for (const char* name : {"PotionCastleHP", "PotionMeteo", "PotionDemon", "PotionImmune", "PotionWing"}) {
            Row(name, "PotionCard").perlevel1 = 8.0f;
        }
    }

    // The potion made as its button makes it, removed 5 s later; it starts on the next frame.
    static engine::GameObject* Use(const std::string& path) {
        engine::GameObject* go = engine::Instantiate(engine::Resources::Load(path));
        engine::Destroy(go, 5.0f);
        return go;
    }

    static float Timed(const HeroStateControl* unit, UnitStatsType stat) {
        return unit->heroAbillity->stateCalulated.statsBuffDic[UnitStatsCalulated::Index(stat)];
    }
    static bool HasBuff(const HeroStateControl* unit, const std::string& name) {
        return unit->buffManager->buffs.contains(name);
    }
    // The potion visuals showing now.
    static int Glows() {
        int n = 0;
        for (const engine::Transform* t : engine::FindObjectsOfType<engine::Transform>()) {
            n += t->gameObject()->name == "PotionGlow" ? 1 : 0;
        }
        return n;
    }
};

// Ten repairs of a tenth of the maximum, the first 0.1 s after the tap, never above the
// maximum; a castle below 10 gains nothing; a castle past 32 bits gains a tenth of its own
// maximum each time.
TEST_F(PotionEffects, TheCastlePotionRepairsATenthTenTimes) {
    struct Case {
        const char* max;
        const char* from;
        const char* afterFirst;
        const char* afterAll;
    };
    const Case cases[] = {
        {"30", "10", "13", "30"},
        {"30", "0", "3", "30"},
        {"9", "4", "4", "4"},
        {"50000000000", "0", "5000000000", "50000000000"},
        {"1099511627776", "1", "109951162778", "1099511627771"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.max);
        hud->maxPlayerCastleHP = BigInteger::Parse(c.max);
        hud->curPlayerCastleHP = BigInteger::Parse(c.from);
        Use("Test/Potion/Castle");
        world.RunFor(0.15f);
        EXPECT_EQ(hud->curPlayerCastleHP.ToString(), c.afterFirst);
        world.RunFor(3.0f);
        EXPECT_EQ(hud->curPlayerCastleHP.ToString(), c.afterAll);
        world.RunFor(2.0f);
    }
}

// The repairs count on while the battle is paused: the ones that fall in the pause are
// skipped, not made up afterwards. A potion that finds the battle over after its first
// wait repairs nothing and goes 3 s later.
TEST_F(PotionEffects, TheCastlePotionSkipsTheRepairsThatFallOutsidePlay) {
    hud->maxPlayerCastleHP = 100;
    hud->curPlayerCastleHP = 0;
    Use("Test/Potion/Castle");
    world.RunFor(0.25f);  // the first at 0.1 s
    game->gameState = ZrGameManager::GAME_STATE::GAME_STATE_PAUSE;
    world.RunFor(0.9f);   // 0.4, 0.7 and 1.0 s fall in the pause
    game->gameState = ZrGameManager::GAME_STATE::GAME_STATE_PLAY;
    world.RunFor(3.0f);
    EXPECT_EQ(hud->curPlayerCastleHP.ToString(), "70");
    world.RunFor(1.0f);  // past the first potion's 5 s

    hud->curPlayerCastleHP = 0;
    engine::GameObject* late = engine::Instantiate(engine::Resources::Load("Test/Potion/Castle"));
    world.Step();  // started in play
    game->gameState = ZrGameManager::GAME_STATE::GAME_STATE_MENU;
    world.RunFor(2.9f);
    EXPECT_NE(engine::GameObject::Find("Castle"), nullptr);
    EXPECT_EQ(hud->curPlayerCastleHP.ToString(), "0");
    world.RunFor(0.3f);
    EXPECT_EQ(engine::GameObject::Find("Castle"), nullptr) << "gone 3 s after its first wait";
    (void)late;
}

// Every living enemy is stunned, bosses included; a dying one and the player's units are not.
TEST_F(PotionEffects, TheMeteorStunsEveryLivingEnemyBossesToo) {
    HeroStateControl* boss = Listed("Boss", false, 6.0f);
    boss->enemyType = EnemyType::STAGEBOSS;
    HeroStateControl* grunt = Listed("Grunt", false, 8.0f);
    HeroStateControl* dying = Listed("Dying", false, 9.0f);
    dying->isDying = true;
    HeroStateControl* own = Listed("Own", true, 0.0f);
    Use("Test/Potion/Meteo");
    world.RunFor(0.05f);
    EXPECT_FALSE(grunt->isStun) << "the first wait";
    world.RunFor(0.1f);
    EXPECT_TRUE(boss->isStun);
    EXPECT_TRUE(grunt->isStun);
    EXPECT_FALSE(dying->isStun);
    EXPECT_FALSE(own->isStun);
}

// The demon potion walks the unit list 0.2 s a unit: a dying unit gets nothing but still
// takes its pause; a list that shrinks during the pauses ends the walk at its new end.
TEST_F(PotionEffects, TheDemonPotionServesOneUnitAfterAnotherPausingAtTheDying) {
    HeroStateControl* a = Listed("A", true, 0.0f);
    HeroStateControl* b = Listed("B", true, 2.0f);
    b->isDying = true;
    HeroStateControl* c = Listed("C", true, 4.0f);
    Listed("D", true, 6.0f);
    Use("Test/Potion/Demon");
    world.RunFor(0.15f);
    EXPECT_TRUE(HasBuff(a, "PotionDemon"));
    EXPECT_FLOAT_EQ(Timed(a, UnitStatsType::ShadowPerNormal), 30.0f);
    EXPECT_FLOAT_EQ(a->buffManager->buffs.find("PotionDemon")->second.Duration, 8.0f);
    EXPECT_NE(a->buffManager->buffs.find("PotionDemon")->second.buffIcon, nullptr) << "with its icon";
    EXPECT_EQ(Glows(), 2);
    world.RunFor(0.3f);
    EXPECT_FALSE(HasBuff(b, "PotionDemon"));
    EXPECT_FALSE(HasBuff(c, "PotionDemon")) << "B's pause first";
    board->playerHeroList.resize(3);  // D leaves the list
    world.RunFor(0.1f);
    EXPECT_TRUE(HasBuff(c, "PotionDemon"));
    board->playerHeroList.resize(1);
    world.RunFor(1.0f);
    EXPECT_EQ(Glows(), 4) << "A and C, two visuals each";
}

// A potion's object goes 5 s after the tap: the shield potion, one unit each 0.2 s after the
// first 0.1 s, serves about the first 25 of 30 units.
TEST_F(PotionEffects, TheShieldPotionIsCutOffWithItsObject) {
    std::vector<HeroStateControl*> units;
    for (int i = 0; i < 30; ++i) units.push_back(Listed("U" + std::to_string(i), true, 0.5f * static_cast<float>(i)));
    Use("Test/Potion/Immune");
    world.RunFor(6.0f);
    int served = 0;
    for (const HeroStateControl* unit : units) served += HasBuff(unit, "PotionImmune") ? 1 : 0;
    EXPECT_NEAR(served, 25, 1);
    EXPECT_TRUE(HasBuff(units.front(), "PotionImmune"));
    EXPECT_FLOAT_EQ(Timed(units.front(), UnitStatsType::ReduceDmg), 100.0f);
    EXPECT_FALSE(HasBuff(units.back(), "PotionImmune"));
}

// The wing potion's two stats go under the one buff name: DamageAdd + 5, then AttackSpeed
// + 30, and wings on the back anchor at 1.5 for the buff's time. The second add takes the
// buff over, so the DamageAdd stays when the buff ends.
TEST_F(PotionEffects, TheWingPotionGivesBothStatsUnderOneName) {
    HeroStateControl* unit = Listed("Winged", true, 0.0f);
    engine::GameObject* back = engine::GameObject::Create("+ Back", &unit->transform());
    unit->animationContol->backPos = &back->transform();
    Use("Test/Potion/Wing");
    world.RunFor(0.15f);
    ASSERT_TRUE(HasBuff(unit, "PotionWing"));
    EXPECT_EQ(unit->buffManager->buffs.size(), 1u);
    EXPECT_FLOAT_EQ(Timed(unit, UnitStatsType::DamageAdd), 5.0f);
    EXPECT_FLOAT_EQ(Timed(unit, UnitStatsType::AttackSpeed), 30.0f);
    ASSERT_EQ(back->transform().childCount(), 1);
    EXPECT_FLOAT_EQ(back->transform().GetChild(0)->localScale().x, 1.5f);
    world.RunFor(9.0f);
    EXPECT_FALSE(HasBuff(unit, "PotionWing"));
    EXPECT_EQ(back->transform().childCount(), 0) << "the wings go with the buff";
    EXPECT_FLOAT_EQ(Timed(unit, UnitStatsType::DamageAdd), 5.0f);
}

// The skeleton army: min(30, max(0, upgrades − own units + 3)) grades in all.
TEST(PotionSkeletonTotal, FollowsTheUpgradesLessTheOwnUnits) {
    struct Case {
        int upgrades, own, total;
    };
    const Case cases[] = {{0, 0, 3}, {4, 0, 7}, {4, 5, 2}, {0, 9, 0}, {-8, 0, 0}, {100, 0, 30}, {40, 10, 30}, {30, 10, 23}};
    for (const Case& c : cases) {
        EXPECT_EQ(PotionSkeleton::Total(c.upgrades, c.own), c.total) << c.upgrades << " " << c.own;
    }
}

}  // namespace
