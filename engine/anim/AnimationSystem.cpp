/*
 * Registers one frame update and one reset hook with Loop; both sit in a static's initializer,
 * which runs once, so later Ensure calls add no second pair.
 */
#include "engine/anim/AnimationSystem.h"

#include "engine/anim/Animator.h"
#include "engine/anim/TweenManager.h"
#include "engine/core/Loop.h"

namespace engine {

void AnimationSystem::Ensure() {
    static const bool hooked = [] {
        Loop::AddSystem(Loop::Phase::PostUpdate, [] {
            Animator::UpdateAll();
            detail::TweenManager::Get().Update();
        });
        Loop::AddResetHook([] {
            detail::TweenManager::Get().Clear();
            Animator::ForgetAll();
        });
        return true;
    }();
    (void)hooked;
}

}  // namespace engine
