// The hero passives reach their heroes through the shipped data: each card names its hero and
// its effect template, which carries its class; the first passive leads its hero's card
// list; and every card, unit key and effect entry a class reads is there.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/foundation/data/GameData.h"
#include "game/skills/EffectClassRegistry.h"
#include "tests/game/data/DataChecks.h"
#include "tests/game/data/EffectTemplateData.h"
#include "tests/game/skills/HeroPassiveClasses.h"

namespace {

using data_checks::Problems;

// What one class reads besides its own row: the suffixes of the upgrade cards it reads
// ("_1".."_3" of its card), cards read by name, unit keys and effect-table entries. One row
// per class, sorted by class name; a class without needs beyond its row has no row.
struct HeroPassiveNeeds {
    const char* className;
    std::vector<const char*> upgrades;
    std::vector<const char*> cards;
    std::vector<const char*> units;
    std::vector<const char*> effects;
};

const HeroPassiveNeeds kNeeds[] = {
    {"PassiveElfArcher", {"_2", "_3"}, {}, {}, {"ElfArcherNormal"}},
    {"PassiveElfArcher4", {"_1", "_2", "_3"}, {}, {}, {}},
    {"PassiveElfDemonHunter", {"_1", "_2", "_3"}, {}, {}, {}},
    {"PassiveElfDemonHunter4",
     {},
     {"Active_ElfDemonHunter", "Active_ElfDemonHunter_1", "Active_ElfDemonHunter_2", "Active_ElfDemonHunter_3",
      "Passive_ElfDemonHunter4_1"},
     {},
     {}},
    {"PassiveElfHealer", {"_1"}, {}, {"UnitWolf"}, {}},
    {"PassiveElfHealer4", {"_1", "_2", "_3"}, {}, {}, {}},
    {"PassiveElfThunderTanker", {"_1", "_2", "_3"}, {}, {}, {}},
    {"PassiveElfThunderTanker4", {"_1", "_2", "_3"}, {}, {}, {}},
    {"PassiveHumanFireMage", {"_1", "_2"}, {"Passive_HumanFireMage1", "Passive_HumanFireMage4_3"}, {}, {"HumanFireMage"}},
    {"PassiveHumanFireMage4", {"_1", "_2", "_3"}, {}, {}, {}},
    {"PassiveHunter", {"_1"}, {}, {"SummonWolf"}, {}},
    {"PassiveHunter4", {"_1"}, {}, {"SummonDiarWolf"}, {}},
    {"PassiveOrcKing", {"_1", "_2", "_3"}, {"Passive_OrcKing2"}, {}, {}},
    {"PassiveOrcKing4", {"_2", "_3"}, {}, {"TotemHeal"}, {}},
    {"PassiveOrcThrow", {"_1", "_2", "_3"}, {"Passive_OrcThrow3"}, {}, {}},
    {"PassiveOrcThrow4", {"_1", "_2", "_3"}, {}, {}, {}},
    {"PassiveOrcWarlock", {"_1", "_2", "_3"}, {}, {"TotemTime"}, {"Shadow"}},
    {"PassiveOrcWarlock4", {"_1", "_2", "_3"}, {}, {}, {}},
    {"PassivePaladin", {"_1", "_2", "_3"}, {}, {}, {}},
    {"PassivePaladin4", {"_1", "_2", "_3"}, {}, {}, {}},
    {"PassivePriest", {"_1", "_2", "_3"}, {}, {}, {}},
    {"PassivePriest4", {"_1", "_2", "_3"}, {}, {}, {}},
    {"PassiveRogue", {"_2", "_3"}, {"Passive_Rogue1", "Passive_Rogue2"}, {}, {}},
    {"PassiveRogue4", {"_2", "_3"}, {}, {}, {"PassiveRogue4"}},
    {"PassiveSkeletonWarrior", {"_1", "_2"}, {}, {"SummonSkeletonSword"}, {}},
    {"PassiveSkeletonWarrior4", {"_1", "_2", "_3"}, {}, {}, {}},
    {"PassiveUndeadLichKing", {"_1", "_2", "_3"}, {"Passive_UndeadLichKing3"}, {}, {}},
    {"PassiveUndeadLichKing4", {"_1", "_2", "_3"}, {}, {}, {}},
    {"PassiveUndeadMage", {"_1", "_2", "_3"}, {}, {}, {}},
    {"PassiveUndeadMage4", {"_1", "_2", "_3"}, {}, {}, {}},
    {"PassiveUndeadSilvanas", {"_1", "_3"}, {"Passive_UndeadSilvanas1"}, {}, {}},
    {"PassiveUndeadSilvanas4", {"_1", "_2"}, {}, {"SummonArcher"}, {}},
};

const CharactorHeroData* HeroRow(const std::string& key) {
    const auto& rows = GameData::Get().charactorHero.dataArray;
    auto it = std::find_if(rows.begin(), rows.end(), [&](const CharactorHeroData& r) { return r.key == key; });
    return it == rows.end() ? nullptr : &*it;
}

const HeroPassiveClassRow* ClassRow(const std::string& className) {
    for (const HeroPassiveClassRow& c : kHeroPassiveClasses) {
        if (className == c.className) return &c;
    }
    return nullptr;
}

class HeroPassiveData : public EffectTemplateData {};

}  // namespace

