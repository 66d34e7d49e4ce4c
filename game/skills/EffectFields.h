#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/io/Json.h"

namespace engine {
class AudioClip;
class Template;
}  // namespace engine

// The fields of one effect-template entry (`"effect": {"class": ..., ...}`) as an effect reads
// them in ReadTemplate. Each read marks its key as known; a field of the wrong kind, or a
// template or sound path that names nothing, is logged with the template's path and left out.
// What no reader took is logged by the registry once the effect has read its fields.
class EffectFields {
public:
    EffectFields(const nlohmann::ordered_json& entry, std::string_view templatePath);

    // Each answers whether the key was there and read; `out` keeps its value otherwise.
    bool Text(std::string_view key, std::string& out) const;
    bool Number(std::string_view key, float& out) const;
    bool Number(std::string_view key, int& out) const;
    bool Flag(std::string_view key, bool& out) const;
    // A resource path ("Effect/HitFire").
    bool Template(std::string_view key, const engine::Template*& out) const;
    // A sound by its clip name.
    bool Sound(std::string_view key, const engine::AudioClip*& out) const;

    const std::string& templatePath() const { return path_; }

    // True the first time a template's trouble of that kind is told: each template is built
    // once per copy, and its log lines come once.
    static bool FirstNotice(std::string_view templatePath, std::string_view what);
    // The keys of the entry that no read took ("class" counts as read).
    std::vector<std::string> UnreadKeys() const;

private:
    const nlohmann::ordered_json* Find(std::string_view key) const;
    void Warn(std::string_view key, std::string_view what) const;

    const nlohmann::ordered_json& entry_;
    std::string path_;
    mutable std::vector<std::string> read_;
};
