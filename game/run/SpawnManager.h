#pragma once

#include <set>
#include <string>
#include <vector>

#include "engine/co/Co.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/ui/Sprite.h"
#include "game/combat/EnemyType.h"
#include "game/foundation/data/BossModeData.h"
#include "game/foundation/data/SingleModeData.h"
#include "game/foundation/data/SingleStageRewardData.h"
#include "game/run/Unit.h"

class GridSlot;

// The enemies of a battle: which keys, at what level and grade, and when they come. A
// wave check starts one wave after another, waits for the field to thin out and ends a
// single-mode stage as a win once every wave has started and nothing is left alive; the
// boss and raid modes run the same waves and then bring their boss.
class SpawnManager : public engine::Behaviour {
public:
    static inline engine::Ref<SpawnManager> instance;  // the first to wake keeps it

    // Set by the scene builder.
    const SingleStageReward* singleStage = nullptr;  // one row per stage of a chapter cycle
    const SingleMode* singleMode = nullptr;          // one row per chapter
    const BossMode* bossMode = nullptr;              // row 0 the boss mode, row 1 the raid mode
    std::vector<engine::Ref<GridSlot>> randomPos;    // the enemy spawn cells
    const engine::Sprite* bossImg = nullptr;         // shown with the boss-mode boss message
    int totalUnitCount = 15;                         // cap of squads per wave in boss and raid modes
    float genWaveMaxDelay = 20;                      // seconds of polls before the wave check moves on
    float genDelay = 0.1f;                           // short step of the continuous generators
    float genDelay2 = 1.5f;                          // centre of the continuous generator's random pause
    float minEnemyCount = 5;                         // continuous generator: spawn freely below this
    float groupCount = 8;                            // continuous generator: squads per group
    float groupDelay = 3;                            // continuous generator: pause after a full group

    // The battle.
    std::vector<Unit> spawnList;  // one record per squad spawned in this battle
    int averLv = 0;
    int averGrade = 0;
    int maxUnitCount = 10;   // normal squads per wave
    int randomPosCount = 1;  // how many of the first spawn cells are used
    std::vector<std::string> curEnemyUnitKey;
    std::vector<std::string> curEnemyEpicUnitKey;
    std::vector<std::string> curEnemyBossUnitKey;        // the stage boss (0 or 1 key)
    std::vector<std::string> curEnemyRandomBossUnitKey;  // the event boss (1 key, possibly "")
    std::vector<std::string> curEnemyRandomEpicUnitKey;  // read by the random epic wave only
    std::string curAddBoss;  // event boss of the next single-mode battle; emptied after it
    std::string bossKey;     // boss of the boss or raid battle
    int curWave = 0;
    int maxWaveCount = 5;
    bool isGenWave = false;  // a wave's generation is running
    int curLevelUnitIdx = 0;  // squads spawned
    float waveNormaDelay = 2;  // seconds between two normal squads of a wave
    bool isRandomBossGen = false;
    bool isRandomEpicGen = false;
    float curGroupCount = 0;
    float lastGenTime = 0;
    float lastGenEpicTime = 0;
    int rowCount = 0;  // rows of the squads of the older spawn

    // The key lists, level and grade of a battle of the current mode at `stage`.
    void MakeEnemyGenList(int stage);
    void StartEnemyGen(int stage);
    void StartBossModeGen(int stage, const std::string& bossKey);
    void StartRaidModeGen(int stage, const std::string& bossKey);
    void StartDungeonModeGen(int stage);
    // Stops every sequence of the spawner, pending boss spawns included.
    void StopGen();
    // Starts one wave after `delay`.
    void NextWaveGen(float delay);
    void GenStageBoss(int stage);
    void GenStageRandomBoss();
    void GenStageRandomEpicWave();
    void GenEnemy(const engine::Vector3& pos);
    // One enemy squad of `key` on a spawn cell; `unitIdx` is not read.
    void AddSpawnUnitGen(const std::string& key, int unitIdx, EnemyType type);
    // The older form: at `pos`, no cell and no enemy type, registered under `unitIdx`.
    void AddSpawnUnitGen(const std::string& key, int unitIdx, const engine::Vector3& pos);
    void AddSpawnUnit(const std::string& key, int unitIdx);

    void MakeSpawnArenaLavel() {}
    void MakeSpawnBossLevel() {}
    void MakeSpawnRaidLevel() {}
    void MakeSpawnLavel() {}
    void MakeSpawnGroup() {}
    void MakeSpawnGroupArena() {}
    void MakeSpawnGroupRaidMode() {}
    void MakeSpawnGroupBossMode() {}
    void StartNextTimeBoss() {}

    // The timed sequences a subclass may replace; every start goes through them.
    virtual engine::Co DungeonGenCorutineWave(float delay);
    virtual engine::Co CheckWave();
    virtual engine::Co GenCorutineWave(float delay);
    virtual engine::Co GenCorutine();
    virtual engine::Co GenCorutineEpic();

    engine::Co BossGenTime(std::string bossKey, float time);
    engine::Co DungeonBossGenTime(std::string bossKey, float time);

    // Boss sequences started and not yet through their spawn.
    int PendingBossCount() const { return pendingBoss_; }

protected:
    void Awake() override {
        if (!instance) instance = this;
    }

private:
    int pendingBoss_ = 0;
    std::set<std::string> loggedKeys_;  // missing templates already told in this battle
    bool loggedEmptyNormal_ = false;
    bool loggedEmptyEpic_ = false;
    bool loggedFewCells_ = false;

    void StartBoss(int stage, const std::string& key, bool withQuests);
    // Empties the spawn list, removes the enemy squads and resets the castle's HP.
    void ClearField();
    // Stops every sequence; no boss is pending any more.
    void StopSequences();
    // All waves started, none generating, no boss pending and no enemy alive.
    bool IsWon() const;
    engine::Co StageBossSequence(int stage);
    engine::Co RandomBossSequence();
    // The wave slider hides, the stage manager turns to its boss; the first key spawns.
    void BossArrives(const std::vector<std::string>& keys);
    // A key of the list drawn uniformly; "" when the list is empty (told once per battle).
    std::string PickKey(const std::vector<std::string>& keys, bool& logged, const char* what);
    // A template holds the key; a key without one is told once per battle.
    bool IsKnown(const std::string& key);
    void TellMissing(const std::string& key);
    // A key drawn among the list's known keys; "" when none is known.
    std::string PickKnown(const std::vector<std::string>& keys);
    // A cell among the first `count` spawn cells that exist; null (logged) without one.
    GridSlot* DrawCell(int count);
    // The squad of `key` at a cell or position, parented under the enemy root; null
    // (told once per key) without a template.
    engine::GameObject* Build(const std::string& key, Unit& record, GridSlot* cell, const engine::Vector3& pos);
    // Appends the record with the squad's first body.
    void Record(Unit record, engine::GameObject* root);
    void ResetBattleLogs();
    // The continuous generator's spawn of a known normal key; true when it fills a group.
    bool SpawnInGroup();
};
