#pragma once

#include <functional>
#include <memory>

#include "engine/anim/Ease.h"
#include "engine/anim/LoopType.h"
#include "engine/core/Object.h"

namespace engine::detail {

// The state of one tween or sequence, shared by the handles that control it. The
// tween manager updates the top-level ones once a frame; a sequence moves the ones
// nested in it.
class TweenCore {
public:
    TweenCore() = default;
    TweenCore(const TweenCore&) = delete;
    TweenCore& operator=(const TweenCore&) = delete;
    virtual ~TweenCore() = default;

    // Settings (frozen once the tween is placed in a sequence or has started).
    float duration = 0.0f;
    float delay = 0.0f;
    int loops = 1;  // -1: for ever
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::Unset;
    bool unscaled = false;
    bool autoKill = true;
    bool relative = false;

    // The object the tween belongs to: it dies with it and `Tween::Kill(target)` finds it.
    const Object* target = nullptr;
    std::shared_ptr<ObjectHandle> targetHandle;
    void SetTarget(const Object* object);
    bool TargetAlive() const { return !target || (targetHandle && targetHandle->alive); }

    // State.
    bool playing = true;
    bool started = false;  // start values captured, OnStart sent
    bool complete = false;
    bool killed = false;
    bool nested = false;  // owned by a sequence
    double delayElapsed = 0.0;
    double position = 0.0;  // time played, over all loops, 0 .. TotalDuration()
    int completedLoops = 0;

    std::function<void()> onStart, onUpdate, onStepComplete, onComplete, onKill, onRewind;

    bool Infinite() const { return loops < 0 && duration > 0.0f; }
    int LoopCount() const { return duration > 0.0f ? loops : 1; }
    // The length of all loops; infinite loops report one loop's length.
    double TotalDuration() const;

    // One frame of a top-level tween; `dt` is the frame's time on the tween's clock.
    void Update(float dt);
    // Shows the nested tween at `p` seconds of its own time (its parent moves it).
    void GotoNested(double p);
    // Plays to the end at once (with the callbacks on the way); infinite tweens ignore it.
    void CompleteNow();
    // Marks it dead; with `complete` it first plays to its end.
    void KillNow(bool complete);
    // Back to the start, paused; start values are shown again.
    void RewindNow();
    void RestartNow();
    // Shows a nested tween's start again, ready to play anew (its parent rewinds).
    void RewindNested();
    // Drops every callback and value accessor (breaks cycles through captured handles).
    void Release();

    // Calls a user callback; an exception is logged and the tween goes on.
    static void Call(const std::function<void()>& fn, const char* what);

protected:
    // Captures the start values (when the tween first plays).
    virtual void Startup() = 0;
    // Shows time `t` (0 .. duration) of loop number `loop`.
    virtual void ApplyLoop(int loop, double t) = 0;
    // Loop number `loop` (1 or more) is about to begin.
    virtual void BeginLoop(int /*loop*/) {}
    // Shows the start values again (only called once started).
    virtual void RewindValues() = 0;
    virtual void ReleaseValues() {}

    // Plays forward to `target` (clamped to the end), loop by loop.
    void Advance(double target);
    void EnsureStarted();

    static constexpr double kEpsilon = 1e-6;
};

}  // namespace engine::detail
