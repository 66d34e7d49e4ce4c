#pragma once

namespace engine {

// Hooks animators and tweens into the frame loop: after the sequences of Update and
// before LateUpdate, animators first, then tweens. Hooked on first use; a world reset
// drops every tween and forgets every animator.
class AnimationSystem {
public:
    static void Ensure();
};

}  // namespace engine
