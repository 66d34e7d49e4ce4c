#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/anim/TweenCore.h"

namespace engine::detail {

// A timeline of nested tweens and callbacks. Moving the play head from one time to
// another stops at every start, end and callback in between, in time order, so
// callbacks and nested completions come in the order they stand on the timeline.
class SequenceCore final : public TweenCore {
public:
    struct Element {
        double start = 0.0;
        double span = 0.0;                 // nested tween's whole length (0 for callbacks)
        std::shared_ptr<TweenCore> tween;  // or
        std::function<void()> callback;
        double shown = -1.0;               // the nested time last shown; -1: never reached
    };

    std::vector<Element> elements;
    double lastInsert = 0.0;  // where the last tween went in; Join puts the next one there

    // Places a nested tween at `at`; returns false (and logs) when it cannot be nested.
    bool Place(const std::shared_ptr<TweenCore>& tween, double at);
    void PlaceCallback(std::function<void()> fn, double at);
    // Moves everything `by` seconds later.
    void ShiftAll(double by);

protected:
    void Startup() override {}
    void ApplyLoop(int loop, double t) override;
    void BeginLoop(int loop) override;
    void RewindValues() override;
    void ReleaseValues() override;

private:
    void MoveTo(double to);
    void ShowAt(double at, bool forward);
    void RewindElements();

    double head_ = -1.0;  // play head on the timeline; -1 before the first step
    std::vector<double> stops_;
};

}  // namespace engine::detail
