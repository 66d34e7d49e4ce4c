#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "game/run/GRIDTYPE.h"

// One cell of the battlefield board. Its neighbours and position are fixed when it wakes.
class GridSlot : public engine::Behaviour {
public:
    std::vector<engine::Ref<GridSlot>> nearGridArray;   // the neighbouring cells
    std::vector<engine::Ref<GridSlot>> nearGridArray2;  // kept empty
    engine::Vector3 pos;                                // the cell's world position
    engine::Ref<engine::GameObject> curUnit;            // the ground unit on the cell
    engine::Ref<engine::GameObject> curUnitAir;         // the flyer over the cell
    engine::Ref<engine::GameObject> rocateUnit;         // what is placed on it; none = free
    bool canRocate = false;                             // the player may place squads here
    int idx = 0;                                        // its number in its side's board order
    bool isPlayer = false;
    GRIDTYPE gridType = GRIDTYPE::PLAYER;
    bool isCastle = false;
    engine::Ref<GridSlot> prev;                         // the last FindNextGrid's answer

    // The neighbours within reach, the position, and the placement marker's look.
    void InitGrid();
    // The free neighbour (no ground unit) that lies best towards dir; remembered in prev.
    GridSlot* FindNextGrid(const engine::Vector3& dir);
    // The same for a flyer (no air unit), strictly ahead on the ground plane; prev is kept.
    GridSlot* FindNextGridAir(const engine::Vector3& dir);
    // The farthest free cell ahead within nuckBackDist on layer 11; the cell itself when none.
    GridSlot* FindNuckBackGrid(const engine::Vector3& dir, float nuckBackDist);

protected:
    void Awake() override { InitGrid(); }
};
