// Each active-skill class is reached from an existing card along the road the game takes:
//   E  the hero's skill card fires without a clip, and the effect entry named after the card
//      spawns a template carrying the class;
//   S  the skill's record shoots an object that carries the class, or whose impact does;
//   P  an in-run pick of way "ActiveEffect" spawns the entry its valuestring names.
// No class sits on what the skill's hit spawns without fields (zone, buff and slash effects),
// every hero skill card has its cooldown, its hero and its three upgrade rows, and the entries
// whose effect goes on in a timed sequence outlast it.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "engine/io/FileIO.h"
#include "engine/io/Json.h"
#include "game/foundation/data/GameData.h"
#include "game/scenes/EffectTemplates.h"
#include "tests/game/data/DataChecks.h"

namespace {

using data_checks::Problems;
using Json = nlohmann::ordered_json;

enum class Route { E, S, P };

struct Reach {
    const char* cls;
    const char* card;
    Route route;
};

// One line per class and the card that reaches it.
constexpr Reach kReaches[] = {
    {"ActiveSummon", "Active_SkeletonWarrior", Route::E},
    {"ActiveUndeadLichKing", "Active_UndeadLichKing", Route::E},
    {"ActiveUndeadMage", "Active_UndeadMageHero", Route::E},
    {"ActiveUndeadSilvanas", "Active_UndeadSilvanas", Route::E},
    {"CastleHP", "PlayHealCastle", Route::P},
    {"UnitHP", "PlayHealUnit", Route::P},
};

class ActiveSkillRoutes : public ::testing::Test {
protected:
    void SetUp() override {
        GameData::EnsureLoaded();
        std::optional<std::string> text = engine::FileIO::ReadAllText(EffectTemplates::FilePath());
        ASSERT_TRUE(text);
        templates_ = Json::parse(*text).at("templates");
    }

    static const CardData* Card(const std::string& name) {
        for (const CardData& row : GameData::Get().card.dataArray) {
            if (row.cardname == name) return &row;
        }
        return nullptr;
    }
    static const AnimStructData* Record(const std::string& name) {
        for (const AnimStructData& row : GameData::Get().animStruct.dataArray) {
            if (row.name == name) return &row;
        }
        return nullptr;
    }
    static const EffectData* Entry(const std::string& name) {
        for (const EffectData& row : GameData::Get().effect.dataArray) {
            if (row.name == name) return &row;
        }
        return nullptr;
    }
    // The effect class on an entry's template ("" when none).
    std::string ClassOf(const EffectData* entry) const {
        if (!entry) return {};
        auto t = templates_.find(entry->effectstring);
        if (t == templates_.end()) return {};
        auto effect = t->find("effect");
        return effect == t->end() ? std::string() : effect->value("class", std::string());
    }
    // The class on a shot entry's impact template ("" when none).
    std::string ImpactClassOf(const EffectData* entry) const {
        if (!entry) return {};
        auto t = templates_.find(entry->effectstring);
        if (t == templates_.end() || !t->contains("shot")) return {};
        const std::string hit = t->at("shot").value("effectHit", std::string());
        auto h = templates_.find(hit);
        if (h == templates_.end() || !h->contains("effect")) return {};
        return h->at("effect").value("class", std::string());
    }

    Json templates_;
};

}  // namespace

TEST_F(ActiveSkillRoutes, EveryClassIsReachedFromItsCard) {
    Problems problems;
    for (const Reach& r : kReaches) {
        const std::string where = std::string(r.cls) + " from " + r.card;
        const CardData* card = Card(r.card);
        if (!card) {
            problems.push_back(where + ": no card row");
            continue;
        }
        if (r.route == Route::P) {
            if (card->valueway != "ActiveEffect") problems.push_back(where + ": the pick's way is not ActiveEffect");
            if (ClassOf(Entry(card->valuestring)) != r.cls) {
                problems.push_back(where + ": the entry '" + card->valuestring + "' does not carry the class");
            }
            continue;
        }
        const AnimStructData* record = Record(card->valuestring);
        if (r.route == Route::E) {
            if (record && !record->animclip.empty()) problems.push_back(where + ": the record has a clip");
            if (ClassOf(Entry(card->cardname)) != r.cls) {
                problems.push_back(where + ": the entry named after the card does not carry the class");
            }
        } else {
            const EffectData* shot = record ? Entry(record->shootobject) : nullptr;
            if (!record || record->animclip.empty() || !shot) {
                problems.push_back(where + ": no animated record with a shot");
            } else if (ClassOf(shot) != r.cls && ImpactClassOf(shot) != r.cls) {
                problems.push_back(where + ": neither the shot nor its impact carries the class");
            }
        }
    }
    EXPECT_NO_PROBLEMS(problems);
}

// What the skill's hit spawns gets no fields, so an effect there would only remove itself.
TEST_F(ActiveSkillRoutes, NoEffectClassOnWhatTheSkillHitSpawns) {
    Problems problems;
    for (const AnimStructData& record : GameData::Get().animStruct.dataArray) {
        for (const std::string* name : {&record.aoeeffect, &record.buffeffect, &record.slasheffect}) {
            if (name->empty()) continue;
            if (const std::string cls = ClassOf(Entry(*name)); !cls.empty()) {
                problems.push_back(record.name + ": '" + *name + "' carries the effect class " + cls);
            }
        }
    }
    EXPECT_NO_PROBLEMS(problems);
}

// Every hero skill card of the table has a cooldown, a hero of the roster and three upgrade rows.
TEST_F(ActiveSkillRoutes, HeroSkillCardsHaveCooldownHeroAndUpgradeRows) {
    Problems problems;
    for (const Reach& r : kReaches) {
        if (r.route == Route::P) continue;
        const CardData* card = Card(r.card);
        if (!card) continue;  // told by the route check
        if (card->value4 <= 0) problems.push_back(std::string(r.card) + ": no cooldown (value4)");
        const auto& heroes = GameData::Get().charactorHero.dataArray;
        if (std::none_of(heroes.begin(), heroes.end(), [&](const auto& h) { return h.key == card->valuestring2; })) {
            problems.push_back(std::string(r.card) + ": '" + card->valuestring2 + "' is no hero");
        }
        for (const char* suffix : {"_1", "_2", "_3"}) {
            if (!Card(r.card + std::string(suffix))) problems.push_back(std::string(r.card) + suffix + ": no row");
        }
    }
    EXPECT_NO_PROBLEMS(problems);
}

// An effect that goes on in a timed sequence is not removed before it ends: the cloud's five
// pulses, and the haste of perlevel1 + upgrade 3 with that upgrade at level 5.
TEST_F(ActiveSkillRoutes, TimedEffectsOutlastTheirSequence) {
    const CardData* haste = Card("Active_UndeadSilvanas");
    const CardData* longer = Card("Active_UndeadSilvanas_3");
    ASSERT_TRUE(haste && longer);
    struct Need {
        const char* entry;
        float seconds;
    };
    for (const Need& n : {Need{"Active_SkeletonWarrior", 5.0f},
                          Need{"Active_UndeadSilvanas", haste->perlevel1 + longer->value1 + 5 * longer->perlevel1}}) {
        const EffectData* entry = Entry(n.entry);
        ASSERT_NE(nullptr, entry) << n.entry;
        EXPECT_GE(std::max(3.0f, entry->destroytime), n.seconds) << n.entry;
    }
}
