/*
 * Makes tweens for scene objects and free functions, and steers them through light handles that
 * share a core. A maker checks its target, fills a core through Property, Punch, Jump or Free, and
 * passes it to Register, which adds it to the manager and returns the handle. Settings and
 * controls reach the core through Usable, so they do nothing on an empty handle, a killed tween or
 * one whose target is gone. The controls also pass through Controllable, which turns away tweens
 * nested in a sequence.
 */
#include "engine/anim/Tween.h"

#include <string>

#include "engine/anim/JumpTweener.h"
#include "engine/anim/PropertyTweener.h"
#include "engine/anim/PunchTweener.h"
#include "engine/anim/TweenManager.h"
#include "engine/core/Debug.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {

// Negative and NaN durations become 0, because the comparison is false for both.
float Length(float duration) { return duration > 0.0f ? duration : 0.0f; }

// On false the makers return an empty handle, on which chained settings do nothing because Usable
// gives null.
bool Present(const Object* target, const char* what) {
    if (target) return true;
    Debug::LogWarning(std::string("Tween: ") + what + " on a missing target");
    return false;
}

// A value tween on a scene object: `Get` and `Set` (captureless) take the live object,
// and are only called while it exists.
template <class T, class O, class Get, class Set>
std::shared_ptr<detail::PropertyTweener<T>> Property(O* target, T endValue, float duration, Get /*get*/,
                                                     Set /*set*/) {
    // The getter and setter arguments only serve to deduce their types. The lambdas below build
    // new ones from Get and Set, which works only for captureless lambdas and needs C++20.
    auto core = std::make_shared<detail::PropertyTweener<T>>();
    core->object = Ref<Object>(target);
    // The cast down to O holds because the object was set from an O pointer just above; a core's
    // object must not be swapped for one of another type.
    core->read = [](Object& o) -> T { return Get{}(static_cast<O&>(o)); };
    core->write = [](Object& o, const T& v) { Set{}(static_cast<O&>(o), v); };
    core->endValue = endValue;
    core->duration = Length(duration);
    // Separate from `object`: this is the target that SetTarget can later change, while reads and
    // writes keep going to `object`.
    core->SetTarget(target);
    return core;
}

// A punch on a scene object, taken from the manager's pool of finished punches.
Tween Punch(Object* target, Vector3 punch, float duration, int vibrato, float elasticity, Vector3 (*read)(Object&),
            void (*write)(Object&, const Vector3&), Tween (*reg)(std::shared_ptr<detail::TweenCore>)) {
    // A pooled core may have played before, so the settings a caller chooses are all written again
    // here, including those that have defaults in the class.
    std::shared_ptr<detail::PunchTweener> core = detail::TweenManager::Get().NewPunch();
    core->object = Ref<Object>(target);
    core->read = read;
    core->write = write;
    core->punch = punch;
    core->vibrato = vibrato;
    core->elasticity = elasticity;
    core->duration = Length(duration);
    core->SetTarget(target);
    // The maker hands in Tween::Register as `reg`, so this free function needs no access to it.
    // Registering comes last, once the core is fully set up.
    return reg(std::move(core));
}

template <class Get, class Set>
Tween Jump(Transform* target, Vector3 endValue, float jumpPower, int numJumps, float duration, Get get, Set set,
           Tween (*reg)(std::shared_ptr<detail::TweenCore>)) {
    auto core = std::make_shared<detail::JumpTweener>();
    // The functions below capture this Ref and not the raw pointer, so they notice when the
    // transform is gone.
    Ref<Transform> ref(target);
    core->getter = [ref, get]() -> Vector3 {
        Transform* o = ref.get();
        // With the transform gone there is no value to read, so zero stands in; the setter then
        // writes nothing.
        return o ? get(*o) : Vector3::zero();
    };
    core->setter = [ref, set](const Vector3& v) {
        if (Transform* o = ref.get()) set(*o, v);
    };
    core->endValue = endValue;
    core->jumpPower = jumpPower;
    core->numJumps = numJumps;
    core->duration = Length(duration);
    core->SetTarget(target);
    return reg(core);
}

