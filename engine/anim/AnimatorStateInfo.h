#pragma once

#include <string>
#include <string_view>

namespace engine {

// What an animator is playing now.
struct AnimatorStateInfo {
    std::string name;
    int shortNameHash = 0;
    float normalizedTime = 0.0f;  // the integer part counts the loops played
    float length = 0.0f;          // seconds of the state's clip
    float speed = 1.0f;           // the state's own speed
    float speedMultiplier = 1.0f; // the animator's speed
    bool loop = false;
    // The state a cross-fade left, while it still fades out ("" when none).
    std::string fadingState;
    float fadeLength = 0.0f;    // seconds the fade lasts
    float fadeTimeLeft = 0.0f;  // seconds of it still to run

    bool IsName(std::string_view stateName) const { return name == stateName; }
};

}  // namespace engine
