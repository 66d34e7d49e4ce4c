#include <gtest/gtest.h>

#include "game/combat/AnimationContol.h"
#include "game/combat/CharactorManager.h"
#include "game/combat/HeroAbillity.h"
#include "game/combat/HeroStateControl.h"
#include "game/foundation/SaveManager.h"
#include "game/foundation/Utility.h"
#include "game/roster/LegionManager.h"
#include "game/run/HeroBuildManager.h"
#include "game/run/StageManager.h"
#include "game/run/ZrGameManager.h"
#include "tests/game/scenes/LobbyFixture.h"

namespace {

class LobbyDeath : public LobbyTest {};

// The first living unit registered on a side, or null.
HeroStateControl* FirstLiving(bool isPlayer) {
    if (!CharactorManager::instance) return nullptr;
    for (const auto& unit : CharactorManager::instance->GetHeroList(isPlayer)) {
        HeroStateControl* state = unit ? unit->GetComponent<HeroStateControl>() : nullptr;
        if (state && !state->isDying) return state;
    }
    return nullptr;
}

}  // namespace

// An enemy killed in a single-mode battle pays its kill reward at once, counts for the perks,
// and its body stays for its death clip: it sinks after 2 s and is gone 3 s after death.
TEST_F(LobbyDeath, AnEnemyDeathPaysAtOnceCountsAndLeavesAfterItsClip) {
    StartBattle();
    HeroStateControl* enemy = FirstLiving(false);
    ASSERT_NE(enemy, nullptr);
    ASSERT_NE(HeroBuildManager::instance.get(), nullptr);
    EXPECT_EQ(HeroBuildManager::instance->enemyStageSkill, 0) << "zeroed at battle start";
    const engine::BigInteger before = SaveManager::instance->userDataPlayer.gold;
    const bool hasClip = enemy->animationContol && enemy->animationContol->die;
    engine::Ref<engine::GameObject> body(enemy->gameObject());

    enemy->isDying = true;
    enemy->Die();
    EXPECT_GT(SaveManager::instance->userDataPlayer.gold, before) << "the kill reward comes with the death";
    EXPECT_EQ(HeroBuildManager::instance->enemyStageSkill, 1);
    EXPECT_EQ(HeroBuildManager::instance->enemyBossSkill, 0) << "an ordinary enemy is no boss";
    EXPECT_EQ(HeroBuildManager::instance->unitDie, 0);
    if (hasClip) {
        world.RunFor(2.5f);
        EXPECT_TRUE(body) << "the body stays for its death clip";
        world.RunFor(1.0f);
    } else {
        world.Step();
    }
    EXPECT_FALSE(body) << "the body is removed";
    EXPECT_EQ(world.log().Failures(), 0);
}

// A player unit with a sure revival stands up again after 2 s with 30 % of its health;
// the death still counts as a lost unit.
TEST_F(LobbyDeath, APlayerUnitWithASureRevivalStandsUpWithAThirdOfItsHealth) {
    StartBattle();
    engine::GameObject* squad = LegionManager::instance->GenerateUnit("UnitSword0", 1, 1, -1, false, false);
    ASSERT_NE(squad, nullptr);
    ASSERT_GT(squad->transform().childCount(), 0);
    HeroStateControl* unit = squad->transform().GetChild(0)->GetComponent<HeroStateControl>();
    ASSERT_NE(unit, nullptr);
    HeroAbillity* ability = unit->heroAbillity.get();
    ASSERT_NE(ability, nullptr);
    ability->stateCalulated.statsDic[UnitStatsCalulated::Index(UnitStatsType::Revive)] = 100;
    const engine::BigInteger health = ability->GetHealth();
    engine::Ref<engine::GameObject> body(unit->gameObject());

    ability->curHP = 0;
    unit->isDying = true;
    unit->Die();
    EXPECT_EQ(HeroBuildManager::instance->unitDie, 1);
    world.RunFor(1.5f);
    EXPECT_TRUE(unit->isDying);
    world.RunFor(1.0f);
    ASSERT_TRUE(body) << "a revived unit is not removed";
    EXPECT_FALSE(unit->isDying);
    EXPECT_EQ(ability->curHP, Utility::MultiWithFloat(health, 0.3f));
    EXPECT_EQ(world.log().Failures(), 0);
}