template <class T>
std::shared_ptr<detail::PropertyTweener<T>> Free(std::function<T()> getter, std::function<void(T)> setter, T endValue,
                                                 float duration) {
    // No target is set here. A caller whose functions touch a scene object can add one with
    // SetTarget, so that the handle stops working once the object is gone.
    auto core = std::make_shared<detail::PropertyTweener<T>>();
    core->getter = std::move(getter);
    // An empty setter must stay empty: wrapped in the lambda it would look callable and throw
    // std::bad_function_call when run.
    if (setter) core->setter = [set = std::move(setter)](const T& v) { set(v); };
    core->endValue = endValue;
    core->duration = Length(duration);
    return core;
}

}  // namespace

Tween Tween::Register(std::shared_ptr<detail::TweenCore> core) {
    // The manager gets its own shared pointer before `core` is moved into the handle, so both own
    // the tween; dropping the handle does not end it.
    detail::TweenManager::Get().Add(core);
    return Tween(std::move(core));
}

// A tween whose target is gone is dead even before the frame loop drops it: no call
// through a handle may run its callbacks on a destroyed object.
detail::TweenCore* Tween::Usable() const {
    // The raw pointer is borrowed from core_, so it is for use within the call and should not be
    // stored.
    return core_ && !core_->killed && core_->TargetAlive() ? core_.get() : nullptr;
}

// ---- making tweens ------------------------------------------------------------------

Tween Tween::DOMove(Transform* target, Vector3 endValue, float duration) {
    if (!Present(target, "DOMove")) return {};
    // Reads and writes the world position, so a parent that moves meanwhile does not shift the
    // path. DOLocalMove is the one that follows the parent.
    return Register(Property(target, endValue, duration, [](Transform& t) { return t.position(); },
                             [](Transform& t, const Vector3& v) { t.SetPosition(v); }));
}

Tween Tween::DOLocalMove(Transform* target, Vector3 endValue, float duration) {
    if (!Present(target, "DOLocalMove")) return {};
    return Register(Property(target, endValue, duration, [](Transform& t) { return t.localPosition(); },
                             [](Transform& t, const Vector3& v) { t.SetLocalPosition(v); }));
}

Tween Tween::DOMoveX(Transform* target, float endValue, float duration) {
    if (!Present(target, "DOMoveX")) return {};
    return Register(Property(target, endValue, duration, [](Transform& t) { return t.position().x; },
                             [](Transform& t, const float& v) {
                                 // Reads the position afresh at each write and changes x alone, so
                                 // y and z keep what others gave them. DOMoveX and DOMoveY can
                                 // therefore run together on one transform.
                                 Vector3 p = t.position();
                                 p.x = v;
                                 t.SetPosition(p);
                             }));
}

Tween Tween::DOMoveY(Transform* target, float endValue, float duration) {
    if (!Present(target, "DOMoveY")) return {};
    return Register(Property(target, endValue, duration, [](Transform& t) { return t.position().y; },
                             [](Transform& t, const float& v) {
                                 // Only y is replaced, for the same reason as in DOMoveX.
                                 Vector3 p = t.position();
                                 p.y = v;
                                 t.SetPosition(p);
                             }));
}

Tween Tween::DOLocalMoveY(Transform* target, float endValue, float duration) {
    if (!Present(target, "DOLocalMoveY")) return {};
    return Register(Property(target, endValue, duration, [](Transform& t) { return t.localPosition().y; },
                             [](Transform& t, const float& v) {
                                 // Works on the local position throughout; mixing in the world
                                 // position here would jump for a child of a moved parent.
                                 Vector3 p = t.localPosition();
                                 p.y = v;
                                 t.SetLocalPosition(p);
                             }));
}

Tween Tween::DOAnchorPos(RectTransform* target, Vector2 endValue, float duration) {
    if (!Present(target, "DOAnchorPos")) return {};
    // Writes both axes. Run beside DOAnchorPosX or DOAnchorPosY on the same rect, it would
    // overwrite the axis they drive.
    return Register(Property(target, endValue, duration, [](RectTransform& r) { return r.anchoredPosition; },
                             [](RectTransform& r, const Vector2& v) { r.anchoredPosition = v; }));
}

Tween Tween::DOAnchorPosX(RectTransform* target, float endValue, float duration) {
    if (!Present(target, "DOAnchorPosX")) return {};
    // Touches x alone, so it can run together with DOAnchorPosY.
    return Register(Property(target, endValue, duration, [](RectTransform& r) { return r.anchoredPosition.x; },
                             [](RectTransform& r, const float& v) { r.anchoredPosition.x = v; }));
}

