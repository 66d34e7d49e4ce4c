/*
 * Runs the enemy spawner inside the lobby world and checks what it brings, when, and when the
 * stage counts as won. A test edits the fixture's table copies or the event boss first, then
 * starts a generation or builds the enemy lists, and from there game time moves only by stepping
 * frames. After each of those steps new entries of the spawner's list are copied into a record
 * with their wave, type and time, and the timing and order checks read that record. Wins and data
 * complaints are read from the world's log. The spawner, stage, game and character managers are
 * shared singletons, so fixture setup puts mode, state and table pointers in place before a test
 * body runs.
 */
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
#include "game/run/BossModeManager.h"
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
    // The spawner's curWave read after the step, so a spawn counts to the wave that was current at
    // the end of its frame.
    int wave;
    std::string key;
    EnemyType type;
    // Game time at the end of the frame that brought the spawn. It is exact to one frame only,
    // which is why the checks on it allow a tolerance.
    float at;
};

// The lobby on the shipped tables with a spawner on the board's spawn cells; the tests
// may swap the General and stage tables for edited copies.
class SpawnTest : public LobbyTest {
protected:
    SpawnManager* spawn = nullptr;
    // The managers get pointers to this copy and to the stage copy, not values, so a test's edit
    // reaches them without setting the pointer again.
    General general;
    SingleStageReward stages;
    std::vector<Spawn> seen;

    // Copies the tables, points the managers at the copies, and fills in a spawner and spawn cells
    // where the lobby has none.
    void SetUp() override {
        LobbyTest::SetUp();
        const GameData& data = GameData::Get();
        general = data.general;
        stages = data.singleStageReward;
        spawn = SpawnManager::instance.get();
        if (!spawn) spawn = engine::GameObject::Create("SpawnManager")->AddComponent<SpawnManager>();
        // Whether found or just created, the spawner must be the registered singleton, or the
        // stage code and the tests would work on different objects.
        ASSERT_EQ(spawn, SpawnManager::instance.get());
        spawn->singleStage = &stages;
        spawn->singleMode = &data.singleMode;
        spawn->bossMode = &data.bossMode;
        GoogleDataManager::instance->general = &general;
        if (spawn->randomPos.empty()) spawn->randomPos = FarCells();
        // The tables ask for up to 4 cells in these tests, so five leave room for each expected
        // randomPosCount.
        ASSERT_GE(spawn->randomPos.size(), 5u);
        ZrGameManager::instance->curGameMode = GAME_MODE::GAME_STATE_SINGLE;
        // The waves run in a battle: the win path does nothing outside one.
        ZrGameManager::instance->gameState = ZrGameManager::GAME_STATE::GAME_STATE_PLAY;
    }
    // The manager's pointer leads into this fixture, which is destroyed after the test; it goes
    // back to the shared table so that it does not dangle.
    void TearDown() override { GoogleDataManager::instance->general = &GameData::Get().general; }

    // The enemy cells of the board's far column.
    static std::vector<engine::Ref<GridSlot>> FarCells() {
        // Two passes: the first finds the largest x, the second collects the cells on it. The
        // exact float comparison works because the maximum was read from the same positions.
        std::vector<engine::Ref<GridSlot>> cells;
        engine::Transform& head = GridIndexer::instance->GridEnemyHead->transform();
        float far = -1e9f;
        for (int i = 0; i < head.childCount(); ++i) far = std::max(far, head.GetChild(i)->position().x);
        for (int i = 0; i < head.childCount(); ++i) {
            if (head.GetChild(i)->position().x == far) cells.emplace_back(head.GetChild(i)->GetComponent<GridSlot>());
        }
        return cells;
    }

    // Returns a reference into the fixture's copy, so assigning to the row changes what the game
    // reads. An unknown name fails the test and yields the first row, only because a reference has
    // to refer to something.
    GeneralData& Key(const char* name) {
        for (auto& row : general.dataArray) {
            if (row.name == name) return row;
        }
        ADD_FAILURE() << name;
        return general.dataArray.front();
    }

