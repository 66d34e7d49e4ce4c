#pragma once

#include <functional>

namespace engine {

// The frame loop. One frame: scene loads, pending Starts, input, fixed steps
// (FixedUpdate, physics, fixed-step waits), Update, sequences, animation and tweens,
// LateUpdate, end-of-frame waits, destroys, stored preferences, render, quit.
class Loop {
public:
    enum class Phase { Input, Physics, PostUpdate, Render };

    // Runs one frame that took `unscaledDeltaTime` seconds of real time.
    static void Step(float unscaledDeltaTime);
    static void RunFrames(int frames, float frameTime);
    // True once a requested quit has been carried out (quit hooks run).
    static bool HasQuit();

    // Engine modules (physics, tweens, UI input, renderers) hook into the frame here.
    // Systems outlive world resets.
    static int AddSystem(Phase phase, std::function<void()> system);
    static void RemoveSystem(int id);
    // Called by Reset so modules can drop their per-world state.
    static int AddResetHook(std::function<void()> hook);

    // Sends the application pause or resume to every awake, active behaviour.
    static void SendApplicationPause(bool paused);
    // Sends the gain (true) or loss (false) of the application's focus to every awake,
    // active behaviour.
    static void SendApplicationFocus(bool hasFocus);

    // Destroys every object (with OnDisable and OnDestroy) and starts a new empty world:
    // time, scenes, sequences, pending work and scene event handlers are cleared.
    // Registered scenes, templates and systems stay.
    static void Reset();
    // Destroys every object with its callbacks; for the end of the program.
    static void Shutdown();
};

}  // namespace engine
