/*
 * Turns the grid's cells and the placed squads into two JSON arrays. Current walks four cell lists
 * and two squad maps, and the helpers append to the array they are given, so the order of the
 * calls is the order of the entries. Without a grid or a legion manager the matching array stays
 * empty.
 */
#include "game/run/BoardDump.h"

#include "engine/core/EnumTable.h"
#include "game/combat/HeroAbillity.h"
#include "game/roster/LegionManager.h"
#include "game/run/GridIndexer.h"
#include "game/run/UnitSet.h"

namespace {

// The unit key of what stands on a cell: a squad's record key, or a body's key.
nlohmann::json KeyOf(const engine::GameObject* placed) {
    // The squad test comes before the body test, so an object with both components is reported by
    // its squad's key. An object with neither falls back to its own name.
    if (!placed) return nullptr;
    if (const UnitSet* set = placed->GetComponent<UnitSet>()) return set->cur.unitKey;
    if (const HeroAbillity* body = placed->GetComponent<HeroAbillity>()) return body->unitKeyString;
    return placed->name;
}

void AddCells(nlohmann::json& out, const GridIndexer::CellList& cells) {
    for (const engine::Ref<GridSlot>& ref : cells) {
        const GridSlot* c = ref.get();
        // Empty references are skipped, so an entry's place in the array may differ from its
        // position in the list; identify a cell by `idx` and `side`.
        if (!c) continue;
        out.push_back({{"idx", c->idx},
                       {"side", engine::EnumToString(c->gridType)},
                       {"x", c->pos.x},
                       {"z", c->pos.z},
                       {"canRocate", c->canRocate},
                       {"isCastle", c->isCastle},
                       {"rocateUnit", KeyOf(c->rocateUnit.get())}});
    }
}

void AddSquads(nlohmann::json& out, const engine::OrderedMap<int, engine::Ref<engine::GameObject>>& placed) {
    for (const auto& [number, root] : placed) {
        const UnitSet* set = root ? root->GetComponent<UnitSet>() : nullptr;
        if (!set) continue;
        // A squad without a centre cell is still listed, with a null `cell` and `isCastle` false.
        // `bodies` counts every child of the root, dying ones included.
        const GridSlot* cell = set->centerGrid.get();
        out.push_back({{"unitIdx", set->unitIdx},
                       {"key", set->cur.unitKey},
                       {"isPlayer", set->isPlayer},
                       {"cell", cell ? nlohmann::json(cell->idx) : nlohmann::json(nullptr)},
                       {"isCastle", cell && cell->isCastle},
                       {"bodies", root->transform().childCount()}});
    }
}

}  // namespace

nlohmann::json BoardDump::Current() {
    nlohmann::json cells = nlohmann::json::array();
    nlohmann::json squads = nlohmann::json::array();
    if (const GridIndexer* grid = GridIndexer::instance.get()) {
        AddCells(cells, grid->gridListPlayer);
        AddCells(cells, grid->gridListEnemy);
        AddCells(cells, grid->castleRocateGridList);
        AddCells(cells, grid->castleRocateGridListHero);
    }
    if (const LegionManager* legion = LegionManager::instance.get()) {
        AddSquads(squads, legion->curRocateHeroPlayer);
        AddSquads(squads, legion->curRocateHeroEnemy);
    }
    return {{"cells", cells}, {"squads", squads}};
}
