#pragma once

#include <vector>

#include "engine/core/Ref.h"

class GridIndexer;
class GridSlot;
class LegionManager;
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
};