Tween Tween::DOAnchorPosY(RectTransform* target, float endValue, float duration) {
    if (!Present(target, "DOAnchorPosY")) return {};
    return Register(Property(target, endValue, duration, [](RectTransform& r) { return r.anchoredPosition.y; },
                             [](RectTransform& r, const float& v) { r.anchoredPosition.y = v; }));
}

Tween Tween::DOScale(Transform* target, Vector3 endValue, float duration) {
    if (!Present(target, "DOScale")) return {};
    // Sets all three axes, so a second scale tween or a punch on the same transform competes with
    // it, and the last write in a frame shows.
    return Register(Property(target, endValue, duration, [](Transform& t) { return t.localScale(); },
                             [](Transform& t, const Vector3& v) { t.SetLocalScale(v); }));
}

Tween Tween::DOScale(Transform* target, float endValue, float duration) {
    // A uniform scale: 1.2 becomes (1.2, 1.2, 1.2). The missing-target check is left to the
    // overload this calls.
    return DOScale(target, Vector3(endValue, endValue, endValue), duration);
}

Tween Tween::DOLocalRotate(Transform* target, Vector3 endEuler, float duration) {
    if (!Present(target, "DOLocalRotate")) return {};
    // The angles are tweened as a plain Vector3 and not as a rotation; nothing here wraps them or
    // picks the shorter way round.
    return Register(Property(target, endEuler, duration, [](Transform& t) { return t.localEulerAngles(); },
                             [](Transform& t, const Vector3& v) { t.SetLocalEulerAngles(v); }));
}

Tween Tween::DOPunchScale(Transform* target, Vector3 punch, float duration, int vibrato, float elasticity) {
    if (!Present(target, "DOPunchScale")) return {};
    // `punch` is an offset added to the scale found at the start, not a scale to reach: from 1, a
    // punch of 0.2 swings out to 1.2 and ends at 1 again.
    return Punch(
        target, punch, duration, vibrato, elasticity, [](Object& o) { return static_cast<Transform&>(o).localScale(); },
        [](Object& o, const Vector3& v) { static_cast<Transform&>(o).SetLocalScale(v); }, &Tween::Register);
}

Tween Tween::DOPunchPosition(Transform* target, Vector3 punch, float duration, int vibrato, float elasticity) {
    if (!Present(target, "DOPunchPosition")) return {};
    // Uses the local position, so the object keeps shaking around its place under a parent that
    // moves.
    return Punch(
        target, punch, duration, vibrato, elasticity, [](Object& o) { return static_cast<Transform&>(o).localPosition(); },
        [](Object& o, const Vector3& v) { static_cast<Transform&>(o).SetLocalPosition(v); }, &Tween::Register);
}

Tween Tween::DOPunchAnchorPos(RectTransform* target, Vector2 punch, float duration, int vibrato, float elasticity) {
    if (!Present(target, "DOPunchAnchorPos")) return {};
    // The punch core works in Vector3, so the anchored position is widened for it and only x and y
    // are written back.
    return Punch(
        target, Vector3(punch), duration, vibrato, elasticity,
        [](Object& o) { return Vector3(static_cast<RectTransform&>(o).anchoredPosition); },
        [](Object& o, const Vector3& v) { static_cast<RectTransform&>(o).anchoredPosition = Vector2(v.x, v.y); },
        &Tween::Register);
}

Tween Tween::DOFade(Image* target, float endAlpha, float duration) {
    if (!Present(target, "DOFade")) return {};
    // Changes alpha alone and leaves the colour channels to others.
    return Register(Property(target, endAlpha, duration, [](Image& i) { return i.color.a; },
                             [](Image& i, const float& a) { i.color.a = a; }));
}

Tween Tween::DOFade(Text* target, float endAlpha, float duration) {
    if (!Present(target, "DOFade")) return {};
    return Register(Property(target, endAlpha, duration, [](Text& t) { return t.color.a; },
                             [](Text& t, const float& a) { t.color.a = a; }));
}

Tween Tween::DOFade(CanvasGroup* target, float endAlpha, float duration) {
    if (!Present(target, "DOFade")) return {};
    // Fades the group's own alpha; the colours of images and texts are not touched.
    return Register(Property(target, endAlpha, duration, [](CanvasGroup& g) { return g.alpha; },
                             [](CanvasGroup& g, const float& a) { g.alpha = a; }));
}

