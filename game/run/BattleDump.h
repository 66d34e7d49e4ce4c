#pragma once

#include <string>
#include <vector>

#include "engine/io/Json.h"

// The battle as the script driver's `dump-battle` shows it: `gameState`, `curGameMode`,
// `stage`, `curWave`, `maxWaveCount`, `isGenWave`, `isEnemyGen`, `isBossGen`,
// `spawnCount` (squads spawned in this battle) and `enemies`, one entry per living enemy
// body with `key`, `lv`, `grade`, `enemyType`, `x` and `z`, and `overlays` (floating texts
// shown, unit bars alive).
class BattleDump {
public:
    struct Enemy {
        std::string key;
        int lv = 0;
        int grade = 0;
        std::string enemyType;
        float x = 0.0f;
        float z = 0.0f;
    };

    // The living enemy bodies of the registered enemy squads, in squad order.
    static std::vector<Enemy> LivingEnemies();
    static nlohmann::json Current();
};
