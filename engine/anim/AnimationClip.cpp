#include "engine/anim/AnimationClip.h"

namespace engine {

AnimationClip::AnimationClip(std::string name, float length, bool loop, std::vector<AnimationEvent> events)
    : name_(std::move(name)), length_(length), loop_(loop), events_(std::move(events)) {}

const AnimationClip* AnimationClip::Get(std::string_view) { return nullptr; }

const AnimationClip* AnimationClip::Define(std::string_view, float, bool, std::vector<AnimationEvent>) {
    return nullptr;
}

}  // namespace engine