Tween Tween::DOColor(Image* target, Color endValue, float duration) {
    if (!Present(target, "DOColor")) return {};
    // The whole colour is written, alpha included, so a DOFade on the same image at the same time
    // would compete for the alpha.
    return Register(Property(target, endValue, duration, [](Image& i) { return i.color; },
                             [](Image& i, const Color& c) { i.color = c; }));
}

Tween Tween::DOColor(Text* target, Color endValue, float duration) {
    if (!Present(target, "DOColor")) return {};
    return Register(Property(target, endValue, duration, [](Text& t) { return t.color; },
                             [](Text& t, const Color& c) { t.color = c; }));
}

Tween Tween::DOFillAmount(Image* target, float endValue, float duration) {
    if (!Present(target, "DOFillAmount")) return {};
    // Clamped before the tween is made: an end of 1.5 becomes 1, so the fill arrives at the full
    // duration rather than hitting the limit early.
    float end = endValue < 0.0f ? 0.0f : (endValue > 1.0f ? 1.0f : endValue);
    return Register(Property(target, end, duration, [](Image& i) { return i.fillAmount; },
                             [](Image& i, const float& f) { i.fillAmount = f; }));
}

Tween Tween::DOJump(Transform* target, Vector3 endValue, float jumpPower, int numJumps, float duration) {
    if (!Present(target, "DOJump")) return {};
    // Jumps in world space; DOLocalJump differs only in reading and writing the local position.
    return Jump(target, endValue, jumpPower, numJumps, duration, [](Transform& t) { return t.position(); },
                [](Transform& t, const Vector3& v) { t.SetPosition(v); }, &Tween::Register);
}

Tween Tween::DOLocalJump(Transform* target, Vector3 endValue, float jumpPower, int numJumps, float duration) {
    if (!Present(target, "DOLocalJump")) return {};
    return Jump(target, endValue, jumpPower, numJumps, duration, [](Transform& t) { return t.localPosition(); },
                [](Transform& t, const Vector3& v) { t.SetLocalPosition(v); }, &Tween::Register);
}

Tween Tween::To(std::function<float()> getter, std::function<void(float)> setter, float endValue, float duration) {
    // The functions are moved along, so whatever they capture lives as long as the core holds
    // them.
    return Register(Free<float>(std::move(getter), std::move(setter), endValue, duration));
}

Tween Tween::To(std::function<Vector2()> getter, std::function<void(Vector2)> setter, Vector2 endValue, float duration) {
    return Register(Free<Vector2>(std::move(getter), std::move(setter), endValue, duration));
}

Tween Tween::To(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 endValue, float duration) {
    return Register(Free<Vector3>(std::move(getter), std::move(setter), endValue, duration));
}

// ---- every tween of a target ---------------------------------------------------------

int Tween::Kill(const Object* target, bool complete) { return detail::TweenManager::Get().Kill(target, complete); }
// Like its neighbours, asks the manager, which knows the tweens that Register added; no handle is
// needed.
int Tween::KillAll(bool complete) { return detail::TweenManager::Get().KillAll(complete); }
bool Tween::IsTweening(const Object* target) { return detail::TweenManager::Get().IsTweening(target); }
int Tween::TotalActiveTweens() { return detail::TweenManager::Get().ActiveCount(); }

// ---- settings -------------------------------------------------------------------------

Tween& Tween::SetEase(Ease ease) {
    // Allowed on a nested tween as well, since the ease does not alter its length on the timeline.
    if (auto* c = Usable()) c->ease = ease;
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    // Ignored once nested: the sequence has already moved the delay into the element's start.
    // Negative delays become 0.
    if (auto* c = Usable(); c && !c->nested) c->delay = seconds > 0.0f ? seconds : 0.0f;
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType loopType) {
    // Refused once nested, because the sequence has stored the tween's whole length, and once
    // started, because the loops already played would no longer fit.
    if (auto* c = Usable(); c && !c->nested && !c->started) {
        // A negative count means endless and is stored as -1; 0 counts as one play. So -5 gives
        // -1, 0 gives 1 and 3 stays 3.
        c->loops = loops < 0 ? -1 : (loops == 0 ? 1 : loops);
        c->loopType = loopType;
    }
    return *this;
}

Tween& Tween::SetUpdate(bool unscaledTime) {
    if (auto* c = Usable()) c->unscaled = unscaledTime;
    return *this;
}

