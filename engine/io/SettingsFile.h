#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

// Local settings: a JSON object of defaults shipped with the game, with the keys of an
// optional override file laid over it key by key. A file that is missing counts as
// empty; one that does not parse, or is not an object, is logged and ignored (it is the
// player's own file and is left as it is). A value of the wrong type reads as the
// caller's fallback, with a warning.
class SettingsFile {
public:
    SettingsFile() = default;

    static SettingsFile Load(const std::filesystem::path& defaults, const std::filesystem::path& overrides);
    // The game's settings: "settings.default.json" in the game data folder, overridden by
    // "settings.json" in the player's data folder.
    static SettingsFile LoadGame();

    bool Has(std::string_view key) const;
    std::string GetString(std::string_view key, std::string_view fallback) const;
    int GetInt(std::string_view key, int fallback) const;
    bool GetBool(std::string_view key, bool fallback) const;

    const nlohmann::json& values() const { return values_; }

private:
    void Merge(const std::filesystem::path& path);

    nlohmann::json values_ = nlohmann::json::object();
};

}  // namespace engine
