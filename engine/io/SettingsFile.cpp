#include "engine/io/SettingsFile.h"

#include <fstream>
#include <limits>
#include <sstream>

#include <fmt/format.h>

#include "engine/core/Debug.h"
#include "engine/io/Application.h"
#include "engine/io/Json.h"

namespace engine {

namespace fs = std::filesystem;

SettingsFile SettingsFile::Load(const fs::path& defaults, const fs::path& overrides) {
    SettingsFile settings;
    settings.Merge(defaults);
    settings.Merge(overrides);
    return settings;
}

SettingsFile SettingsFile::LoadGame() {
    return Load(Application::dataPath() / "settings.default.json",
                Application::persistentDataPath() / "settings.json");
}

void SettingsFile::Merge(const fs::path& path) {
    std::error_code ec;
    if (path.empty() || !fs::exists(path, ec)) return;
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Debug::LogError(fmt::format("Settings: cannot read '{}'; its values are ignored", path.string()));
        return;
    }
    std::stringstream text;
    text << in.rdbuf();
    nlohmann::json parsed = ParseJsonOrDiscarded(text.str());
    if (parsed.is_discarded() || !parsed.is_object()) {
        Debug::LogError(fmt::format("Settings: '{}' is not a JSON object; its values are ignored", path.string()));
        return;
    }
    for (auto it = parsed.begin(); it != parsed.end(); ++it) values_[it.key()] = it.value();
}

namespace {

void WrongType(std::string_view key, std::string_view wanted) {
    Debug::LogWarning(fmt::format("Settings: '{}' is not {}; using the default", key, wanted));
}

}  // namespace

bool SettingsFile::Has(std::string_view key) const { return values_.contains(key); }

std::string SettingsFile::GetString(std::string_view key, std::string_view fallback) const {
    auto it = values_.find(key);
    if (it == values_.end() || it->is_null()) return std::string(fallback);
    if (!it->is_string()) {
        WrongType(key, "a text");
        return std::string(fallback);
    }
    return it->get<std::string>();
}

int SettingsFile::GetInt(std::string_view key, int fallback) const {
    auto it = values_.find(key);
    if (it == values_.end() || it->is_null()) return fallback;
    if (it->is_number_unsigned()) {
        auto v = it->get<unsigned long long>();
        if (v <= static_cast<unsigned long long>(std::numeric_limits<int>::max())) return static_cast<int>(v);
    } else if (it->is_number_integer()) {
        auto v = it->get<long long>();
        if (v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max()) return static_cast<int>(v);
    }
    WrongType(key, "a whole number");
    return fallback;
}

bool SettingsFile::GetBool(std::string_view key, bool fallback) const {
    auto it = values_.find(key);
    if (it == values_.end() || it->is_null()) return fallback;
    if (!it->is_boolean()) {
        WrongType(key, "true or false");
        return fallback;
    }
    return it->get<bool>();
}

}  // namespace engine
