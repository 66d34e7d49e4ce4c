// Every active effect class in the shipped effect templates is reached from a card: the
// card's own effect when its skill has no clip, its skill shot or the shot's impact, or the
// effect an in-run pick spawns. And none sits where a skill's finishing hit spawns an effect
// without setting its skill and source (its zone, its buff glow, its slash), where it would
// only remove itself.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <string>

#include "engine/io/FileIO.h"
#include "game/foundation/data/GameData.h"
#include "game/scenes/EffectTemplates.h"
#include "game/skills/EffectClassRegistry.h"
#include "tests/game/data/DataChecks.h"

namespace {

using data_checks::Problems;

TEST(ActiveSkillRoutes, EveryActiveClassIsReachedFromACardAndNoneSitsOnAFinishingSpawn) {
    GameData::EnsureLoaded();
    EffectClassRegistry::RegisterAll();
    const GameData& data = GameData::Get();
    std::optional<std::string> text = engine::FileIO::ReadAllText(EffectTemplates::FilePath());
    ASSERT_TRUE(text);
    const auto doc = nlohmann::ordered_json::parse(*text);
    const auto& templates = doc.at("templates");

    // Template path -> its active effect class (the inert base left out).
    std::map<std::string, std::string> activeAt;
    for (const auto& [path, entry] : templates.items()) {
        auto effect = entry.find("effect");
        if (effect == entry.end() || !effect->is_object()) continue;
        const std::string cls = effect->value("class", std::string());
        if (cls == "ActiveEffect" || !EffectClassRegistry::Has(cls)) continue;
        if (EffectClassRegistry::KindOf(cls) == EffectClassRegistry::Kind::Active) activeAt[path] = cls;
    }
    const auto pathOf = [&](const std::string& effectRow) -> std::string {
        const EffectData* row = effectRow.empty() ? nullptr : data.effect.Find(effectRow);
        return row ? row->effectstring : std::string();
    };
    const auto shotImpact = [&](const std::string& path) -> std::string {
        auto entry = templates.find(path);
        if (entry == templates.end()) return {};
        auto shot = entry->find("shot");
        return shot != entry->end() && shot->is_object() ? shot->value("effectHit", std::string()) : std::string();
    };

    std::set<std::string> reached;
    Problems problems;
    for (const CardData& card : data.card.dataArray) {
        if (card.valueway == "ActiveEffect") {
            reached.insert(pathOf(card.valuestring));  // the in-run pick
            continue;
        }
        if (!card.isactive || card.valuestring.empty()) continue;
        const AnimStructData* record = data.animStruct.Find(card.valuestring);
        if (!record || record->animclip.empty()) reached.insert(pathOf(card.cardname));  // fired without a clip
        if (record && !record->shootobject.empty()) {
            const std::string shot = pathOf(record->shootobject);
            reached.insert(shot);
            reached.insert(shotImpact(shot));
        }
    }
    for (const AnimStructData& record : data.animStruct.dataArray) {
        for (const std::string* spawn : {&record.aoeeffect, &record.buffeffect, &record.slasheffect}) {
            auto it = activeAt.find(pathOf(*spawn));
            if (it != activeAt.end()) {
                problems.push_back("AnimStruct " + record.name + ": '" + *spawn + "' carries " + it->second +
                                   ", which the finishing hit leaves without a skill");
            }
        }
    }
    for (const auto& [path, cls] : activeAt) {
        if (!reached.contains(path)) problems.push_back(path + ": " + cls + " is reached from no card");
    }
    EXPECT_NO_PROBLEMS(problems);

    // The classes of this game's hero skills each sit on a template a card reaches.
    std::set<std::string> classes;
    for (const auto& [path, cls] : activeAt) {
        if (reached.contains(path)) classes.insert(cls);
    }
    for (const char* cls : {"ActiveOrcKing", "ActiveOrcThrow", "ActiveOrcWarlock", "ActivePaladin", "ActivePriest",
                            "ActiveRogue", "ActiveSummon", "ActiveUndeadLichKing", "ActiveUndeadMage",
                            "ActiveUndeadSilvanas", "CastleHP", "UnitHP"}) {
        EXPECT_TRUE(classes.contains(cls)) << cls;
    }
}

const CardData* CardNamed(const std::string& name) {
    for (const CardData& row : GameData::Get().card.dataArray) {
        if (row.cardname == name) return &row;
    }
    return nullptr;
}

// Every hero skill card that fires an effect class has its cooldown, a hero of the roster and
// its three upgrade rows.
TEST(ActiveSkillRoutes, HeroSkillCardsHaveCooldownHeroAndUpgradeRows) {
    GameData::EnsureLoaded();
    Problems problems;
    const auto& heroes = GameData::Get().charactorHero.dataArray;
    for (const char* name : {"Active_SkeletonWarrior", "Active_UndeadLichKing", "Active_UndeadMageHero",
                             "Active_UndeadSilvanas"}) {
        const CardData* card = CardNamed(name);
        if (!card) {
            problems.push_back(std::string(name) + ": no row");
            continue;
        }
        if (card->value4 <= 0) problems.push_back(std::string(name) + ": no cooldown (value4)");
        if (std::none_of(heroes.begin(), heroes.end(), [&](const auto& h) { return h.key == card->valuestring2; })) {
            problems.push_back(std::string(name) + ": '" + card->valuestring2 + "' is no hero");
        }
        for (const char* suffix : {"_1", "_2", "_3"}) {
            if (!CardNamed(name + std::string(suffix))) problems.push_back(std::string(name) + suffix + ": no row");
        }
    }
    EXPECT_NO_PROBLEMS(problems);
}

// An effect that goes on in a timed sequence is not removed before it ends: the cloud's five
// pulses, and the haste of perlevel1 + upgrade 3 with that upgrade at level 5.
TEST(ActiveSkillRoutes, TimedEffectsOutlastTheirSequence) {
    GameData::EnsureLoaded();
    const CardData* haste = CardNamed("Active_UndeadSilvanas");
    const CardData* longer = CardNamed("Active_UndeadSilvanas_3");
    ASSERT_TRUE(haste && longer);
    struct Need {
        const char* entry;
        float seconds;
    };
    for (const Need& n : {Need{"Active_SkeletonWarrior", 5.0f},
                          Need{"Active_UndeadSilvanas", haste->perlevel1 + longer->value1 + 5 * longer->perlevel1}}) {
        const EffectData* entry = GameData::Get().effect.Find(n.entry);
        ASSERT_NE(nullptr, entry) << n.entry;
        EXPECT_GE(std::max(3.0f, entry->destroytime), n.seconds) << n.entry;
    }
}

}  // namespace