    // Runs frames for that much game time, noting every new spawn; `each` runs per frame.
    void Watch(float seconds, const std::function<void()>& each = [] {}) {
        // The division is cut to a whole number and one frame added, so rounding never makes the
        // run too short: 0.1 s at 60 frames a second gives 6 or 7 frames.
        const int frames = static_cast<int>(seconds / world.frameTime()) + 1;
        for (int f = 0; f < frames; ++f) {
            world.Step();
            Note();
            // Runs after the noting, so a callback that kills enemies cannot remove a spawn before
            // its type is recorded.
            each();
        }
    }
    // Tests the condition before each step and once more after the last one. A condition that
    // already holds costs no frame, and false means the time ran out.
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
    // The size of the record doubles as the index of the next unread spawn, so several spawns in
    // one frame are all taken, in order. This relies on the spawner only appending to its list.
    void Note() {
        while (seen.size() < spawn->spawnList.size()) {
            const Unit& u = spawn->spawnList[seen.size()];
            // A missing body or state is still recorded, as NOT_ENEMY, so the record and the
            // spawner's list keep the same length.
            const HeroStateControl* state = u.unitPrefeb ? u.unitPrefeb->GetComponent<HeroStateControl>() : nullptr;
            seen.push_back({spawn->curWave, u.unitKey, state ? state->enemyType : EnemyType::NOT_ENEMY,
                            engine::Time::time});
        }
    }
    // Reads the log, so once the win line is there this stays true for the rest of the test.
    bool Won() { return world.log().Contains("The stage is won."); }
    // Dying bodies may still be in the manager's list, so they are left out along with empty
    // references.
    static int Living(EnemyType type) {
        int n = 0;
        for (const auto& unit : CharactorManager::instance->enemyHeroList) {
            const HeroStateControl* s = unit ? unit->GetComponent<HeroStateControl>() : nullptr;
            if (s && !s->isDying && s->enemyType == type) ++n;
        }
        return n;
    }
};

// Calls the list builder directly, with no battle running. Stage 30 gives the same goblins and 5
// squads as stage 0 but level 17 and grade 1; stage 600 is twenty rounds of 30 and so lands on
// that first stage row again, with the level of the last chapter row.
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
        // Reset for each case, because the builder copies this name into the event boss list
        // checked below.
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
TEST_F(SpawnTest, OneWaveStageClosesWithTheBossStepAndIsWonOnceItsGenerationEndedAndNothingLives) {
    // The whole number of this row is the count of waves; the squads per wave come from its list.
    Key("WaveCount").value_int = 1;
    spawn->StartEnemyGen(0);
    // Killed as they come: the field is empty long before the wave has spawned its last squad.
    ASSERT_TRUE(WatchUntil([&] { return !spawn->isGenWave; }, 30, [] { engine::testing::KillAllEnemies(); }));
    EXPECT_FALSE(Won()) << "won while the wave was still spawning";
    ASSERT_TRUE(WatchUntil([&] { return Won(); }, 10, [] { engine::testing::KillAllEnemies(); }));
    EXPECT_EQ(1, spawn->curWave);
    // Five goblins and no epic squad: the last wave's epic pick only gates the stage boss,
    // and this stage has none (nor an event boss).
    ASSERT_EQ(5u, seen.size());
    for (const Spawn& s : seen) EXPECT_EQ(EnemyType::NORMAL, s.type) << s.key;
    // The closing step flips both flags even though no boss was due.
    EXPECT_FALSE(StageManager::instance->isEnemyGen);
    EXPECT_TRUE(StageManager::instance->isBossGen);
    EXPECT_EQ(0, Living(EnemyType::STAGEBOSS));
}

