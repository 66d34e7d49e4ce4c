#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/anim/AnimatorControllerDef.h"

namespace engine {

// The animator controllers of the game, read once from data/animations.json:
//
//   { "Curtain": {                      controller name
//       "Idle": 1.0,                    state: clip length in seconds
//       "Open": { "length": 0.5,        or state: settings
//                 "speed": 1, "loop": false, "next": "Idle",
//                 "events": [ { "time": 0.4, "name": "OnOpened" } ],
//                 "transitions": { "Close": "Close" } },   trigger -> state
//       "Close": 0.5 } }
//
// The reader is tolerant: a missing file means no controllers, a file that does not
// parse is logged and ignored, a bad entry is logged and skipped.
class AnimationLibrary {
public:
    static constexpr float kDefaultLength = 1.0f;

    // The controller with that name, or null (the data file is read on first use).
    static const AnimatorControllerDef* Find(std::string_view controller);

    // Replaces the controllers with those of a file or a JSON text; false when it
    // could not be read (the controllers are then empty).
    static bool LoadFile(const std::filesystem::path& path);
    static bool LoadText(std::string_view json, std::string_view origin = "text");
    // Forgets what was read; the next lookup reads the data file again.
    static void Unload();
};

}  // namespace engine
