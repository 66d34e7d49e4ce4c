#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/io/FileIO.h"
#include "engine/io/Json.h"
#include "game/foundation/data/GameData.h"
#include "game/scenes/EffectTemplates.h"
#include "game/skills/EffectClassRegistry.h"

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

    nlohmann::ordered_json templates;
};
