#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "game/combat/CharactorManager.h"
#include "game/combat/HeroAbillity.h"
#include "game/combat/HeroStateControl.h"
#include "game/foundation/GoogleDataManager.h"
#include "game/foundation/SaveManager.h"
#include "game/foundation/data/GameData.h"
#include "game/roster/LegionManager.h"
#include "game/run/BossHPSlider.h"
#include "game/run/GridIndexer.h"
#include "game/run/GridSlot.h"
#include "game/run/SpawnManager.h"
#include "game/run/StageManager.h"
#include "game/run/ZrGameManager.h"
#include "tests/game/scenes/LobbyFixture.h"
#include "tests/support/EnemyField.h"

using GAME_MODE = ZrGameManager::GAME_MODE;

namespace {

// One spawn as the battle saw it.
struct Spawn {
    int wave;
    std::string key;
    EnemyType type;
    float at;
};

// The lobby on the shipped tables with a spawner on the board's spawn cells; the tests
// may swap the General and stage tables for edited copies.
class SpawnTest : public LobbyTest {
protected:
    SpawnManager* spawn = nullptr;
    General general;
    SingleStageReward stages;
    std::vector<Spawn> seen;

    void SetUp() override {
        LobbyTest::SetUp();
        const GameData& data = GameData::Get();
        general = data.general;
        stages = data.singleStageReward;
        spawn = SpawnManager::instance.get();
        if (!spawn) spawn = engine::GameObject::Create("SpawnManager")->AddComponent<SpawnManager>();
        ASSERT_EQ(spawn, SpawnManager::instance.get());
        spawn->singleStage = &stages;
        spawn->singleMode = &data.singleMode;
        spawn->bossMode = &data.bossMode;
        GoogleDataManager::instance->general = &general;
        if (spawn->randomPos.empty()) spawn->randomPos = FarCells();
        ASSERT_GE(spawn->randomPos.size(), 5u);
        ZrGameManager::instance->curGameMode = GAME_MODE::GAME_STATE_SINGLE;
    }
    void TearDown() override { GoogleDataManager::instance->general = &GameData::Get().general; }

    // The enemy cells of the board's far column.
    static std::vector<engine::Ref<GridSlot>> FarCells() {
        std::vector<engine::Ref<GridSlot>> cells;
        engine::Transform& head = GridIndexer::instance->GridEnemyHead->transform();
        float far = -1e9f;
        for (int i = 0; i < head.childCount(); ++i) far = std::max(far, head.GetChild(i)->position().x);
        for (int i = 0; i < head.childCount(); ++i) {
            if (head.GetChild(i)->position().x == far) cells.emplace_back(head.GetChild(i)->GetComponent<GridSlot>());
        }
        return cells;
    }

    GeneralData& Key(const char* name) {
        for (auto& row : general.dataArray) {
            if (row.name == name) return row;
        }
        ADD_FAILURE() << name;
        return general.dataArray.front();
    }

    // Runs frames for that much game time, noting every new spawn; `each` runs per frame.
    void Watch(float seconds, const std::function<void()>& each = [] {}) {
        const int frames = static_cast<int>(seconds / world.frameTime()) + 1;
        for (int f = 0; f < frames; ++f) {
            world.Step();
            Note();
            each();
        }
    }
    bool WatchUntil(const std::function<bool()>& done, float seconds, const std::function<void()>& each = [] {}) {
        const int frames = static_cast<int>(seconds / world.frameTime()) + 1;
        for (int f = 0; f < frames; ++f) {
            if (done()) return true;
            world.Step();
            Note();
            each();
        }
        return done();
    }
    void Note() {
        while (seen.size() < spawn->spawnList.size()) {
            const Unit& u = spawn->spawnList[seen.size()];
            const HeroStateControl* state = u.unitPrefeb ? u.unitPrefeb->GetComponent<HeroStateControl>() : nullptr;
            seen.push_back({spawn->curWave, u.unitKey, state ? state->enemyType : EnemyType::NOT_ENEMY,
                            engine::Time::time});
        }
    }
    bool Won() { return world.log().Contains("The stage is won."); }
    static int Living(EnemyType type) {
        int n = 0;
        for (const auto& unit : CharactorManager::instance->enemyHeroList) {
            const HeroStateControl* s = unit ? unit->GetComponent<HeroStateControl>() : nullptr;
            if (s && !s->isDying && s->enemyType == type) ++n;
        }
        return n;
    }
};

TEST_F(SpawnTest, EnemyListsLevelsAndGradesFollowTheStageAndChapterRows) {
    struct Case {
        int stage;
        int averLv, averGrade, maxUnitCount, randomPosCount;
        std::string firstNormal, boss;
    };
    const std::vector<Case> cases = {
        {0, 1, 0, 5, 1, "EnemyGoblin", ""},
        {9, 12, 0, 9, 3, "EnemyBandit", "BossTroll"},
        {29, 48, 0, 12, 3, "EnemyMummy", "BossCycle"},
        {30, 17, 1, 5, 1, "EnemyGoblin", ""},  // the stage row wraps, the chapter row grows
        {45, 50, 1, 12, 4, "EnemyOrcGrunt", ""},
        {-1, 1, 0, 5, 1, "EnemyGoblin", ""},    // a negative stage reads as the first
        {600, 680, 20, 5, 1, "EnemyGoblin", ""},  // one past the chapter table: its last row
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("stage " + std::to_string(c.stage));
        spawn->curAddBoss = "";
        spawn->MakeEnemyGenList(c.stage);
        EXPECT_EQ(c.averLv, spawn->averLv);
        EXPECT_EQ(c.averGrade, spawn->averGrade);
        EXPECT_EQ(c.maxUnitCount, spawn->maxUnitCount);
        EXPECT_EQ(c.randomPosCount, spawn->randomPosCount);
        ASSERT_FALSE(spawn->curEnemyUnitKey.empty());
        EXPECT_EQ(c.firstNormal, spawn->curEnemyUnitKey.front());
        EXPECT_FALSE(spawn->curEnemyEpicUnitKey.empty());
        EXPECT_EQ(c.boss.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.boss},
                  spawn->curEnemyBossUnitKey);
        EXPECT_EQ(std::vector<std::string>{""}, spawn->curEnemyRandomBossUnitKey);
    }
    EXPECT_TRUE(world.log().Contains("is negative"));
    EXPECT_TRUE(world.log().Contains("past the chapter table"));

    spawn->curAddBoss = "BossSpider";
    spawn->MakeEnemyGenList(3);
    EXPECT_EQ(std::vector<std::string>{"BossSpider"}, spawn->curEnemyRandomBossUnitKey);

    // Boss and raid battles at index 0; the boss lists stay as they were.
    ZrGameManager::instance->curGameMode = GAME_MODE::GAME_STATE_BOSS;
    spawn->MakeEnemyGenList(0);
    EXPECT_EQ(10, spawn->averLv);
    EXPECT_EQ(5, spawn->maxUnitCount);
    EXPECT_EQ(std::vector<std::string>{"BossSpider"}, spawn->curEnemyRandomBossUnitKey);
    ZrGameManager::instance->curGameMode = GAME_MODE::GAME_STATE_RAID;
    spawn->MakeEnemyGenList(0);
    EXPECT_EQ(400, spawn->averLv);
    EXPECT_EQ(8, spawn->maxUnitCount);
    EXPECT_EQ("EnemyGoblin", spawn->curEnemyUnitKey.front());
}
}  // namespace
