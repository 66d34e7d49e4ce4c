/*
 * Loads the tables and hands out one shared, read-only set. The first Get or EnsureLoaded reads
 * the files, and later calls reuse the set. LoadAll fills a new set first and publishes it only
 * when the last table has been read.
 */
#include "game/foundation/data/GameData.h"

#include <memory>

#include "engine/io/Application.h"

namespace {
std::unique_ptr<GameData>& Loaded() {
    static std::unique_ptr<GameData> data;
    return data;
}
}  // namespace

// LoadAll reaches tables only through this list, so one left out stays default-constructed.
template <class F>
void GameData::ForEachTable(F&& f) {
    f("General", general);
    f("CharactorHero", charactorHero);
    f("UNIT", unit);
    f("Card", card);
    f("Item", item);
    f("ItemOpt", itemOpt);
    f("Stats", stats);
    f("Collection", collection);
    f("AnimStruct", animStruct);
    f("Effect", effect);
    f("WeaponAttack", weaponAttack);
    f("Enhance", enhance);
    f("EnhanceL", enhanceL);
    f("EnhanceS", enhanceS);
    f("Synergy", synergy);
    f("CASTLE", castle);
    f("SingleStageReward", singleStageReward);
    f("SingleMode", singleMode);
    f("BossMode", bossMode);
    f("PlayerCardType", playerCardType);
    f("Quest", quest);
    f("Mission", mission);
    f("Shop", shop);
    f("tutorial", tutorial);
    f("CastleLevel", castleLevel);
    f("BossStageReward", bossStageReward);
    f("ArenaStageReward", arenaStageReward);
    f("Daily", daily);
    f("Building", building);
    f("Test", test);
}

void GameData::LoadAll(const std::filesystem::path& folder) {
    auto fresh = std::make_unique<GameData>();
    fresh->ForEachTable([&](const char* worksheet, auto& table) {
        using Table = std::remove_reference_t<decltype(table)>;
        // The worksheet name is also the file name: "CASTLE" reads CASTLE.json, and its case
        // matters on some file systems.
        table = Table::Load(folder / (std::string(worksheet) + ".json"));
    });
    // Replacing the pointer destroys the old set, so a reference from Get must not be kept across
    // a LoadAll.
    Loaded() = std::move(fresh);
}

void GameData::EnsureLoaded() {
    if (!Loaded()) LoadAll(engine::Application::dataPath() / "tables");
}

bool GameData::IsLoaded() { return Loaded() != nullptr; }

const GameData& GameData::Get() {
    EnsureLoaded();
    return *Loaded();
}
