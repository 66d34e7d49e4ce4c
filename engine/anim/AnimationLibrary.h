#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/anim/AnimationClip.h"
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
//       "Close": 0.5 },
//     "clips": {                          the clips section: clips by resource path
//       "Anim/Swing": { "length": 1.2,    clip: its length in seconds, loop, events
//                       "loop": false,
//                       "events": [ { "time": 0.5, "functionName": "Hit",
//                                     "floatParameter": 1, "intParameter": 0,
//                                     "stringParameter": "" } ] },
//       "Anim/Stand": 1.0 } }           or just its length
//
// The reader is tolerant: a missing file means no controllers and clips, a file that does
// not parse is logged and ignored, a bad entry is logged (with the file and its key) and
// skipped. A controller state may list events in the clip form too ("functionName" or
// "name").
class AnimationLibrary {
public:
    static constexpr float kDefaultLength = 1.0f;

    // The controller with that name, or null (the data file is read on first use).
    static const AnimatorControllerDef* Find(std::string_view controller);
    // The clip at that resource path, or null (see AnimationClip::Get).
    static const AnimationClip* FindClip(std::string_view path);
    // Makes or updates a clip until the data is read again (see AnimationClip::Define).
    static const AnimationClip* DefineClip(std::string_view path, float length, bool loop,
                                           std::vector<AnimationEvent> events);
    // Every clip the data holds, in path order (for checks of the data).
    static std::vector<const AnimationClip*> AllClips();

    // Replaces the controllers with those of a file or a JSON text; false when it
    // could not be read (the controllers are then empty).
    static bool LoadFile(const std::filesystem::path& path);
    static bool LoadText(std::string_view json, std::string_view origin = "text");
    // Forgets what was read; the next lookup reads the data file again.
    static void Unload();
};

}  // namespace engine
