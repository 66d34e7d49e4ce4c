#pragma once

#include <filesystem>

#include "game/foundation/data/AnimStructData.h"
#include "game/foundation/data/ArenaStageRewardData.h"
#include "game/foundation/data/BossModeData.h"
#include "game/foundation/data/BossStageRewardData.h"
#include "game/foundation/data/BuildingData.h"
#include "game/foundation/data/CASTLEData.h"
#include "game/foundation/data/CardData.h"
#include "game/foundation/data/CastleLevelData.h"
#include "game/foundation/data/CharactorHeroData.h"
#include "game/foundation/data/CollectionData.h"
#include "game/foundation/data/DailyData.h"
#include "game/foundation/data/EffectData.h"
#include "game/foundation/data/EnhanceData.h"
#include "game/foundation/data/EnhanceLData.h"
#include "game/foundation/data/EnhanceSData.h"
#include "game/foundation/data/GeneralData.h"
#include "game/foundation/data/ItemData.h"
#include "game/foundation/data/ItemOptData.h"
#include "game/foundation/data/MissionData.h"
#include "game/foundation/data/PlayerCardTypeData.h"
#include "game/foundation/data/QuestData.h"
#include "game/foundation/data/ShopData.h"
#include "game/foundation/data/SingleModeData.h"
#include "game/foundation/data/SingleStageRewardData.h"
#include "game/foundation/data/StatsData.h"
#include "game/foundation/data/SynergyData.h"
#include "game/foundation/data/TestData.h"
#include "game/foundation/data/UNITData.h"
#include "game/foundation/data/WeaponAttackData.h"
#include "game/foundation/data/tutorialData.h"

// Every data table of the game, read once at start from data/tables/<Worksheet>.json.
// A load either takes every table or none: a bad file leaves the tables as they were.
class GameData {
public:
    General general;
    CharactorHero charactorHero;
    UNIT unit;
    Card card;
    Item item;
    ItemOpt itemOpt;
    Stats stats;
    Collection collection;
    AnimStruct animStruct;
    Effect effect;
    WeaponAttack weaponAttack;
    Enhance enhance;
    EnhanceL enhanceL;
    EnhanceS enhanceS;
    Synergy synergy;
    CASTLE castle;
    SingleStageReward singleStageReward;
    SingleMode singleMode;
    BossMode bossMode;
    PlayerCardType playerCardType;
    Quest quest;
    Mission mission;
    Shop shop;
    ::tutorial tutorial;  // the worksheet name is lower case, so type and member share it
    CastleLevel castleLevel;
    BossStageReward bossStageReward;
    ArenaStageReward arenaStageReward;
    Daily daily;
    Building building;
    Test test;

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
