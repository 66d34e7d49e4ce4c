/*
 * Reads typed values out of one JSON entry and remembers which keys were asked for. The typed
 * readers share one path: Find looks the key up and marks it, a check of the value follows, and
 * `out` is written last, so a failed read leaves the caller's default in place. The entry is held
 * by reference and has to outlive the reader.
 */
#include "game/skills/EffectFields.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "engine/audio/AudioClip.h"
#include "engine/core/Debug.h"
#include "engine/core/Resources.h"

EffectFields::EffectFields(const nlohmann::ordered_json& entry, std::string_view templatePath)
    : entry_(entry), path_(templatePath) {}

// Marks a key before its value is checked, so a field of the wrong kind gets Warn's line and is
// not listed as unread as well. An absent key is neither marked nor logged, which makes every
// field optional.
const nlohmann::ordered_json* EffectFields::Find(std::string_view key) const {
    if (!entry_.is_object()) return nullptr;
    auto it = entry_.find(key);
    if (it == entry_.end()) return nullptr;
    if (std::find(read_.begin(), read_.end(), key) == read_.end()) read_.emplace_back(key);
    return &*it;
}

// The newline keeps path and topic apart in the joined key; without it "a" with "bc" and "ab" with
// "c" would count as the same notice.
bool EffectFields::FirstNotice(std::string_view templatePath, std::string_view what) {
    static std::set<std::string, std::less<>> told;
    return told.insert(std::string(templatePath) + "\n" + std::string(what)).second;
}

void EffectFields::Warn(std::string_view key, std::string_view what) const {
    if (!FirstNotice(path_, "field " + std::string(key))) return;
    engine::Debug::LogWarning("Effect template '" + path_ + "': field '" + std::string(key) + "' " + std::string(what) +
                              "; left out");
}

bool EffectFields::Text(std::string_view key, std::string& out) const {
    const nlohmann::ordered_json* j = Find(key);
    if (!j) return false;
    if (!j->is_string()) {
        Warn(key, "must be a text");
        return false;
    }
    out = j->get<std::string>();
    return true;
}

bool EffectFields::Number(std::string_view key, float& out) const {
    const nlohmann::ordered_json* j = Find(key);
    if (!j) return false;
    // Whole numbers pass too, so 2 is read as 2.0.
    if (!j->is_number() || !std::isfinite(j->get<double>())) {
        Warn(key, "must be a number");
        return false;
    }
    out = j->get<float>();
    return true;
}

bool EffectFields::Number(std::string_view key, int& out) const {
    const nlohmann::ordered_json* j = Find(key);
    if (!j) return false;
    // Goes by how the number is written: 2 passes, while 2.0 is held as a floating-point value and
    // is refused.
    if (!j->is_number_integer()) {
        Warn(key, "must be a whole number");
        return false;
    }
    out = j->get<int>();
    return true;
}

bool EffectFields::Flag(std::string_view key, bool& out) const {
    const nlohmann::ordered_json* j = Find(key);
    if (!j) return false;
    if (!j->is_boolean()) {
        Warn(key, "must be true or false");
        return false;
    }
    out = j->get<bool>();
    return true;
}

bool EffectFields::Template(std::string_view key, const engine::Template*& out) const {
    const nlohmann::ordered_json* j = Find(key);
    if (!j) return false;
    if (!j->is_string()) {
        Warn(key, "must be a resource path");
        return false;
    }
    const engine::Template* found = engine::Resources::Load(j->get<std::string>());
    if (!found) {
        Warn(key, "names no template ('" + j->get<std::string>() + "')");
        return false;
    }
    out = found;
    return true;
}

bool EffectFields::Sound(std::string_view key, const engine::AudioClip*& out) const {
    const nlohmann::ordered_json* j = Find(key);
    if (!j) return false;
    if (!j->is_string() || j->get<std::string>().empty()) {
        Warn(key, "must be a sound name");
        return false;
    }
    const engine::AudioClip* clip = engine::AudioClip::Find(j->get<std::string>());
    if (!clip) {
        Warn(key, "names no sound ('" + j->get<std::string>() + "')");
        return false;
    }
    out = clip;
    return true;
}

std::vector<std::string> EffectFields::UnreadKeys() const {
    std::vector<std::string> unread;
    if (!entry_.is_object()) return unread;
    for (const auto& [key, value] : entry_.items()) {
        // The registry's caller takes the class name itself, so no reader marks this key.
        if (key == "class") continue;
        if (std::find(read_.begin(), read_.end(), key) == read_.end()) unread.push_back(key);
    }
    return unread;
}
