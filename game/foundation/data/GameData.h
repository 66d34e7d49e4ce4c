#pragma once

#include <filesystem>

#include "game/foundation/data/CharactorHeroData.h"
#include "game/foundation/data/GeneralData.h"
#include "game/foundation/data/ItemData.h"

// Every data table of the game, read once at start from data/tables/<Worksheet>.json.
// A load either takes every table or none: a bad file leaves the tables as they were.
class GameData {
public:
    General general;
    CharactorHero charactorHero;
    Item item;

    // Reads every table from `folder`; a DataError names the file, row and column.
    static void LoadAll(const std::filesystem::path& folder);
    // Reads from the game's data folder unless tables are already loaded.
    static void EnsureLoaded();
    static bool IsLoaded();
    static const GameData& Get();

private:
    template <class F>
    void ForEachTable(F&& f);
};
