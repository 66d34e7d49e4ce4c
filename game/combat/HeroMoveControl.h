#pragma once

#include "engine/core/Copyable.h"
#include "engine/core/EnumTable.h"
#include "engine/core/Ref.h"

class GridSlot;

// A unit's cell on the placement grid and its steps from cell to cell.
class HeroMoveControl : public engine::Copyable<HeroMoveControl> {
public:
    ENGINE_NESTED_ENUM(HeroMoveType, HERO_MOVE_TYPE_NORMAL = 0, HERO_MOVE_TYPE_FLY = 1, HERO_MOVE_TYPE_HOLD = 2,
                       HERO_MOVE_TYPE_MOVE = 3, HERO_MOVE_TYPE_WALL = 4)

    engine::Ref<GridSlot> curGridSlot;  // the cell the unit stands on or is stepping to
    HeroMoveType heroMoveType = HeroMoveType::HERO_MOVE_TYPE_NORMAL;  // from the template
};
