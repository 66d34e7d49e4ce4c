#pragma once

#include "engine/io/Json.h"

// The board as the script driver's `dump-board` shows it: `cells` (the player's and the
// enemy's in board order, then the castle cells) with `idx`, `side`, `x`, `z`,
// `canRocate`, `isCastle` and `rocateUnit` (the key of the squad or body placed there, or
// null), and `squads` (the placed squads of both sides) with `unitIdx`, `key`,
// `isPlayer`, `cell` (its centre cell's number, or null), `isCastle` and `bodies`.
class BoardDump {
public:
    static nlohmann::json Current();
};
