#pragma once

#include <functional>

#include "engine/anim/Tween.h"

namespace engine {

namespace detail {
class SequenceCore;
}

// A tween made of tweens and callbacks on one timeline:
//
//   auto seq = Sequence::Create();
//   seq.Append(Tween::DOScale(t, 1.2f, 0.1f))        // 0.0 .. 0.1
//      .Join(Tween::DOFade(group, 1.0f, 0.1f))       // 0.0 .. 0.1, with the one before
//      .AppendInterval(0.5f)                         // 0.1 .. 0.6
//      .AppendCallback([] { ... })                   // at 0.6
//      .Insert(0.2f, Tween::DOMoveY(t, 3.0f, 1.0f))  // 0.2 .. 1.2
//      .SetUpdate(true);
//
// Add tweens before the sequence first plays, each set up beforehand (a nested tween's
// delay moves it later on the timeline; its own update clock is not used). Nested
// tweens read their start values when the play head first reaches them; rewinding
// shows the start values again. Callbacks run when the play head passes them.
// Sequences ease linearly unless SetEase says otherwise.
class Sequence : public Tween {
public:
    Sequence() = default;
    static Sequence Create();

    // At the end of the timeline.
    Sequence& Append(const Tween& tween);
    // At the start of the tween added last (by Append, Join or Insert).
    Sequence& Join(const Tween& tween);
    Sequence& Insert(float atPosition, const Tween& tween);
    Sequence& AppendInterval(float seconds);
    // Moves everything later by `seconds`.
    Sequence& PrependInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> fn);
    Sequence& InsertCallback(float atPosition, std::function<void()> fn);

    // The fluent settings, returning the sequence.
    Sequence& SetEase(Ease ease) { Tween::SetEase(ease); return *this; }
    Sequence& SetDelay(float seconds) { Tween::SetDelay(seconds); return *this; }
    Sequence& SetLoops(int loops, LoopType loopType = LoopType::Restart) { Tween::SetLoops(loops, loopType); return *this; }
    Sequence& SetUpdate(bool unscaledTime) { Tween::SetUpdate(unscaledTime); return *this; }
    Sequence& SetAutoKill(bool autoKill) { Tween::SetAutoKill(autoKill); return *this; }
    Sequence& SetTarget(const Object* target) { Tween::SetTarget(target); return *this; }
    Sequence& OnStart(std::function<void()> fn) { Tween::OnStart(std::move(fn)); return *this; }
    Sequence& OnUpdate(std::function<void()> fn) { Tween::OnUpdate(std::move(fn)); return *this; }
    Sequence& OnStepComplete(std::function<void()> fn) { Tween::OnStepComplete(std::move(fn)); return *this; }
    Sequence& OnComplete(std::function<void()> fn) { Tween::OnComplete(std::move(fn)); return *this; }
    Sequence& OnKill(std::function<void()> fn) { Tween::OnKill(std::move(fn)); return *this; }
    Sequence& OnRewind(std::function<void()> fn) { Tween::OnRewind(std::move(fn)); return *this; }

private:
    explicit Sequence(std::shared_ptr<detail::TweenCore> core) : Tween(std::move(core)) {}
    // The timeline when it may still be built.
    detail::SequenceCore* Building() const;
};

}  // namespace engine
