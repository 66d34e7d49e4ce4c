// The hero active skills reach their effect classes from their cards through the shipped
// data: the card's own effect fired without a clip (E), or a skill shot that carries the
// class on itself or on its impact (S). And the effects that run a timed sequence live long
// enough for it, with no upgrade held and with each upgrade at level 5.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/io/FileIO.h"
#include "game/foundation/data/GameData.h"
#include "game/scenes/EffectTemplates.h"
#include "tests/game/data/DataChecks.h"

namespace {

using data_checks::Problems;

template <class Row>
const Row* Named(const std::vector<Row>& rows, const std::string& name) {
    auto it = std::find_if(rows.begin(), rows.end(), [&](const Row& r) { return r.name == name; });
    return it == rows.end() ? nullptr : &*it;
}

const CardData* CardRow(const std::string& name) {
    const auto& rows = GameData::Get().card.dataArray;
    auto it = std::find_if(rows.begin(), rows.end(), [&](const CardData& r) { return r.cardname == name; });
    return it == rows.end() ? nullptr : &*it;
}

// An upgrade card's value at level 5.
float AtLevel5(const std::string& name) {
    const CardData* row = CardRow(name);
    return row ? row->value1 + row->perlevel1 * 5.0f : 0.0f;
}

class ActiveSkillData : public ::testing::Test {
protected:
    void SetUp() override {
        GameData::EnsureLoaded();
        std::optional<std::string> text = engine::FileIO::ReadAllText(EffectTemplates::FilePath());
        ASSERT_TRUE(text);
        templates = nlohmann::ordered_json::parse(*text).at("templates");
    }

    // The effect class of a template path, or "" when it carries none.
    std::string ClassOf(const std::string& path) const {
        auto entry = templates.find(path);
        if (entry == templates.end()) return {};
        auto effect = entry->find("effect");
        return effect == entry->end() ? std::string() : effect->value("class", std::string());
    }
    // The template an effect row spawns ("" without the row).
    static std::string PathOf(const std::string& effectRow) {
        const EffectData* row = Named(GameData::Get().effect.dataArray, effectRow);
        return row ? row->effectstring : std::string();
    }
    // The impact template of a shot template ("" when it has none).
    std::string ImpactOf(const std::string& path) const {
        auto entry = templates.find(path);
        if (entry == templates.end() || !entry->contains("shot")) return {};
        return entry->at("shot").value("effectHit", std::string());
    }

    nlohmann::ordered_json templates;
};

}  // namespace

TEST_F(ActiveSkillData, EachActiveSkillReachesItsEffectClassByItsRoute) {
    struct Case {
        const char* card;
        const char* cls;
        char route;  // 'E': the card's own effect without a clip; 'S': a skill shot
    };
    const Case cases[] = {
        {"Active_ElfArcher", "ActiveElfArcher", 'S'},
        {"Active_ElfDemonHunter", "ActiveElfDemonHunter", 'E'},
        {"Active_ElfHealer", "ActiveElfHealer", 'E'},
        {"Active_ElfThunderTanker", "ActiveElfThunderTanker", 'E'},
        {"Active_HumanFireMage", "ActiveHumanFireMage", 'E'},
        {"Active_Hunter", "ActiveHunter", 'E'},
    };
    const GameData& data = GameData::Get();
    Problems problems;
    for (const Case& c : cases) {
        const std::string card = c.card;
        const CardData* row = CardRow(card);
        if (!row) {
            problems.push_back(card + ": no card row");
            continue;
        }
        if (!(row->value4 > 0.0f)) problems.push_back(card + ": no cooldown in value4");
        const auto& heroes = data.charactorHero.dataArray;
        if (std::none_of(heroes.begin(), heroes.end(), [&](const auto& h) { return h.key == row->valuestring2; }))
            problems.push_back(card + ": valuestring2 '" + row->valuestring2 + "' is no hero key");
        for (const char* n : {"_1", "_2", "_3"}) {
            if (!CardRow(card + n)) problems.push_back(card + ": no upgrade row " + card + n);
        }
        const AnimStructData* record = Named(data.animStruct.dataArray, row->valuestring);
        if (c.route == 'E') {
            if (record && !record->animclip.empty()) problems.push_back(card + ": its record has a clip");
            if (ClassOf(PathOf(card)) != c.cls) problems.push_back(card + ": its effect entry carries no " + c.cls);
        } else {
            if (!record || record->animclip.empty()) {
                problems.push_back(card + ": no animated record");
                continue;
            }
            const std::string shot = PathOf(record->shootobject);
            if (ClassOf(shot) != c.cls && ClassOf(ImpactOf(shot)) != c.cls)
                problems.push_back(card + ": its skill shot carries no " + c.cls);
        }
    }
    EXPECT_NO_PROBLEMS(problems);
}

