#pragma once

#include <string>
#include <vector>

// Names that game code looks up by their literal text, with the table that must hold each.
// The shipped data is checked against these lists (DataCheckTest); when code starts
// naming another key, card or row, add it here.
namespace literal_names {

// One "General" key and the shortest lists its readers index into.
struct GeneralKey {
    std::string key;
    int minIntList = 0;    // entries of value_int_list the readers take
    int minFloatList = 0;  // entries of value_float_list the readers take
};

// Every "General" key the game reads (int and float reads need no length).
inline const std::vector<GeneralKey> kGeneralKeys = {
    {"MaxLevel"},
    {"LevelRuby", 2},
    {"LevelDiamond", 2},
    {"ExpFactor", 1, 2},
    {"AddGoldPerStage"},
    {"ChestCount", 5},
    {"OfflineRewardFactor"},
    {"OfflineRewardMax"},
    {"OfflineRewardLog", 0, 3},
    {"EnemyDmgPerGrade"},
    {"WaveCount", 2, 1},
    {"LevelUpgoldValue", 0, 3},
    {"RandomSkillPer", 0, 5},  // by card grade
    {"ActiveSkillCount", 1},
    {"PassiveSkillCount", 1},
    {"UltimateSkillCount", 1},
    {"SkillUpgradeCount", 5},  // by card grade
    {"HeroEnhance", 2},
    {"HeroUpgradeCount", 5, 5},  // by hero grade
    {"HeroUpgradeCost"},
    {"CharUpgradeValueLv"},
    {"CharUpgradeValue"},
    {"EnemyUpgradeValue"},
    {"Thunder"},
    {"ThunderCount"},
    {"Shadow"},
    {"Holy"},
    {"Tornaldo"},
    {"ItemUpgradeValue"},
    {"ItemLevelUpCost", 2, 1},
    {"ItemUpgradeCount", 5, 4},  // copies by rarity; rarity weights Normal..Legendary
    {"ItemUpgradeCost"},
    {"RandomHeroPer", 0, 5},  // by hero grade
};

// Heroes whose passive and active skills are their own classes, keyed by the hero.
inline const std::vector<std::string> kSkillHeroes = {
    "ElfArcherHero",   "ElfDemonHunter", "ElfHealer",      "ElfThunderTanker", "HumanFireMage", "Hunter",
    "UndeadLichKing",  "UndeadMageHero", "UndeadSilvanas", "Paladin",          "Priest",        "Rogue",
    "SkeletonWarrior", "OrcKing",        "OrcThrow",       "OrcWarlock",
};

// Unit keys of the hero table (`CharactorHero.key`) named in code.
inline std::vector<std::string> HeroKeys() {
    std::vector<std::string> keys = {
        "NormalHuman1",   // the selected hero of a new save
        "NormalUndead1",  // the hero shown when the selected one has no template
        "UnitSword0",    "UnitArcher0",         "UnitShield0", "UnitMage0",  // the default unit of each type
        "UnitKeeper0",   "UnitWall0",                                        // unit-upgrade slots' base stats
        "UnitDragon",    "UnitLichDragon",                                   // roulette prizes
        "SummonArcher",  "SummonSkeletonSword",                              // summoned squads
        "BossHydra",     "BossSpider",          "BossMutal",   "BossBug",   "BossDragon",  // event bosses
    };
    keys.insert(keys.end(), kSkillHeroes.begin(), kSkillHeroes.end());
    return keys;
}

// Card names (`Card.cardname`) named in code.
inline std::vector<std::string> CardNames() {
    std::vector<std::string> names;
    for (const std::string& hero : kSkillHeroes) {
        names.push_back("Active_" + hero);
        names.push_back("Passive_" + hero);
        names.push_back("Passive_" + hero + "4");
    }
    const std::vector<std::string> single = {
        "Passive_Rogue1",
        "Passive_Rogue2",
        "Passive_OrcKing2",
        "Passive_OrcThrow3",
        "Passive_UndeadLichKing3",
        "Passive_UndeadSilvanas1",
        "Passive_UndeadSilvanas_2",
        "Passive_HumanFireMage1",
        "Passive_HumanFireMage4_3",
        "Passive_Hunter3",
        "Passive_UndeadMageHero4_1",
        "Passive_UndeadMageHero4_2",
        "Passive_UndeadMageHero4_3",
        "Passive_ElfDemonHunter4_1",
        "Active_ElfDemonHunter_1",
        "Active_ElfDemonHunter_2",
        "Active_ElfDemonHunter_3",
        "PCE11",
        "PCE3",  // quest skill rewards
        "RogueAssasin0",
        "ClassDagger0",  // owned-card tests of the attack
        "ElfArcherHero_Stats_6",
        "OrcThrow_Stats_6",  // hero-build counters
    };
    names.insert(names.end(), single.begin(), single.end());
    return names;
}

// Item keys ("ITEM" + row index of the Item table) named in code.
inline const std::vector<std::string> kItemKeys = {"ITEM17", "ITEM18"};

// Shop offers (`Shop.name`) whose purchase the code knows by name.
inline const std::vector<std::string> kShopNames = {
    "ShopSpeed",      "ShopChest1",     "ShopChest2", "ShopChest3", "ShopChest4", "ShopChest5",
    "ShopChest6",     "ShopHero1",      "ShopHero2",  "ShopHero3",  "ShopHero4",  "ShopLevelPass1",
    "ShopLevelPass2", "ShopLevelPass3", "ShopGem1",   "ShopGem2",   "ShopGem3",
};

// Tutorial steps (`tutorial.name`) that code starts or counts.
inline const std::vector<std::string> kTutorialKeys = {
    "tutorial1",  "tutorial2",  "tutorial3",  "tutorial6",  "tutorial13", "tutorial16",
    "tutorial17", "tutorial18", "tutorial19", "tutorial20", "tutorial21",
};

// Castle kinds (`CASTLE.key`) named in code.
inline const std::vector<std::string> kCastleKeys = {"CastleHuman"};

// Reward keys that a reward record understands.
inline std::vector<std::string> RewardKeys() {
    std::vector<std::string> keys = {"Gem",   "Ruby",    "HeroExp",  "Contact",   "Steel",
                                     "Stats", "Mastery", "Mastery2", "CardPoint", "AddMastery"};
    for (int i = 1; i <= 5; ++i) keys.push_back("Chest" + std::to_string(i));
    for (int i = 1; i <= 10; ++i) keys.push_back("LvCard" + std::to_string(i));
    return keys;
}

// Keys a stage row may offer besides the reward keys: shown on the stage, paid by formulas.
inline const std::vector<std::string> kStageOnlyRewardKeys = {"Gold", "Exp"};

// The keys every boss-mode row (boss and raid) must list.
inline const std::vector<std::string> kBossModeRewardKeys = {"Ruby", "HeroExp", "Gem", "Gold", "Exp", "Chest"};

// What a mission may pay.
inline const std::vector<std::string> kMissionRewardTypes = {"Ruby", "Diamond", "Steel", "Chest2", "Chest3"};

// Events a stage row may offer.
inline const std::vector<std::string> kEventStageKeys = {"EventGold", "EventRuby", "EventEquip", "EventRandom"};

// What moving on to a quest may grant first.
inline const std::vector<std::string> kQuestPreRewardTypes = {"None",  "Character",    "Item",
                                                              "Skill", "SkillPassive", "SkillActive"};

// Saved mission slots of a new save: the Mission table may not have more rows.
inline constexpr int kMissionSlots = 20;

}  // namespace literal_names
