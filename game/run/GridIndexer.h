#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "game/combat/UNIYTYPE.h"
#include "game/run/GridSlot.h"

class Castle;

// The board: the cells of each side in board order (a cell's number is its place there),
// and per unit type the placeable cells in the order new squads of that type take them.
class GridIndexer : public engine::Behaviour {
public:
    using CellList = std::vector<engine::Ref<GridSlot>>;

    static inline engine::Ref<GridIndexer> instance;  // the first to wake keeps it

    CellList gridListPlayer;
    CellList gridListEnemy;
    CellList gridListNone;
    CellList gridListPlayerCastle;
    CellList gridListEnemyCastle;
    engine::Ref<engine::GameObject> GridPlayerHead;  // the player's cells are its active descendants
    engine::Ref<engine::GameObject> GridEnemyHead;
    engine::Ref<engine::GameObject> GridPlayerHeadCastle;
    engine::Ref<engine::GameObject> GridEnemyHeadCastle;
    CellList archerGridListSlot;
    CellList swordGridListSlot;
    CellList shieldGridListSlot;
    CellList mageGridListSlot;
    CellList keeperGridListSlot;
    CellList wallGridListSlot;
    std::vector<CellList> rocateTypeGridList;
    CellList canRocateGridListSlot;
    CellList castleRocateGridList;      // castle cells of the castle-type units, set in the scene
    CellList castleRocateGridListHero;  // castle cells of castle heroes, set in the scene
    int castleStartIdx = 10000;

    // Builds the board lists afresh from the cells under the two heads.
    void AddGridSlot();
    // Orders each type's list around the squads of that type already placed.
    void SortGridArray();
    // The first free cell of the type's list that no saved record remembers; null when none
    // (and for a type without a list).
    GridSlot* FindEmptyGridSlot(UNIYTYPE type) const;
    void ClearRocateList();
    void ClearGridUnit();
    // Shows the placement markers of the free placeable cells (flag), or hides them all.
    void ActiveGridSlotRender(bool flag);
    void UpdateCastleGrid(Castle* castle) { (void)castle; }
    void SortGrid() {}

    // The type's list; null for a type without one.
    CellList* ListOf(UNIYTYPE type);
    const CellList* ListOf(UNIYTYPE type) const;
    // The cell of a number: board cells by place, castle cells (from castleStartIdx) by
    // number among the castle lists; null when no cell has it.
    GridSlot* CellByNumber(int idx) const;

    // The nearness order to a set of points: nearest first, cells less than 0.2 apart in
    // distance grouped with the group's nearest and ordered by larger x; stable.
    static void SortByNearness(CellList& list, const std::vector<engine::Vector3>& points);
    // The board order of one side's cells: by columns of x (within 0.2 of the column's first),
    // then z; ascending for the player, descending for the enemy.
    static void SortBoard(CellList& list, bool ascending);

protected:
    void Awake() override {
        if (!instance) instance = this;
        rocateTypeGridList.clear();
    }
};
