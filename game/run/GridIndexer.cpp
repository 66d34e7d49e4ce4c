/*
 * Numbers the board's cells and keeps, for each unit type, a list of placeable cells in order of
 * preference. AddGridSlot has to run first: it collects both sides, sets idx and fills the type
 * lists from fixed points. SortGridArray later reorders those lists around the squads already
 * placed, and FindEmptyGridSlot takes the first cell that is neither occupied nor held by a saved
 * hero. The lists refer to the same cells, so a change of rocateUnit shows in all of them.
 */
#include "game/run/GridIndexer.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Debug.h"
#include "game/combat/HeroAbillity.h"
#include "game/foundation/SaveManager.h"
#include "game/roster/LegionManager.h"
#include "game/run/UnitSet.h"

namespace {

constexpr float kTolerance = 0.2f;

void CollectCells(engine::GameObject* head, GridIndexer::CellList& out) {
    if (!head) return;
    for (GridSlot* cell : head->GetComponentsInChildren<GridSlot>(false)) out.emplace_back(cell);
}

float Nearest(const GridSlot& cell, const std::vector<engine::Vector3>& points) {
    float best = std::numeric_limits<float>::infinity();
    for (const engine::Vector3& p : points) best = std::min(best, engine::Vector3::Distance(cell.pos, p));
    return best;
}

}  // namespace

GridIndexer::CellList* GridIndexer::ListOf(UNIYTYPE type) {
    // Casting the const away is valid because this overload runs on a non-const object.
    return const_cast<CellList*>(static_cast<const GridIndexer*>(this)->ListOf(type));
}

const GridIndexer::CellList* GridIndexer::ListOf(UNIYTYPE type) const {
    switch (type) {
        case UNIYTYPE::SWORD: return &swordGridListSlot;
        case UNIYTYPE::ARCHER: return &archerGridListSlot;
        case UNIYTYPE::SHIELD: return &shieldGridListSlot;
        case UNIYTYPE::MAGE: return &mageGridListSlot;
        case UNIYTYPE::KEEPER: return &keeperGridListSlot;
        case UNIYTYPE::WALL: return &wallGridListSlot;
        // Other types have no list. FindEmptyGridSlot tests for this; the loops that dereference
        // the result name only the six types above.
        default: return nullptr;
    }
}

void GridIndexer::SortByNearness(CellList& list, const std::vector<engine::Vector3>& points) {
    // Without points the present order stays, so a type with no placed squad keeps its earlier
    // preference.
    if (points.empty() || list.size() < 2) return;
    struct Keyed {
        engine::Ref<GridSlot> cell;
        float dist;
        float x;
        size_t group;
    };
    std::vector<Keyed> keyed;
    keyed.reserve(list.size());
    for (const engine::Ref<GridSlot>& c : list) {
        // Empty references get an infinite distance and sink to the end.
        keyed.push_back({c, c ? Nearest(*c, points) : std::numeric_limits<float>::infinity(), c ? c->pos.x : 0.0f, 0});
    }
    std::stable_sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) { return a.dist < b.dist; });
    // A group holds the cells within the tolerance of its nearest one.
    size_t group = 0;
    float groupStart = keyed.front().dist;
    for (Keyed& k : keyed) {
        // Measured from the group's first cell, not the previous one: 1.0, 1.15 and 1.25 give the
        // groups {1.0, 1.15} and {1.25}. Comparing pairs with a tolerance inside the sort would
        // not be a consistent order, hence the separate grouping.
        if (k.dist - groupStart >= kTolerance) {
            ++group;
            groupStart = k.dist;
        }
        k.group = group;
    }
    // Within a group the larger x comes first; equal x keeps the earlier list order.
    std::stable_sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) {
        if (a.group != b.group) return a.group < b.group;
        return a.x > b.x;
    });
    for (size_t i = 0; i < keyed.size(); ++i) list[i] = keyed[i].cell;
}

void GridIndexer::SortBoard(CellList& list, bool ascending) {
    // The comparisons below dereference each entry, so empty references must go first.
    std::erase_if(list, [](const engine::Ref<GridSlot>& c) { return !c; });
    // The sign turns both axes, so the enemy board runs from large x and large z down.
    const float sign = ascending ? 1.0f : -1.0f;
    std::stable_sort(list.begin(), list.end(), [sign](const engine::Ref<GridSlot>& a, const engine::Ref<GridSlot>& b) {
        return sign * a->pos.x < sign * b->pos.x;
    });
    // Columns: the cells within the tolerance in x of the column's first; each column by z.
    size_t start = 0;
    // With x values 0, 0.1 and 0.25 the first two form a column and 0.25 starts the next, again
    // measured from the column's first cell.
    while (start < list.size()) {
        size_t end = start + 1;
        while (end < list.size() && std::fabs(list[end]->pos.x - list[start]->pos.x) < kTolerance) ++end;
        std::stable_sort(list.begin() + static_cast<std::ptrdiff_t>(start), list.begin() + static_cast<std::ptrdiff_t>(end),
                         [sign](const engine::Ref<GridSlot>& a, const engine::Ref<GridSlot>& b) {
                             return sign * a->pos.z < sign * b->pos.z;
                         });
        start = end;
    }
}

