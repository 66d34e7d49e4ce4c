/*
 * Runs nested tweens and callbacks from one play head. Place and PlaceCallback fill the element
 * list and stretch the duration. ApplyLoop turns the loop time into a timeline position, MoveTo
 * splits the way there into stops, and ShowAt brings each element to one stop. Rewinding sets the
 * head back to -1, so that even an element at time 0 counts as ahead of it again.
 */
#include "engine/anim/SequenceCore.h"

#include <algorithm>

#include "engine/anim/Easing.h"
#include "engine/core/Debug.h"

namespace engine::detail {

bool SequenceCore::Place(const std::shared_ptr<TweenCore>& tween, double at) {
    if (!tween || tween->killed) return false;
    // Holding itself would also make a shared_ptr cycle that keeps the sequence alive.
    if (tween.get() == this) {
        Debug::LogWarning("Sequence: a sequence cannot hold itself");
        return false;
    }
    if (tween->nested || tween->started || tween->position > 0.0) {
        Debug::LogWarning("Sequence: a tween that already plays or sits in a sequence cannot be added");
        return false;
    }
    // Must come before TotalDuration is read below, since the span has to be finite.
    if (tween->loops < 0) {
        Debug::LogWarning("Sequence: a nested tween cannot loop for ever; it plays once");
        tween->loops = 1;
    }
    tween->nested = true;
    tween->playing = false;
    Element e;
    // A nested tween's delay places it later on the timeline.
    e.start = at + std::max(0.0f, tween->delay);
    // The delay now lives in the element's start; clearing it keeps it from counting twice.
    tween->delay = 0.0f;
    e.span = tween->TotalDuration();
    e.tween = tween;
    elements.push_back(std::move(e));
    // Keeps the place before the delay: a tween of 2 seconds with delay 0.5 placed at 1.0 runs
    // from 1.5 to 3.5, yet a Join after it goes to 1.0.
    lastInsert = at;
    duration = std::max<float>(duration, static_cast<float>(elements.back().start + elements.back().span));
    return true;
}

void SequenceCore::PlaceCallback(std::function<void()> fn, double at) {
    Element e;
    e.start = at;
    e.callback = std::move(fn);
    elements.push_back(std::move(e));
    duration = std::max<float>(duration, static_cast<float>(at));
}

void SequenceCore::ShiftAll(double by) {
    for (Element& e : elements) e.start += by;
    lastInsert += by;
    duration += static_cast<float>(by);
}

void SequenceCore::ApplyLoop(int loop, double t) {
    double frac = duration > 0.0f ? t / duration : 1.0;
    // Odd loops run backwards: with duration 2, loop 1 at t = 0.5 gives 0.25, turned to 0.75, so
    // the head goes to 1.5.
    if (loopType == LoopType::Yoyo && loop % 2 == 1) frac = 1.0 - frac;
    if (ease != Ease::Unset && ease != Ease::Linear) frac = Easing::Evaluate(ease, static_cast<float>(frac));
    // An ease may overshoot 0 .. 1; the head must stay on the timeline.
    MoveTo(std::clamp(frac * duration, 0.0, static_cast<double>(duration)));
}

void SequenceCore::BeginLoop(int /*loop*/) {
    // Back and forth plays the timeline in reverse; the other loop types start over.
    if (loopType != LoopType::Yoyo) RewindElements();
}

void SequenceCore::RewindValues() { RewindElements(); }

void SequenceCore::RewindElements() {
    // Latest first, so the earliest tween's start values are the ones left showing.
    for (auto it = elements.rbegin(); it != elements.rend(); ++it) {
        // A tween the head never reached has shown nothing, so there is nothing to put back.
        if (it->tween && it->shown >= 0.0) {
            it->tween->RewindNested();
            it->shown = -1.0;
        }
    }
    head_ = -1.0;
}

void SequenceCore::MoveTo(double to) {
    const double from = head_;
    if (from == to) return;
    const bool forward = to > from;
    const double lo = std::min(from, to);
    const double hi = std::max(from, to);
    stops_.clear();
    auto consider = [&](double at) {
        // Both ends are left out: `from` was handled by the last move and `to` gets its own step
        // after the loop.
        if (at > lo && at < hi) stops_.push_back(at);
    };
    for (const Element& e : elements) {
        consider(e.start);
        if (e.tween) consider(e.start + e.span);
    }
    if (forward) std::sort(stops_.begin(), stops_.end());
    else std::sort(stops_.begin(), stops_.end(), std::greater<>());
    stops_.erase(std::unique(stops_.begin(), stops_.end()), stops_.end());
    // A callback may change the timeline's lists; work from a copy of the stops.
    std::vector<double> stops = stops_;
    for (double at : stops) {
        ShowAt(at, forward);
        if (killed) return;
    }
    ShowAt(to, forward);
}

void SequenceCore::ShowAt(double at, bool forward) {
    const double prev = head_;
    head_ = at;
    const size_t count = elements.size();
    for (size_t n = 0; n < count && n < elements.size(); ++n) {
        Element& e = elements[forward ? n : count - 1 - n];
        if (!e.tween) {
            // The head's old place is left out and the new one counts, so a callback at 0.6 runs
            // once when the head stops there and not again as it moves on.
            bool passed = forward ? (prev < e.start && e.start <= at) : (at <= e.start && e.start < prev);
            if (passed) Call(e.callback, "sequence callback");
        } else {
            double local = at - e.start;
            if (local < 0.0) {
                // Played back to before it began: its start shows again.
                if (e.shown > 0.0) {
                    e.tween->GotoNested(0.0);
                    // Stays at 0 rather than -1, so RewindElements still rewinds this tween.
                    e.shown = 0.0;
                }
            } else {
                local = std::min(local, e.span);
                if (local != e.shown) {
                    e.shown = local;
                    e.tween->GotoNested(local);
                }
            }
        }
        // The callback or nested tween just run may have killed this sequence.
        if (killed) return;
    }
}

void SequenceCore::ReleaseValues() {
    for (Element& e : elements) {
        if (e.tween) {
            // Makes handles to the nested tween unusable too, as Usable rejects a killed core.
            e.tween->killed = true;
            e.tween->Release();
        }
    }
    elements.clear();
}

}  // namespace engine::detail
