/*
 * Interns audio clips by name and gives each a length from a JSON list, from Define or from the
 * default. Get makes a clip on first request and Find only hands out names with a known length;
 * both load the list when they need it. Define and ReloadClipList change lengths inside the
 * existing clips, so pointers handed out earlier stay valid and see the new value. All of them
 * share one registry, which lives in a function-local static.
 */
#include "engine/audio/AudioClip.h"

#include <cmath>
#include <map>
#include <memory>
#include <optional>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/Debug.h"
#include "engine/io/Application.h"
#include "engine/io/FileIO.h"
#include "engine/io/Json.h"

namespace engine {

namespace {

struct ClipRegistry {
    // The std::less<> comparator lets these maps be searched with a string_view without building a
    // string. Entries in clips are never erased, which keeps the returned pointers good.
    std::map<std::string, std::unique_ptr<AudioClip>, std::less<>> clips;
    std::map<std::string, float, std::less<>> lengths;  // from the clip list
    std::map<std::string, float, std::less<>> defined;  // set through Define
    bool listLoaded = false;
};

ClipRegistry& Registry() {
    static ClipRegistry registry;
    return registry;
}

// The finite test is needed besides the sign test, as infinity is also greater than 0.
bool ValidLength(double length) { return std::isfinite(length) && length > 0.0; }

// The lengths of the clip list: {"clips": {"Name": seconds, ...}}. A broken file or entry
// is logged; the clips it would have named get the default length.
std::map<std::string, float, std::less<>> ReadClipList() {
    std::map<std::string, float, std::less<>> lengths;
    const std::filesystem::path path = AudioClip::ClipListPath();
    std::optional<std::string> text = FileIO::ReadAllText(path);
    if (!text) {
        Debug::LogError(fmt::format("AudioClip: no clip list at '{}'; every clip is {} s long", path.string(),
                                    AudioClip::kDefaultLength));
        return lengths;
    }
    nlohmann::json document;
    try {
        document = ParseJson(*text);
    } catch (const std::exception& e) {
        Debug::LogError(fmt::format("AudioClip: the clip list '{}' is not valid JSON ({}); every clip is {} s long",
                                    path.string(), e.what(), AudioClip::kDefaultLength));
        return lengths;
    }
    // A document that is not an object yields end() too, so the one check below covers both a
    // wrong root and a missing key.
    auto clips = document.is_object() ? document.find("clips") : document.end();
    if (clips == document.end() || !clips->is_object()) {
        Debug::LogError(fmt::format("AudioClip: the clip list '{}' has no \"clips\" object; every clip is {} s long",
                                    path.string(), AudioClip::kDefaultLength));
        return lengths;
    }
    for (const auto& [name, value] : clips->items()) {
        // For {"clips": {"A": 0.4, "B": -1}} the result holds only A at 0.4. B is logged and left
        // out, so Get gives it the default length and Find returns null for it unless it was
        // defined.
        if (!value.is_number() || !ValidLength(value.get<double>())) {
            Debug::LogError(fmt::format("AudioClip: clip '{}' in '{}' has no usable length ({}); using {} s", name,
                                        path.string(), value.dump(), AudioClip::kDefaultLength));
            continue;
        }
        lengths[name] = value.get<float>();
    }
    return lengths;
}

void EnsureListLoaded() {
    ClipRegistry& r = Registry();
    if (r.listLoaded) return;
    // Set before the read and kept even if that fails, so a missing or broken list is logged once
    // and not again for every new clip. Only ReloadClipList tries again.
    r.listLoaded = true;
    r.lengths = ReadClipList();
}

// The length a clip of that name gets from the clip list; logs a name the list lacks when
// `report` is set (a clip is reported once, when it is made).
float ListedLength(std::string_view name, bool report) {
    ClipRegistry& r = Registry();
    if (auto it = r.defined.find(name); it != r.defined.end()) return it->second;
    if (auto it = r.lengths.find(name); it != r.lengths.end()) return it->second;
    // Get asks for the message while making a clip; ReloadClipList goes over clips that already
    // exist and stays silent.
    if (report) {
        Debug::LogWarning(
            fmt::format("AudioClip: '{}' is not in the clip list; using {} s", name, AudioClip::kDefaultLength));
    }
    return AudioClip::kDefaultLength;
}

}  // namespace

std::filesystem::path AudioClip::ClipListPath() { return Application::dataPath() / "audio" / "clips.json"; }

const AudioClip* AudioClip::Get(std::string_view name) {
    if (name.empty()) return nullptr;
    ClipRegistry& r = Registry();
    // A known clip returns here without touching the list, so a clip made by Define needs no file
    // at all.
    if (auto it = r.clips.find(name); it != r.clips.end()) return it->second.get();
    EnsureListLoaded();
    float length = ListedLength(name, true);
    auto clip = std::make_unique<AudioClip>(std::string(name), length);
    return r.clips.emplace(std::string(name), std::move(clip)).first->second.get();
}

const AudioClip* AudioClip::Find(std::string_view name) {
    if (name.empty()) return nullptr;
    ClipRegistry& r = Registry();
    EnsureListLoaded();
    // The clips map is not consulted: a name that Get made with the default length is still
    // unknown here and gives null.
    if (!r.defined.contains(name) && !r.lengths.contains(name)) return nullptr;
    return Get(name);
}

const AudioClip* AudioClip::Define(std::string_view name, float length) {
    if (name.empty()) return nullptr;
    // NaN, infinity, 0 and negative lengths all end up as kDefaultLength; the clip is defined
    // either way.
    if (!ValidLength(length)) {
        Debug::LogError(fmt::format("AudioClip: '{}' defined with an unusable length ({}); using {} s", name, length,
                                    kDefaultLength));
        length = kDefaultLength;
    }
    ClipRegistry& r = Registry();
    // Recorded apart from the list's lengths, so loading the list later does not overwrite it and
    // Find knows the name.
    r.defined[std::string(name)] = length;
    auto it = r.clips.find(name);
    if (it == r.clips.end()) {
        it = r.clips.emplace(std::string(name), std::make_unique<AudioClip>(std::string(name), length)).first;
    } else {
        // Changed in place, because callers may hold a pointer to this clip.
        it->second->length_ = length;
    }
    return it->second.get();
}

void AudioClip::ReloadClipList() {
    ClipRegistry& r = Registry();
    // Marks the list as read, so a Get or Find after this does not read it a second time.
    r.listLoaded = true;
    r.lengths = ReadClipList();
    // Must come before the loop below, since ListedLength prefers a defined length to a listed
    // one.
    r.defined.clear();
    for (auto& [name, clip] : r.clips) clip->length_ = ListedLength(name, false);
}

}  // namespace engine