TEST_F(SpawnTest, SquadsOfAWaveComeAtEvenPausesAndTheNextWaveAtMostTwentyFourSecondsAfterTheFirstEnds) {
    spawn->StartEnemyGen(10);  // ten squads a wave
    ASSERT_EQ(10, spawn->maxUnitCount);
    EXPECT_FLOAT_EQ(0.7f, spawn->waveNormaDelay);
    const float start = engine::Time::time;
    Watch(0.1f);
    EXPECT_EQ(1, spawn->curWave);  // the first wave starts at once
    ASSERT_TRUE(WatchUntil([&] { return spawn->curWave == 2; }, 60));
    const float second = engine::Time::time;
    // Ten normal squads and the closing epic one. The second wave has only just begun and its
    // first squad is a second away, so none of it is counted yet.
    ASSERT_EQ(11u, seen.size());
    for (size_t i = 1; i < 10; ++i) EXPECT_NEAR(0.7f, seen[i].at - seen[i - 1].at, 0.02f) << i;
    EXPECT_NEAR(1.0f, seen[0].at - start, 0.02f);
    EXPECT_EQ(EnemyType::EPIC, seen[10].type);
    // The last normal squad is followed by its usual 0.7 s pause and then one more second, so the
    // epic squad comes 1.7 s after it.
    EXPECT_NEAR(1.0f, seen[10].at - seen[9].at - 0.7f, 0.02f);
    // Eleven bodies are no crowd: the next wave follows as soon as this one has spawned.
    EXPECT_NEAR(seen[10].at + 0.5f, second, 0.5f + 0.05f);

    // A crowd that never thins: the check gives up after its 3 s pause and 20 polls.
    spawn->StartEnemyGen(10);
    // The clock starts with the generation, so the 23.5 s expected below include the time in which
    // the wave spawns its squads.
    const float again = engine::Time::time;
    // Nothing kills these, so the field stays crowded through every poll.
    for (int i = 0; i < 25; ++i) spawn->AddSpawnUnitGen("EnemyBandit", 0, EnemyType::NORMAL);
    ASSERT_TRUE(WatchUntil([&] { return spawn->curWave == 2; }, 60));
    EXPECT_NEAR(3 + 20 + 0.5f, engine::Time::time - again, 0.05f);
    EXPECT_FALSE(Won());
}

// The field is kept empty while the wave spawns, so the bosses still to come are all that holds
// back the win.
TEST_F(SpawnTest, AFieldClearedBeforeTheStageBossAppearsWaitsForTheBoss) {
    Key("WaveCount").value_int = 1;
    // Has to be set before the start, which builds the boss lists from it.
    spawn->curAddBoss = "BossSpider";
    spawn->StartEnemyGen(9);  // the stage boss BossTroll
    ASSERT_TRUE(WatchUntil([&] { return !spawn->isGenWave; }, 30, [] { engine::testing::KillAllEnemies(); }));
    // One is the stage's own boss, the other the event boss.
    EXPECT_EQ(2, spawn->PendingBossCount());
    // No killing from here on, so that both bosses can be seen alive together.
    ASSERT_TRUE(WatchUntil([&] { return Living(EnemyType::STAGEBOSS) == 2; }, 3));
    EXPECT_FALSE(Won()) << "won with the stage boss still to come";
    std::vector<std::string> bosses;
    for (const Spawn& s : seen) {
        if (s.type == EnemyType::STAGEBOSS) bosses.push_back(s.key);
    }
    // The stage's own boss comes before the event boss.
    EXPECT_EQ((std::vector<std::string>{"BossTroll", "BossSpider"}), bosses);
    EXPECT_FALSE(StageManager::instance->bossSliderTrasn && StageManager::instance->bossSliderTrasn->activeSelf());
    Watch(10);
    EXPECT_FALSE(Won()) << "won with the bosses alive";
    engine::testing::KillAllEnemies();
    EXPECT_TRUE(WatchUntil([&] { return Won(); }, 6));
}

