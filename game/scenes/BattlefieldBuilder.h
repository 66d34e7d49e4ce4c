#pragma once

#include <vector>

#include "engine/core/Ref.h"

class GridIndexer;
class GridSlot;
class LegionManager;
class PanelController;
class PlayerInfoUpdater;
namespace engine {
class Transform;
}

// The battlefield of the lobby scene: the board's cells (the player's from x 0 to 35
// around z 5, the enemy's beyond), the castle with its blocks and cells, the enemy spawn
// cells, the squads' templates and registry, the placed-unit counter and the main camera.
class BattlefieldBuilder {
public:
    struct Result {
        GridIndexer* grid = nullptr;
        std::vector<engine::Ref<GridSlot>> spawnCells;  // where enemy waves come in
    };

    // Board geometry, shared with the tests.
    static constexpr float kCellStep = 2.0f;
    static constexpr int kPlayerColumns = 18;  // x 0 to 34
    static constexpr int kEnemyColumns = 18;   // x 36 to 70
    static constexpr int kRows = 5;            // z 1 to 9

    static Result Build(LegionManager* legion, engine::Transform* managers, engine::Transform* canvas);

    // The stage numbering's scene values, from the rows of the stage reward table and the
    // chapter table. Values the stage manager cannot divide by, or a chapter size that
    // differs from the reward table's cycle (the stage rows, the chapter rows and the
    // strip agree only then), are refused with a log line for the defaults.
    struct StageValues {
        int countPerRound = kStagesPerChapter;
        int totalModeCount = kStagesPerChapter;
        int totalRound = 1;
        int maxKillCount = kBossGaugeKills;
    };
    static constexpr int kStagesPerChapter = 30;
    static constexpr int kBossGaugeKills = 50;
    static constexpr const char* kBossModeBoss = "BossModeTroll";  // the boss and raid battles' boss
    static constexpr int kBossModeIdx = 0;                          // and their boss level index
    static StageValues CheckStageValues(StageValues values);

    // The battle on the lobby: the stage manager's scene fields and the game manager's,
    // the play button and stage strip on the home panel, the battle layout on the play
    // panel, the chapter-clear popup and the chapter backgrounds. Runs once the game and
    // stage managers exist.
    static void BuildBattle(const Result& board, PanelController* panels, PlayerInfoUpdater* hud,
                            engine::Transform* canvas);
};
