#pragma once

// The game's physics layers, named at start-up: "PlayerCastle" 10, "EnemyCastle" 11,
// "PlayerCharacter" 12, "EnemyCharacter" 13 and "Grid" 14 (target finding and the board
// use these numbers as fixed masks), and "UnitSet" 15 (squad roots, picked by name).
class GameLayers {
public:
    static void Register();
};
