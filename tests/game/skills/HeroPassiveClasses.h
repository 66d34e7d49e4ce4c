#pragma once

// The hero passive classes, the card that places each and the hero it belongs to (the card
// row's valuestring2). One row per class, sorted by class name. A class that is not
// registered yet is skipped by the tests that walk this list (they say so).
struct HeroPassiveClassRow {
    const char* className;
    const char* card;
    const char* hero;
};

inline constexpr HeroPassiveClassRow kHeroPassiveClasses[] = {
    {"PassiveElfArcher", "Passive_ElfArcherHero", "ElfArcherHero"},
    {"PassiveElfArcher4", "Passive_ElfArcherHero4", "ElfArcherHero"},
    {"PassiveElfDemonHunter", "Passive_ElfDemonHunter", "ElfDemonHunter"},
    {"PassiveElfDemonHunter4", "Passive_ElfDemonHunter4", "ElfDemonHunter"},
    {"PassiveElfHealer", "Passive_ElfHealer", "ElfHealer"},
    {"PassiveElfHealer4", "Passive_ElfHealer4", "ElfHealer"},
    {"PassiveElfThunderTanker", "Passive_ElfThunderTanker", "ElfThunderTanker"},
    {"PassiveElfThunderTanker4", "Passive_ElfThunderTanker4", "ElfThunderTanker"},
    {"PassiveHumanFireMage", "Passive_HumanFireMage", "HumanFireMage"},
    {"PassiveHumanFireMage4", "Passive_HumanFireMage4", "HumanFireMage"},
    {"PassiveHunter", "Passive_Hunter", "Hunter"},
    {"PassiveHunter4", "Passive_Hunter4", "Hunter"},
    {"PassiveOrcKing", "Passive_OrcKing", "OrcKing"},
    {"PassiveOrcKing4", "Passive_OrcKing4", "OrcKing"},
    {"PassiveOrcThrow", "Passive_OrcThrow", "OrcThrow"},
    {"PassiveOrcThrow4", "Passive_OrcThrow4", "OrcThrow"},
    {"PassiveOrcWarlock", "Passive_OrcWarlock", "OrcWarlock"},
    {"PassiveOrcWarlock4", "Passive_OrcWarlock4", "OrcWarlock"},
    {"PassivePaladin", "Passive_Paladin", "Paladin"},
    {"PassivePaladin4", "Passive_Paladin4", "Paladin"},
    {"PassivePriest", "Passive_Priest", "Priest"},
    {"PassivePriest4", "Passive_Priest4", "Priest"},
    {"PassiveRogue", "Passive_Rogue", "Rogue"},
    {"PassiveRogue4", "Passive_Rogue4", "Rogue"},
    {"PassiveSkeletonWarrior", "Passive_SkeletonWarrior", "SkeletonWarrior"},
    {"PassiveSkeletonWarrior4", "Passive_SkeletonWarrior4", "SkeletonWarrior"},
    {"PassiveUndeadLichKing", "Passive_UndeadLichKing", "UndeadLichKing"},
    {"PassiveUndeadLichKing4", "Passive_UndeadLichKing4", "UndeadLichKing"},
    {"PassiveUndeadMage", "Passive_UndeadMageHero", "UndeadMageHero"},
    {"PassiveUndeadMage4", "Passive_UndeadMageHero4", "UndeadMageHero"},
    {"PassiveUndeadSilvanas", "Passive_UndeadSilvanas", "UndeadSilvanas"},
    {"PassiveUndeadSilvanas4", "Passive_UndeadSilvanas4", "UndeadSilvanas"},
};
