#pragma once

#include "engine/core/Copyable.h"
#include "engine/core/EnumTable.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

class GridSlot;
class HeroStateControl;

// A unit's cell on the placement grid and its steps from cell to cell.
class HeroMoveControl : public engine::Copyable<HeroMoveControl> {
public:
    ENGINE_NESTED_ENUM(HeroMoveType, HERO_MOVE_TYPE_NORMAL = 0, HERO_MOVE_TYPE_FLY = 1, HERO_MOVE_TYPE_HOLD = 2,
                       HERO_MOVE_TYPE_MOVE = 3, HERO_MOVE_TYPE_WALL = 4)

    engine::Ref<GridSlot> curGridSlot;  // the cell the unit stands on or is stepping to
    engine::Vector3 startFlyPos;        // kept, not used
    HeroMoveType heroMoveType = HeroMoveType::HERO_MOVE_TYPE_NORMAL;  // from the template

    HeroMoveControl() = default;
    // A copy fetches its own sibling again.
    HeroMoveControl(const HeroMoveControl& other)
        : Copyable(other), curGridSlot(other.curGridSlot), startFlyPos(other.startFlyPos), heroMoveType(other.heroMoveType) {}

    // Takes the nearest cell within 2 on the ground plane and stands on it (not for a
    // drag preview); a unit of slot type AIR flies from then on.
    void InitStartPos();
    // The next cell towards dir: over ground cells, over air cells for a flyer; null
    // without a cell, and for units that hold their place.
    GridSlot* FindNextGrid(const engine::Vector3& dir);
    // Leaves the current cell for nextGrid.
    void SetGrid(GridSlot* nextGrid);
    // Within 1.5 of the current cell's centre on the ground plane.
    bool IsGridOn() const;

private:
    engine::Ref<HeroStateControl> _heroStateControl;  // the sibling, fetched on first need
    HeroStateControl* StateControl();
};
