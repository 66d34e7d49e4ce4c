#pragma once

#include <functional>
#include <memory>

#include "engine/anim/Ease.h"
#include "engine/anim/LoopType.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

class CanvasGroup;
class Image;
class Object;
class RectTransform;
class Text;
class Transform;
namespace detail {
class TweenCore;
}

// A handle to a tween: made by one of the DO... functions, set up with the fluent
// setters and then played by the frame loop (tweens start playing at once):
//
//   Tween::DOAnchorPos(rect, {0, 0}, 0.3f).SetEase(Ease::OutCubic).OnComplete([] { ... });
//   Tween::DOScale(&icon->transform(), 1.0f, 0.4f).SetEase(Ease::OutElastic).SetUpdate(true);
//
// Tweens run on game time (stopped by a time scale of 0) unless SetUpdate(true) puts
// them on real time. The frame loop advances them after the sequences of Update and
// before LateUpdate, in creation order; one made before that point of a frame takes
// its first step in the same frame. The default ease is OutQuad. Start values are read when the tween first plays (after its
// delay). A tween dies with its target: once the target object is destroyed the tween
// is dropped without callbacks. A finished tween is killed unless SetAutoKill(false).
// Callbacks that throw are logged; the tween goes on. Handles are cheap to copy; a
// handle to a killed tween (or a default one) ignores every call.
class Tween {
public:
    Tween() = default;

    // ---- making tweens --------------------------------------------------------------
    static Tween DOMove(Transform* target, Vector3 endValue, float duration);
    static Tween DOLocalMove(Transform* target, Vector3 endValue, float duration);
    static Tween DOMoveX(Transform* target, float endValue, float duration);
    static Tween DOMoveY(Transform* target, float endValue, float duration);
    static Tween DOLocalMoveY(Transform* target, float endValue, float duration);
    static Tween DOAnchorPos(RectTransform* target, Vector2 endValue, float duration);
    static Tween DOAnchorPosX(RectTransform* target, float endValue, float duration);
    static Tween DOAnchorPosY(RectTransform* target, float endValue, float duration);
    static Tween DOScale(Transform* target, Vector3 endValue, float duration);
    static Tween DOScale(Transform* target, float endValue, float duration);
    // Euler angles (degrees), moved angle by angle from the start to the end values.
    static Tween DOLocalRotate(Transform* target, Vector3 endEuler, float duration);
    // A punch that springs out by `punch`, swings `vibrato` times a second with a
    // shrinking reach (`elasticity` 0..1: how far it swings back past the start) and
    // ends exactly at the start value.
    static Tween DOPunchScale(Transform* target, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1.0f);
    static Tween DOPunchPosition(Transform* target, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1.0f);
    static Tween DOPunchAnchorPos(RectTransform* target, Vector2 punch, float duration, int vibrato = 10, float elasticity = 1.0f);
    // Colour alpha (the other channels stay).
    static Tween DOFade(Image* target, float endAlpha, float duration);
    static Tween DOFade(Text* target, float endAlpha, float duration);
    static Tween DOFade(CanvasGroup* target, float endAlpha, float duration);
    static Tween DOColor(Image* target, Color endValue, float duration);
    static Tween DOColor(Text* target, Color endValue, float duration);
    static Tween DOFillAmount(Image* target, float endValue, float duration);
    // Moves to `endValue` while jumping `numJumps` times `jumpPower` high (world or
    // local position).
    static Tween DOJump(Transform* target, Vector3 endValue, float jumpPower, int numJumps, float duration);
    static Tween DOLocalJump(Transform* target, Vector3 endValue, float jumpPower, int numJumps, float duration);
    // Any value through accessors; give it a target with SetTarget so it dies with it.
    static Tween To(std::function<float()> getter, std::function<void(float)> setter, float endValue, float duration);
    static Tween To(std::function<Vector2()> getter, std::function<void(Vector2)> setter, Vector2 endValue, float duration);
    static Tween To(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 endValue, float duration);

    // ---- every tween of a target -----------------------------------------------------
    // Kills the tweens whose target is `target` (with `complete`, each first jumps to its
    // end with its callbacks); returns how many. Tweens inside sequences are left alone.
    static int Kill(const Object* target, bool complete = false);
    static int KillAll(bool complete = false);
    static bool IsTweening(const Object* target);
    static int TotalActiveTweens();

    // ---- settings (before the tween first plays) --------------------------------------
    Tween& SetEase(Ease ease);
    Tween& SetDelay(float seconds);
    // `loops` -1 loops for ever.
    Tween& SetLoops(int loops, LoopType loopType = LoopType::Restart);
    // True: real (unscaled) time, going on while the time scale is 0. False: game time.
    Tween& SetUpdate(bool unscaledTime);
    Tween& SetAutoKill(bool autoKill);
    Tween& SetTarget(const Object* target);
    // The end value counts from the start value (end = start + given).
    Tween& SetRelative(bool relative = true);

    Tween& OnStart(std::function<void()> fn);
    Tween& OnUpdate(std::function<void()> fn);
    Tween& OnStepComplete(std::function<void()> fn);
    Tween& OnComplete(std::function<void()> fn);
    Tween& OnKill(std::function<void()> fn);
    Tween& OnRewind(std::function<void()> fn);

    // ---- control -----------------------------------------------------------------------
    // With `complete`, jumps to the end first (OnComplete runs); OnKill runs either way.
    void Kill(bool complete = false);
    void Complete();
    void Pause();
    void Play();
    // Back to the start values, paused (the delay counts again).
    void Rewind();
    // Rewind, then play.
    void Restart();

    bool IsActive() const;
    bool IsPlaying() const;
    bool IsComplete() const;
    float Duration(bool includeLoops = true) const;
    float Elapsed(bool includeLoops = true) const;
    int CompletedLoops() const;

    bool valid() const { return core_ != nullptr; }

protected:
    explicit Tween(std::shared_ptr<detail::TweenCore> core) : core_(std::move(core)) {}
    // The core when it may still be changed or controlled.
    detail::TweenCore* Usable() const;
    static Tween Register(std::shared_ptr<detail::TweenCore> core);

    std::shared_ptr<detail::TweenCore> core_;

    friend class Sequence;
};

}  // namespace engine