// Each built class: its card is a passive of its hero naming the class as its template, which
// carries the class and names only templates that exist; the first passive leads the hero's
// card list.
TEST_F(HeroPassiveData, EachCardNamesItsHeroAndATemplateCarryingItsClass) {
    Problems problems;
    for (const HeroPassiveClassRow& c : kHeroPassiveClasses) {
        if (!EffectClassRegistry::Has(c.className)) continue;  // not built yet
        const std::string card = c.card;
        const CardData* row =
            CheckPassiveCard(card, c.className, "PassiveEffect", {"targetEffect", "targetEffect2", "targetEffect3"}, problems);
        if (!row) continue;
        if (row->valuestring2 != c.hero) problems.push_back(card + ": for '" + row->valuestring2 + "'");
        const CharactorHeroData* hero = HeroRow(c.hero);
        if (!hero) {
            problems.push_back(card + ": no hero row " + c.hero);
        } else if (card == "Passive_" + std::string(c.hero) &&
                   (hero->cardlist.empty() || hero->cardlist.front() != card)) {
            problems.push_back(std::string(c.hero) + ": its card list does not start with " + card);
        }
    }
    EXPECT_NO_PROBLEMS(problems);
}

// Every card, unit key and effect entry a built class reads is in the tables.
TEST_F(HeroPassiveData, WhatEachClassReadsIsThere) {
    Problems problems;
    const GameData& data = GameData::Get();
    for (const HeroPassiveNeeds& n : kNeeds) {
        const HeroPassiveClassRow* c = ClassRow(n.className);
        if (!c) {
            problems.push_back(std::string(n.className) + ": not in the list of hero passive classes");
            continue;
        }
        if (!EffectClassRegistry::Has(n.className)) continue;
        for (const char* suffix : n.upgrades) {
            if (!CardRow(std::string(c->card) + suffix)) problems.push_back(std::string(n.className) + ": no " + c->card + suffix);
        }
        for (const char* card : n.cards) {
            if (!CardRow(card)) problems.push_back(std::string(n.className) + ": no card " + card);
        }
        for (const char* unit : n.units) {
            if (!HeroRow(unit)) problems.push_back(std::string(n.className) + ": no unit row " + unit);
        }
        for (const char* name : n.effects) {
            const auto& rows = data.effect.dataArray;
            auto it = std::find_if(rows.begin(), rows.end(), [&](const EffectData& r) { return r.name == name; });
            if (it == rows.end()) {
                problems.push_back(std::string(n.className) + ": no effect entry " + name);
            } else if (!Entry(it->effectstring)) {
                problems.push_back(std::string(n.className) + ": " + name + "'s '" + it->effectstring + "' is no template");
            }
        }
    }
    EXPECT_NO_PROBLEMS(problems);
}
