/*
 * Moves a tween through its delay, loops and end, sending its callbacks on the way. Update drives
 * a top-level tween by frame time through Advance, while GotoNested puts a nested one at a time
 * picked by its parent; both start it through EnsureStarted and show values through the virtual
 * ApplyLoop. A callback may kill the tween it belongs to, which is why killed is tested again
 * between steps.
 */
#include "engine/anim/TweenCore.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <string>

#include "engine/core/Debug.h"

namespace engine::detail {

void TweenCore::SetTarget(const Object* object) {
    target = object;
    // TargetAlive() asks this shared handle, so it need not follow a pointer to an object that may
    // be gone.
    targetHandle = object ? object->handle() : nullptr;
}

double TweenCore::TotalDuration() const {
    if (duration <= 0.0f) return 0.0;
    return static_cast<double>(duration) * (loops < 0 ? 1 : loops);
}

void TweenCore::Call(const std::function<void()>& fn, const char* what) {
    if (!fn) return;
    // A copy: the callback may replace or clear itself while it runs.
    std::function<void()> call = fn;
    try {
        call();
    } catch (const std::exception& e) {
        Debug::LogException(e, what);
    } catch (...) {
        Debug::LogError(std::string(what) + ": unknown exception");
    }
}

void TweenCore::EnsureStarted() {
    if (started) return;
    // Set before OnStart is sent, so a callback that completes the tween does not start it a
    // second time.
    started = true;
    if (TargetAlive()) Startup();
    Call(onStart, "tween OnStart");
}

void TweenCore::Advance(double to) {
    if (!Infinite()) to = std::min(to, TotalDuration());
    if (duration <= 0.0f) {
        ApplyLoop(0, 0.0);
        position = 0.0;
        completedLoops = 1;
        complete = true;
        return;
    }
    const double d = duration;
    // With a duration of 0.5, 3 loops and a step from 0.4 to 1.2, this finishes loops 0 and 1,
    // sends OnStepComplete for both and stops 0.2 into loop 2. The last loop sends no
    // OnStepComplete; the callers send OnComplete for it.
    for (;;) {
        const int loop = completedLoops;
        const double loopStart = loop * d;
        const double loopEnd = loopStart + d;
        double seg = std::min(to, loopEnd);
        if (seg >= loopEnd - kEpsilon) seg = loopEnd;  // float frame times add up a hair short
        ApplyLoop(loop, seg - loopStart);
        position = seg;
        if (seg < loopEnd || killed) return;
        ++completedLoops;
        if (!Infinite() && completedLoops >= loops) {
            complete = true;
            return;
        }
        Call(onStepComplete, "tween OnStepComplete");
        if (killed) return;
        BeginLoop(completedLoops);
        if (to <= loopEnd) return;
    }
}

void TweenCore::Update(float dt) {
    if (killed || nested || !playing || complete) return;
    double d = dt > 0.0f ? dt : 0.0;
    if (delayElapsed < delay) {
        delayElapsed += d;
        if (delayElapsed < delay - kEpsilon) return;
        // Time beyond the delay is played: with a delay of 0.3 and two frames of 0.2, the first
        // step is 0.1. The max covers a delay that counts as over up to kEpsilon early.
        d = std::max(0.0, delayElapsed - delay);
        delayElapsed = delay;
    } else if (started && d <= 0.0) {
        return;  // a stopped clock changes nothing
    }
    EnsureStarted();
    if (killed) return;
    Advance(position + d);
    if (killed) return;
    Call(onUpdate, "tween OnUpdate");
    if (killed || !complete) return;
    Call(onComplete, "tween OnComplete");
    if (autoKill && !killed) KillNow(false);
}

void TweenCore::GotoNested(double p) {
    if (killed) return;
    EnsureStarted();
    const double total = TotalDuration();
    p = std::clamp(p, 0.0, total);
    int loop = 0;
    double t = 0.0;
    // An endless tween has a LoopCount() of -1 and is treated as one loop here, as in
    // TotalDuration().
    const int count = LoopCount() < 1 ? 1 : LoopCount();
    if (duration > 0.0f) {
        if (total - p <= kEpsilon) {
            loop = count - 1;
            t = duration;
        } else {
            // With a duration of 0.5 and 3 loops, p = 1.2 gives loop 2 at 0.2.
            loop = std::min(count - 1, static_cast<int>(std::floor(p / duration)));
            t = std::min<double>(duration, p - loop * static_cast<double>(duration));
        }
    }
    if (loop > completedLoops) {
        // Finish the loop it was in, then let each new loop begin (sequences rewind).
        ApplyLoop(completedLoops, duration);
        for (int l = completedLoops + 1; l <= loop; ++l) BeginLoop(l);
    }
    completedLoops = loop;
    ApplyLoop(loop, t);
    position = p;
    Call(onUpdate, "tween OnUpdate");
    const bool atEnd = total - p <= kEpsilon;
    // OnComplete is sent once per arrival; moving back from the end clears the flag, so the next
    // arrival sends it again.
    if (atEnd && !complete) {
        complete = true;
        Call(onComplete, "tween OnComplete");
    } else if (!atEnd) {
        complete = false;
    }
}

void TweenCore::CompleteNow() {
    if (killed || complete || Infinite()) return;
    EnsureStarted();
    if (killed) return;
    Advance(TotalDuration());
    if (killed) return;
    // With loops at 0 the total is 0, and Advance returns without reaching a loop's end or setting
    // this.
    complete = true;
    Call(onUpdate, "tween OnUpdate");
    if (killed) return;
    Call(onComplete, "tween OnComplete");
    if (autoKill && !killed) KillNow(false);
}

void TweenCore::KillNow(bool completeFirst) {
    if (killed) return;
    if (completeFirst && !complete && !Infinite()) {
        bool keep = autoKill;
        autoKill = false;  // the kill below is the only one
        CompleteNow();
        autoKill = keep;
        if (killed) return;
    }
    // Set before OnKill runs, so a kill from inside that callback returns at once.
    killed = true;
    playing = false;
    Call(onKill, "tween OnKill");
}

void TweenCore::RewindNow() {
    if (killed) return;
    // A rewind leaves started set, so the next play keeps the captured start values and sends no
    // second OnStart.
    if (started && TargetAlive()) RewindValues();
    position = 0.0;
    completedLoops = 0;
    complete = false;
    delayElapsed = 0.0;
    playing = false;
    Call(onRewind, "tween OnRewind");
}

void TweenCore::RestartNow() {
    if (killed) return;
    RewindNow();
    if (!killed) playing = true;
}

// Sends no OnRewind and, unlike RewindNow, leaves playing and the delay as they are.
void TweenCore::RewindNested() {
    if (killed) return;
    if (started && TargetAlive()) RewindValues();
    position = 0.0;
    completedLoops = 0;
    complete = false;
}

void TweenCore::Release() {
    onStart = onUpdate = onStepComplete = onComplete = onKill = onRewind = nullptr;
    ReleaseValues();
}

}  // namespace engine::detail