TEST_F(SpawnTest, StoppingTheGenerationDropsTheBossesStillToCome) {
    Key("WaveCount").value_int = 1;
    spawn->curAddBoss = "BossSpider";
    spawn->StartEnemyGen(9);
    // Stops in the short span where both bosses are due but neither has appeared.
    ASSERT_TRUE(WatchUntil([&] { return spawn->PendingBossCount() == 2; }, 30));
    spawn->StopGen();
    EXPECT_EQ(0, spawn->PendingBossCount());
    // Longer than the 3 s within which the bosses arrive in the test above, so a boss that was not
    // dropped would show up.
    Watch(5);
    EXPECT_EQ(0, Living(EnemyType::STAGEBOSS));
    // Taken after the bosses' time has passed; the following 30 s then show that no squad of any
    // type comes either.
    const size_t spawned = spawn->spawnList.size();
    Watch(30);
    EXPECT_EQ(spawned, spawn->spawnList.size());
    EXPECT_FALSE(Won());
}

TEST_F(SpawnTest, BossModeBringsItsBossWithAFourthWaveOnceTheThirdIsCleared) {
    ZrGameManager::instance->curGameMode = GAME_MODE::GAME_STATE_BOSS;
    spawn->StartBossModeGen(0, "BossGolem");
    EXPECT_EQ(3, spawn->maxWaveCount);
    EXPECT_TRUE(StageManager::instance->isBossGen);
    // Each wave is cleared once it has spawned.
    ASSERT_TRUE(WatchUntil([&] { return spawn->curWave == 4 && !spawn->isGenWave; }, 200, [&] {
        // Killing waits until the wave has finished spawning, so each wave is complete before the
        // field empties and lets the next one in.
        if (!spawn->isGenWave) engine::testing::KillAllEnemies();
    }));
    Watch(0.5f);
    // Keeps the order of spawning, so front() is the wave's first spawn and back() its last.
    auto ofWave = [&](int wave) {
        std::vector<Spawn> out;
        for (const Spawn& s : seen) {
            if (s.wave == wave) out.push_back(s);
        }
        return out;
    };
    // Five normal squads and the closing epic one make six; the third wave has no epic squad and
    // stays at five.
    for (int wave = 1; wave <= 2; ++wave) {
        ASSERT_EQ(6u, ofWave(wave).size()) << wave;
        EXPECT_EQ(EnemyType::EPIC, ofWave(wave).back().type);
    }
    ASSERT_EQ(5u, ofWave(3).size());
    for (const Spawn& s : ofWave(3)) EXPECT_EQ(EnemyType::NORMAL, s.type);
    const std::vector<Spawn> fourth = ofWave(4);
    ASSERT_EQ(7u, fourth.size());  // five squads, the boss and the closing epic squad
    EXPECT_EQ(EnemyType::EPIC, fourth.back().type);
    auto boss = std::find_if(fourth.begin(), fourth.end(), [](const Spawn& s) { return s.key == "BossGolem"; });
    ASSERT_NE(boss, fourth.end());
    EXPECT_EQ(EnemyType::NORMAL, boss->type);  // so the HP bar leaves it alone
    EXPECT_NEAR(fourth.front().at, boss->at, 0.05f);  // both a second after the wave's start
    EXPECT_FALSE(Won());
}

// The fixture starts in single mode, so the mode seen here must have been set by StartStage
// itself.
TEST_F(SpawnTest, TheBossModeControlStartsABossBattleWithItsBossAndNoHpBar) {
    BossModeManager* boss = BossModeManager::instance.get();
    ASSERT_NE(boss, nullptr);
    boss->StartStage();
    EXPECT_EQ(GAME_MODE::GAME_STATE_BOSS, ZrGameManager::instance->curGameMode);
    EXPECT_EQ(ZrGameManager::GAME_STATE::GAME_STATE_PLAY, ZrGameManager::instance->gameState);
    EXPECT_EQ(boss->curBossName, spawn->bossKey);
    EXPECT_EQ(3, spawn->maxWaveCount);
    EXPECT_EQ(10, spawn->averLv);
    Watch(0.1f);
    EXPECT_EQ(1, spawn->curWave);
    ASSERT_TRUE(ZrGameManager::instance->bossHpSlider);
    EXPECT_FALSE(ZrGameManager::instance->bossHpSlider->gameObject()->activeSelf());
    // Ends the generation that the test started but does not play out.
    spawn->StopGen();
}

