#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <optional>
#include <string>

#include "engine/io/FileIO.h"
#include "engine/io/Json.h"
#include "game/foundation/data/GameData.h"
#include "game/scenes/EffectTemplates.h"
#include "game/skills/EffectClassRegistry.h"
#include "tests/game/data/DataChecks.h"

// The shipped tables and the effects file's templates, for the tests of what effect classes
// read from the data.
class EffectTemplateData : public ::testing::Test {
protected:
    void SetUp() override {
        GameData::EnsureLoaded();
        EffectClassRegistry::RegisterAll();
        std::optional<std::string> text = engine::FileIO::ReadAllText(EffectTemplates::FilePath());
        ASSERT_TRUE(text);
        templates = nlohmann::ordered_json::parse(*text).at("templates");
    }

    const nlohmann::ordered_json* Entry(const std::string& path) const {
        auto it = templates.find(path);
        return it == templates.end() ? nullptr : &*it;
    }
    // A field of the template's effect entry ("" when absent).
    std::string EffectField(const std::string& path, const char* field) const {
        const nlohmann::ordered_json* entry = Entry(path);
        if (!entry || !entry->contains("effect")) return {};
        const auto& effect = entry->at("effect");
        return effect.contains(field) && effect.at(field).is_string() ? effect.at(field).get<std::string>()
                                                                       : std::string();
    }

    // The shipped card row named `name` (null when there is none).
    static const CardData* CardRow(const std::string& name) {
        const auto& rows = GameData::Get().card.dataArray;
        auto it = std::find_if(rows.begin(), rows.end(), [&](const CardData& r) { return r.cardname == name; });
        return it == rows.end() ? nullptr : &*it;
    }

    // What every passive card must hold: a row of way `way` naming `className` as its
    // template, which carries the class and names only templates that exist in `fields`.
    // Answers the row, or null (a problem noted) when the card has none.
    const CardData* CheckPassiveCard(const std::string& card, const char* className, const char* way,
                                     std::initializer_list<const char*> fields, data_checks::Problems& problems) const {
        const CardData* row = CardRow(card);
        if (!row) {
            problems.push_back(card + ": no card row");
            return nullptr;
        }
        if (row->valueway != way) problems.push_back(card + ": way '" + row->valueway + "', not " + way);
        if (row->valuestring != className) problems.push_back(card + ": valuestring '" + row->valuestring + "'");
        const std::string path = std::string("Effect/") + className;
        if (EffectField(path, "class") != className) problems.push_back(path + ": carries no " + className);
        for (const char* field : fields) {
            const std::string named = EffectField(path, field);
            if (!named.empty() && !Entry(named)) problems.push_back(path + ": " + field + " '" + named + "' is no template");
        }
        return row;
    }

    nlohmann::ordered_json templates;
};
