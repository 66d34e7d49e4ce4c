#pragma once

#include <string>

namespace engine {

// An animation event of a clip or a state: when the state's time passes `time` (seconds
// into it), the handler registered under `functionName` runs with this record, so it can
// read the argument the clip gives (a factor, an enum value as int, a name).
struct AnimationEvent {
    float time = 0.0f;
    std::string functionName;
    float floatParameter = 0.0f;
    int intParameter = 0;
    std::string stringParameter;
};

}  // namespace engine
