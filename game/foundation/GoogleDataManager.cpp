/*
 * Connects the game to its loaded tables and starts the roster from them. UseTables stores
 * pointers only, so the game data must outlive this object, and it has to run before
 * ReadGoogleData for the hero table to be read. Stat lookups go through an index that is built on
 * first use and kept in mutable members.
 */
#include "game/foundation/GoogleDataManager.h"

#include <memory>

#include "game/roster/ItemManager.h"
#include "game/roster/LegionManager.h"

namespace {
// The item manager made when the scene has none registered yet: it sits on no scene
// object, so a scene item manager that wakes later takes its place.
std::unique_ptr<ItemManager>& DetachedItemManager() {
    static std::unique_ptr<ItemManager> manager;
    return manager;
}
}  // namespace

void GoogleDataManager::UseTables(const GameData& data) {
    // Unlike the other fields this one points at a single row, the first, and is null when the
    // effect table is empty.
    effectData = data.effect.dataArray.empty() ? nullptr : &data.effect.dataArray.front();
    unitData = &data.unit;
    itemData = &data.item;
    itemOptData = &data.itemOpt;
    statsData = &data.stats;
    general = &data.general;
    cardData = &data.card;
    weaponAttack = &data.weaponAttack;
    playerCardType = &data.playerCardType;
    enhData = &data.enhance;
    enhDataL = &data.enhanceL;
    enhDataS = &data.enhanceS;
    castleLevelData = &data.castleLevel;
    CollectionData = &data.collection;
    charactorHero = &data.charactorHero;
}

const StatsData* GoogleDataManager::GetStatsData(UnitStatsType stat) const {
    if (!statsData) return nullptr;
    // Compares the table, the address of its rows and their number, so a reloaded table is indexed
    // again before a stale position can be used.
    if (indexedStats_ != statsData || indexedStatsRows_ != statsData->dataArray.data() ||
        indexedStatsCount_ != statsData->dataArray.size()) {
        IndexStats();
    }
    const auto i = static_cast<std::size_t>(stat);
    if (i >= statsIndex_.size() || statsIndex_[i] < 0) return nullptr;
    return &statsData->dataArray[static_cast<std::size_t>(statsIndex_[i])];
}

void GoogleDataManager::IndexStats() const {
    statsIndex_.fill(-1);
    const auto& rows = statsData->dataArray;
    // Stat values outside the index are left out. If rows 2 and 5 carry the same stat, the index
    // keeps 2.
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const auto i = static_cast<std::size_t>(rows[r].unitstatstype);
        if (i < statsIndex_.size() && statsIndex_[i] < 0) statsIndex_[i] = static_cast<int>(r);  // first wins
    }
    indexedStats_ = statsData;
    indexedStatsRows_ = rows.data();
    indexedStatsCount_ = rows.size();
}

void GoogleDataManager::ReadGoogleData() {
    legionManager->Init();
    if (charactorHero) legionManager->ReadCharactorHeroData(charactorHero->dataArray);
    legionManager->LoadCharactorHeroData();
    if (!ItemManager::instance) {
        // The static pointer owns the manager; assigning a new one destroys any detached manager
        // made earlier.
        DetachedItemManager() = std::make_unique<ItemManager>();
        ItemManager::instance = DetachedItemManager().get();
    }
}
