#pragma once

#include <string>
#include <string_view>

namespace engine {

// A sound by name. Clips are interned and live as long as the program.
class AudioClip {
public:
    explicit AudioClip(std::string name) : name_(std::move(name)) {}

    const std::string& name() const { return name_; }
    float length() const { return length_; }

    // The clip with that name (made on first use); null for an empty name.
    static const AudioClip* Get(std::string_view name);

private:
    std::string name_;
    float length_ = 0.0f;
};

}  // namespace engine
