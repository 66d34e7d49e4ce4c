/*
 * Stores a clip's values and forwards lookups and definitions to AnimationLibrary, which owns the
 * shared clips; constructing an AnimationClip directly registers nothing, so Get will not find it.
 */
#include "engine/anim/AnimationClip.h"

#include "engine/anim/AnimationLibrary.h"

namespace engine {

AnimationClip::AnimationClip(std::string name, float length, bool loop, std::vector<AnimationEvent> events)
    : name_(std::move(name)), length_(length), loop_(loop), events_(std::move(events)) {}

const AnimationClip* AnimationClip::Get(std::string_view path) { return AnimationLibrary::FindClip(path); }

const AnimationClip* AnimationClip::Define(std::string_view path, float length, bool loop,
                                           std::vector<AnimationEvent> events) {
    return AnimationLibrary::DefineClip(path, length, loop, std::move(events));
}

}  // namespace engine