// A hero's skill reaches a battle only as the skill its deployed hero equips, and grows only
// by upgrade cards the in-run offers hold: every hero skill with an effect class is the
// skill of the hero its card names, and its three upgrades have a weight.
TEST_F(ActiveSkillData, EachHeroSkillWithAnEffectClassIsEquippedByItsHeroAndOffersItsUpgrades) {
    const auto& heroes = GameData::Get().charactorHero.dataArray;
    Problems problems;
    for (const char* name :
         {"Active_ElfArcher", "Active_ElfDemonHunter", "Active_ElfHealer", "Active_ElfThunderTanker",
          "Active_HumanFireMage", "Active_Hunter", "Active_OrcKing", "Active_OrcThrow", "Active_OrcWarlock",
          "Active_Paladin", "Active_Priest", "Active_Rogue", "Active_SkeletonWarrior", "Active_UndeadLichKing",
          "Active_UndeadMageHero", "Active_UndeadSilvanas"}) {
        const std::string card = name;
        const CardData* row = CardRow(card);
        if (!row) {
            problems.push_back(card + ": no card row");
            continue;
        }
        auto hero = std::find_if(heroes.begin(), heroes.end(), [&](const auto& h) { return h.key == row->valuestring2; });
        if (hero == heroes.end() || hero->skill != card) problems.push_back(card + ": its hero does not equip it");
        for (const char* n : {"_1", "_2", "_3"}) {
            const CardData* upgrade = CardRow(card + n);
            if (!upgrade || upgrade->weight <= 0) problems.push_back(card + n + ": never offered");
        }
    }
    EXPECT_NO_PROBLEMS(problems);
}

// An effect spawned by a skill's finishing blow, zone or buff gets no fields, so an effect
// class there would only remove itself: none carries one.
TEST_F(ActiveSkillData, NoSkillFinishSpawnCarriesAnEffectClass) {
    Problems problems;
    for (const AnimStructData& record : GameData::Get().animStruct.dataArray) {
        for (const std::string* spawn : {&record.aoeeffect, &record.buffeffect, &record.slasheffect}) {
            const std::string cls = ClassOf(PathOf(*spawn));
            if (!cls.empty()) problems.push_back(record.name + ": '" + *spawn + "' carries " + cls);
        }
    }
    EXPECT_NO_PROBLEMS(problems);
}

// The sequences run while their object lasts: the transformation for value1 + the second
// upgrade's seconds, the storm's strikes 0.3 s apart at most.
TEST_F(ActiveSkillData, TimedSkillsOutliveTheirSequences) {
    struct Case {
        const char* card;
        float (*needs)(const CardData& row, bool upgraded);
    };
    const Case cases[] = {
        {"Active_ElfDemonHunter",
         [](const CardData& r, bool up) { return r.value1 + (up ? AtLevel5("Active_ElfDemonHunter_2") : 0.0f); }},
        {"Active_ElfThunderTanker",
         [](const CardData& r, bool up) {
             return 0.3f * (r.value2 + (up ? AtLevel5("Active_ElfThunderTanker_2") : 0.0f));
         }},
    };
    Problems problems;
    for (const Case& c : cases) {
        const CardData* row = CardRow(c.card);
        const EffectData* entry = Named(GameData::Get().effect.dataArray, c.card);
        if (!row || !entry) {
            problems.push_back(std::string(c.card) + ": no card row or effect entry");
            continue;
        }
        const float lasts = std::max(3.0f, entry->destroytime);
        for (bool upgraded : {false, true}) {
            if (c.needs(*row, upgraded) > lasts) {
                problems.push_back(std::string(c.card) + ": lasts " + std::to_string(lasts) + " s, needs " +
                                   std::to_string(c.needs(*row, upgraded)) + (upgraded ? " upgraded" : ""));
            }
        }
    }
    EXPECT_NO_PROBLEMS(problems);
}