void GridIndexer::AddGridSlot() {
    // Always from empty: a second after-load must not append the cells again.
    gridListPlayer.clear();
    gridListEnemy.clear();
    canRocateGridListSlot.clear();
    CollectCells(GridPlayerHead.get(), gridListPlayer);
    SortBoard(gridListPlayer, true);
    for (size_t i = 0; i < gridListPlayer.size(); ++i) {
        // idx equals the position in gridListPlayer, and CellByNumber relies on that; reordering
        // this list later would break the lookup.
        gridListPlayer[i]->idx = static_cast<int>(i);
        if (gridListPlayer[i]->canRocate) canRocateGridListSlot.push_back(gridListPlayer[i]);
    }
    CollectCells(GridEnemyHead.get(), gridListEnemy);
    SortBoard(gridListEnemy, false);
    for (size_t i = 0; i < gridListEnemy.size(); ++i) gridListEnemy[i]->idx = static_cast<int>(i);

    static const std::pair<UNIYTYPE, engine::Vector3> kTargets[] = {
        {UNIYTYPE::SWORD, {10, 0, 5}}, {UNIYTYPE::SHIELD, {25, 0, 5}}, {UNIYTYPE::ARCHER, {0, 0, 5}},
        {UNIYTYPE::MAGE, {0, 0, 5}},   {UNIYTYPE::KEEPER, {15, 0, 5}}, {UNIYTYPE::WALL, {35, 0, 5}}};
    for (const auto& [type, point] : kTargets) {
        CellList& list = *ListOf(type);
        // Each type starts from the same placeable cells in board order. For SWORD, cells at (12,
        // 0, 5) and (8, 0, 5) both lie 2 from the point, so the one at x 12 comes first.
        list = canRocateGridListSlot;
        SortByNearness(list, {point});
    }
}

void GridIndexer::SortGridArray() {
    std::vector<engine::Vector3> points[static_cast<int>(UNIYTYPE::WALL) + 1];
    if (LegionManager* legion = LegionManager::instance.get()) {
        for (const auto& [number, root] : legion->curRocateHeroPlayer) {
            const UnitSet* set = root ? root->GetComponent<UnitSet>() : nullptr;
            const HeroAbillity* templ = set && set->prefeb ? set->prefeb->GetComponent<HeroAbillity>() : nullptr;
            if (!templ || !set->centerGrid) continue;
            const auto type = static_cast<size_t>(templ->unitType);
            // Types above WALL are left out, since the array has one slot for each value up to
            // WALL.
            if (type < std::size(points)) points[type].push_back(set->centerGrid->pos);
        }
    }
    for (UNIYTYPE type : {UNIYTYPE::ARCHER, UNIYTYPE::SHIELD, UNIYTYPE::SWORD, UNIYTYPE::MAGE, UNIYTYPE::KEEPER,
                          UNIYTYPE::WALL}) {
        SortByNearness(*ListOf(type), points[static_cast<int>(type)]);
    }
}

GridSlot* GridIndexer::FindEmptyGridSlot(UNIYTYPE type) const {
    const CellList* list = ListOf(type);
    if (!list) return nullptr;
    // Without a save manager no cell counts as held, and the first unoccupied one is returned.
    const std::vector<HeroSaveStruct>* records = SaveManager::instance ? &SaveManager::instance->heroSaveDataDB : nullptr;
    for (const engine::Ref<GridSlot>& c : *list) {
        if (!c || c->rocateUnit) continue;
        // Only a record with a cell of its own (above 0) holds it; 0 or less means none.
        const bool remembered = records && std::any_of(records->begin(), records->end(), [&](const HeroSaveStruct& r) {
                                    return r.rocateIdx > 0 && r.rocateIdx == c->idx;
                                });
        if (!remembered) return c.get();
    }
    return nullptr;
}

// Frees the cells of the type lists for placement but leaves curUnit alone; ClearGridUnit resets
// both, over the whole player board.
void GridIndexer::ClearRocateList() {
    for (UNIYTYPE type : {UNIYTYPE::ARCHER, UNIYTYPE::SWORD, UNIYTYPE::SHIELD, UNIYTYPE::MAGE, UNIYTYPE::KEEPER,
                          UNIYTYPE::WALL}) {
        for (const engine::Ref<GridSlot>& c : *ListOf(type)) {
            if (c) c->rocateUnit = nullptr;
        }
    }
}

void GridIndexer::ClearGridUnit() {
    for (const engine::Ref<GridSlot>& c : gridListPlayer) {
        if (!c) continue;
        c->curUnit = nullptr;
        c->rocateUnit = nullptr;
    }
}

void GridIndexer::ActiveGridSlotRender(bool flag) {
    for (const engine::Ref<GridSlot>& c : canRocateGridListSlot) {
        if (!c || c->transform().childCount() == 0) continue;
        // The first child is the marker. It lights only on a cell without a unit, and only at this
        // call: a later change of rocateUnit needs another call to show.
        c->transform().GetChild(0)->gameObject()->SetActive(flag && !c->rocateUnit);
    }
}

GridSlot* GridIndexer::CellByNumber(int number) const {
    // Castle cells are found by comparing idx, because their numbers are not list positions. Below
    // castleStartIdx the number is the position itself: 3 gives gridListPlayer[3], and a number
    // past the end gives null.
    if (number >= castleStartIdx) {
        for (const CellList* list : {&castleRocateGridList, &castleRocateGridListHero}) {
            for (const engine::Ref<GridSlot>& c : *list) {
                if (c && c->idx == number) return c.get();
            }
        }
        return nullptr;
    }
    if (number < 0 || number >= static_cast<int>(gridListPlayer.size())) return nullptr;
    return gridListPlayer[static_cast<size_t>(number)].get();
}