TEST_F(SpawnTest, TheBossManagersAfterBattleStepStartsItsStageAndNamesTheSavedOne) {
    BossModeManager* boss = BossModeManager::instance.get();
    ASSERT_NE(boss, nullptr);
    boss->stageText = engine::GameObject::Create("StageText")->AddComponent<engine::Text>();
    // The two stage numbers differ on purpose to tell the sources apart: index 9 decides what
    // spawns, hence BossTroll, while the saved index 4 is shown counted from one, as "Stage 5".
    boss->curStage = 9;
    SaveManager::instance->userDataPlayer.curStage = 4;
    boss->AfterStageClear(true);
    EXPECT_EQ("Stage 5", boss->stageText->text);
    EXPECT_EQ(std::vector<std::string>{"BossTroll"}, spawn->curEnemyBossUnitKey);
    Watch(0.1f);
    EXPECT_EQ(1, spawn->curWave);
    spawn->StopGen();
}

TEST_F(SpawnTest, TheHpBarFollowsTheFirstStageBossOnTheField) {
    engine::GameObject* bar = engine::GameObject::Create("BossHp");
    auto* slider = bar->AddComponent<BossHPSlider>();
    slider->slider = engine::GameObject::Create("Fill", &bar->transform())->AddComponent<engine::Image>();
    // Neither empty nor full, so the reset to 1 can be seen.
    slider->slider->fillAmount = 0.3f;
    // With the character lists set up afresh there is no stage boss to follow, and InitSlider
    // hides the bar.
    CharactorManager::instance->InitList();
    slider->InitSlider();
    EXPECT_FALSE(bar->activeSelf());
    EXPECT_FLOAT_EQ(1.0f, slider->slider->fillAmount);

    spawn->MakeEnemyGenList(9);
    // Spawned ahead of the boss, so the slider has to pass over an enemy of another type to find
    // the right one.
    spawn->AddSpawnUnitGen("EnemyBandit", 0, EnemyType::EPIC);
    spawn->AddSpawnUnitGen("BossTroll", 0, EnemyType::STAGEBOSS);
    bar->SetActive(false);
    slider->InitSlider();
    EXPECT_TRUE(bar->activeSelf());
    ASSERT_TRUE(slider->bossAbility);
    EXPECT_EQ("BossTroll", slider->bossAbility->unitKeyString);
    slider->UpdateSlider(engine::BigInteger(25), engine::BigInteger(100));
    EXPECT_FLOAT_EQ(0.25f, slider->slider->fillAmount);
}

TEST_F(SpawnTest, ASpawnedSquadStandsOnASpawnCellAsAStartedEnemyAtTheBattlesLevel) {
    spawn->MakeEnemyGenList(45);
    spawn->AddSpawnUnitGen("EnemyOrcGrunt", 0, EnemyType::EPIC);
    ASSERT_EQ(1u, spawn->spawnList.size());
    const Unit& u = spawn->spawnList.front();
    EXPECT_EQ(50, u.lv);
    EXPECT_EQ(1, u.grade);
    EXPECT_EQ(-1, u.unitKeynum);
    ASSERT_TRUE(u.unitPrefeb);
    // The unit refers to one body of the squad; the squad's root, which stands on the cell, is
    // that body's parent.
    engine::GameObject* root = u.unitPrefeb->transform().parent()->gameObject();
    EXPECT_EQ(LegionManager::instance->enemyHeros.get(), root->transform().parent());
    EXPECT_EQ(1u, LegionManager::instance->curRocateHeroEnemy.size());
    bool onCell = false;
    // Only the first randomPosCount cells are open to this stage, so standing on a later one would
    // fail.
    for (size_t i = 0; i < static_cast<size_t>(spawn->randomPosCount); ++i) {
        onCell = onCell || (spawn->randomPos[i]->pos - root->transform().position()).magnitude() < 0.01f;
    }
    EXPECT_TRUE(onCell);
    for (int i = 0; i < root->transform().childCount(); ++i) {
        auto* body = root->transform().GetChild(i)->gameObject();
        EXPECT_EQ("EnemyHero", body->tag);
        EXPECT_EQ(EnemyType::EPIC, body->GetComponent<HeroStateControl>()->enemyType);
        EXPECT_TRUE(body->GetComponent<HeroStateControl>()->isInit);
        EXPECT_EQ(50, body->GetComponent<HeroAbillity>()->lv);
    }
    EXPECT_EQ(1, spawn->curLevelUnitIdx);
}

