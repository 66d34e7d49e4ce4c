/*
 * A thin static front: frames, application events and world lifetime go to the `Runtime`, while
 * phase systems and reset hooks go to `LoopSystems`.
 */
#include "engine/core/Loop.h"

#include "engine/core/LoopSystems.h"
#include "engine/core/Runtime.h"

namespace engine {

void Loop::Step(float unscaledDeltaTime) { detail::Runtime::Get().Step(unscaledDeltaTime); }

void Loop::RunFrames(int frames, float frameTime) {
    // Quit is tested before each frame: asked for 5 frames with the quit carried out in the
    // second, it runs 2, and after a quit it runs none.
    for (int i = 0; i < frames && !HasQuit(); ++i) Step(frameTime);
}

bool Loop::HasQuit() { return detail::Runtime::Get().hasQuit(); }

int Loop::AddSystem(Phase phase, std::function<void()> system) {
    return detail::LoopSystems::Add(phase, std::move(system));
}
void Loop::RemoveSystem(int id) { detail::LoopSystems::Remove(id); }
int Loop::AddResetHook(std::function<void()> hook) { return detail::LoopSystems::AddResetHook(std::move(hook)); }

void Loop::SendApplicationPause(bool paused) { detail::Runtime::Get().SendApplicationPause(paused); }

void Loop::SendApplicationFocus(bool hasFocus) { detail::Runtime::Get().SendApplicationFocus(hasFocus); }

void Loop::Reset() { detail::Runtime::ResetWorld(); }

void Loop::Shutdown() { detail::Runtime::Get().DestroyAll(); }

}  // namespace engine