Tween& Tween::SetAutoKill(bool autoKill) {
    if (auto* c = Usable()) c->autoKill = autoKill;
    return *this;
}

Tween& Tween::SetTarget(const Object* target) {
    // Changes whose lifetime the tween follows in Usable, not the object whose value it writes.
    if (auto* c = Usable()) c->SetTarget(target);
    return *this;
}

Tween& Tween::SetRelative(bool relative) {
    // Only before the start, since changing the meaning of the end value midway would make the
    // value jump.
    if (auto* c = Usable(); c && !c->started) c->relative = relative;
    return *this;
}

Tween& Tween::OnStart(std::function<void()> fn) {
    // Each event holds one function: setting it again replaces the earlier one, and an empty
    // function removes it. The same goes for the setters below.
    if (auto* c = Usable()) c->onStart = std::move(fn);
    return *this;
}
Tween& Tween::OnUpdate(std::function<void()> fn) {
    if (auto* c = Usable()) c->onUpdate = std::move(fn);
    return *this;
}
Tween& Tween::OnStepComplete(std::function<void()> fn) {
    if (auto* c = Usable()) c->onStepComplete = std::move(fn);
    return *this;
}
Tween& Tween::OnComplete(std::function<void()> fn) {
    if (auto* c = Usable()) c->onComplete = std::move(fn);
    return *this;
}
Tween& Tween::OnKill(std::function<void()> fn) {
    if (auto* c = Usable()) c->onKill = std::move(fn);
    return *this;
}
Tween& Tween::OnRewind(std::function<void()> fn) {
    if (auto* c = Usable()) c->onRewind = std::move(fn);
    return *this;
}

// ---- control ----------------------------------------------------------------------------

namespace {

// Nested tweens follow their sequence; they are not controlled on their own.
detail::TweenCore* Controllable(detail::TweenCore* c) {
    // Null passes through without a warning, so controls on a dead or empty handle stay quiet;
    // only a nested tween is logged.
    if (c && c->nested) {
        Debug::LogWarning("Tween: a tween inside a sequence is controlled through its sequence");
        return nullptr;
    }
    return c;
}

}  // namespace

void Tween::Kill(bool complete) {
    // Usable runs first, so killing twice has no further effect.
    if (auto* c = Controllable(Usable())) c->KillNow(complete);
}

void Tween::Complete() {
    if (auto* c = Controllable(Usable())) c->CompleteNow();
}

void Tween::Pause() {
    // Only the flag changes; the position stays, and Play goes on from there.
    if (auto* c = Controllable(Usable())) c->playing = false;
}

void Tween::Play() {
    if (auto* c = Controllable(Usable())) c->playing = true;
}

void Tween::Rewind() {
    if (auto* c = Controllable(Usable())) c->RewindNow();
}

void Tween::Restart() {
    if (auto* c = Controllable(Usable())) c->RestartNow();
}

bool Tween::IsActive() const { return Usable() != nullptr && core_->TargetAlive(); }

// False for a nested tween even while its sequence runs, since Place cleared its flag.
bool Tween::IsPlaying() const { return IsActive() && core_->playing && !core_->complete; }

// Skips Usable on purpose of the check: a killed tween, or one whose target is gone, still tells
// whether it had completed.
bool Tween::IsComplete() const { return core_ && core_->complete; }

float Tween::Duration(bool includeLoops) const {
    if (!core_) return 0.0f;
    if (!includeLoops) return core_->duration;
    // An endless tween has no total, so -1 stands for it; callers must test for that before doing
    // sums.
    if (core_->Infinite()) return -1.0f;
    return static_cast<float>(core_->TotalDuration());
}

float Tween::Elapsed(bool includeLoops) const {
    if (!core_) return 0.0f;
    // With a zero duration there is no loop to measure within, so the whole position is returned.
    if (includeLoops || core_->duration <= 0.0f) return static_cast<float>(core_->position);
    // At the end the subtraction below would give 0 once the last loop is counted; a finished
    // tween reports a full loop instead.
    if (core_->complete) return core_->duration;
    // With duration 2, position 5 and 2 loops done, this gives 5 - 4 = 1 second into the third
    // loop.
    return static_cast<float>(core_->position - core_->completedLoops * static_cast<double>(core_->duration));
}

int Tween::CompletedLoops() const { return core_ ? core_->completedLoops : 0; }

}  // namespace engine