TEST_F(SpawnTest, BadStageDataSpawnsWhatItCanAndSaysSoOnce) {
    // An empty normal list and an epic list naming no template.
    stages.dataArray[0].normalunitlist.clear();
    stages.dataArray[0].epicunitlist = {"NoSuchUnit"};
    // Two waves meet the same bad lists, which is what makes the count of one log line each below
    // meaningful.
    Key("WaveCount").value_int = 2;
    spawn->StartEnemyGen(0);
    ASSERT_TRUE(WatchUntil([&] { return spawn->curWave == 2 && !spawn->isGenWave; }, 80));
    EXPECT_TRUE(spawn->spawnList.empty());
    int emptyLines = 0, missingLines = 0;
    for (const auto& line : world.log().lines()) {
        // The comparison adds 1 for a line that contains the text and 0 otherwise.
        emptyLines += line.text.find("normal enemy list is empty") != std::string::npos;
        missingLines += line.text.find("'NoSuchUnit'") != std::string::npos;
    }
    EXPECT_EQ(1, emptyLines);
    EXPECT_EQ(1, missingLines);
    // The empty wave still keeps its pauses: five of 1.4 s.
    EXPECT_TRUE(WatchUntil([&] { return Won(); }, 10));

    // A short "WaveCount" list: the squads per wave stay at ten; none at all: the pauses
    // are spread as for one squad instead of forever.
    Key("WaveCount").value_int_list = {5};
    spawn->MakeEnemyGenList(3);
    EXPECT_EQ(10, spawn->maxUnitCount);
    EXPECT_TRUE(world.log().Contains("\"WaveCount\" holds"));
    Key("WaveCount").value_int_list = {0, 0};
    spawn->StartEnemyGen(3);
    EXPECT_EQ(0, spawn->maxUnitCount);
    // The full 7 s, as for one squad: the divisor is held at 1 where 0 would give an endless
    // pause.
    EXPECT_FLOAT_EQ(7.0f, spawn->waveNormaDelay);
    EXPECT_TRUE(world.log().Contains("A wave of 0 squads"));
    spawn->StopGen();
}

TEST_F(SpawnTest, SquadsSpawnOnlyOnCellsThatExist) {
    // Fewer cells than the stage row asks for: 2 exist and 4 are wanted.
    spawn->randomPos.resize(2);
    spawn->MakeEnemyGenList(45);
    ASSERT_EQ(4, spawn->randomPosCount);
    // Twelve squads give a pick beyond the second cell many chances to show.
    for (int i = 0; i < 12; ++i) spawn->AddSpawnUnitGen("EnemyOrcGrunt", 0, EnemyType::NORMAL);
    EXPECT_EQ(12u, spawn->spawnList.size());
    for (const Unit& u : spawn->spawnList) {
        const engine::Vector3 at = u.unitPrefeb->transform().parent()->position();
        EXPECT_TRUE((at - spawn->randomPos[0]->pos).magnitude() < 0.01f ||
                    (at - spawn->randomPos[1]->pos).magnitude() < 0.01f);
    }
    EXPECT_TRUE(world.log().Contains("but 2 exist"));
}

}  // namespace
