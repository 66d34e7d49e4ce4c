#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationEvent.h"

namespace engine {

// An animation clip by resource path ("Anim/SwordAttack0"): its length, whether it loops
// and its events in time order. Clips come from the "clips" section of data/animations.json
// (see AnimationLibrary) and are interned: a `const AnimationClip*` stays valid for the
// whole program, and a reload of the data updates the clips in place.
class AnimationClip {
public:
    static constexpr float kDefaultLength = 1.0f;

    const std::string& name() const { return name_; }
    float length() const { return length_; }
    bool loop() const { return loop_; }
    const std::vector<AnimationEvent>& events() const { return events_; }

    // The clip at that path, or null when the animation data has none (no message: a
    // missing clip simply plays nothing).
    static const AnimationClip* Get(std::string_view path);

    // Makes or replaces a clip directly (tools and tests); it stays until the data is
    // read again. A length that is not a positive number gets kDefaultLength; the events
    // are sorted by time.
    static const AnimationClip* Define(std::string_view path, float length, bool loop = false,
                                       std::vector<AnimationEvent> events = {});

    AnimationClip(std::string name, float length, bool loop, std::vector<AnimationEvent> events);

private:
    friend class AnimationLibrary;

    std::string name_;
    float length_ = kDefaultLength;
    bool loop_ = false;
    std::vector<AnimationEvent> events_;
};

}  // namespace engine
