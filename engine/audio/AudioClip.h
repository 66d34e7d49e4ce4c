#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

// A sound by name, with its length in seconds. No sample data is kept: the lengths come
// from the clip list `audio/clips.json` in the game's data folder (read on first use), and
// a window backend looks the name up in its sound folder. Clips are interned and live as
// long as the program, so a `const AudioClip*` may be kept anywhere.
class AudioClip {
public:
    // Length of a clip that the clip list does not name (or names with a bad length).
    static constexpr float kDefaultLength = 1.0f;

    const std::string& name() const { return name_; }
    float length() const { return length_; }

    // The clip with that name (made on first use); null for an empty name. A name the clip
    // list lacks is logged once and gets kDefaultLength.
    static const AudioClip* Get(std::string_view name);
    // The clip when the clip list names it (or it was defined); null without a message
    // otherwise, for sounds that data may or may not name ("Sound/Arrow").
    static const AudioClip* Find(std::string_view name);

    // Sets a clip's length directly (tools and tests); the clip list is not consulted for it
    // again until ReloadClipList. A length that is not a positive number gets kDefaultLength.
    static const AudioClip* Define(std::string_view name, float length);

    // Reads the clip list again from the current data folder and updates the lengths of
    // every clip made so far (clips it lacks get kDefaultLength without a new log line).
    static void ReloadClipList();

    // Where the clip list is read from: <data folder>/audio/clips.json.
    static std::filesystem::path ClipListPath();

    explicit AudioClip(std::string name, float length) : name_(std::move(name)), length_(length) {}

private:
    std::string name_;
    float length_;
};

}  // namespace engine
