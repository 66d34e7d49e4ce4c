/*
 * Plays named states on a clock, one current state per animator, and fires the events that the
 * clock passes. States come from a controller in AnimationLibrary, from clips added at run time,
 * or are made on demand for unknown names. Awake enters the animator in a shared registry;
 * UpdateAll walks it and calls Advance, which applies triggers, runs the fade, moves time and
 * fires events. Handlers may change the animator in the middle of a step, so changes of state
 * raise serial_, and the step stops when it sees a new value.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <exception>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimationLibrary.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"

namespace engine {

namespace {

struct AnimatorRegistry {
    std::vector<Ref<Animator>> animators;
    bool updating = false;  // UpdateAll is walking the list: nothing is erased meanwhile
};

AnimatorRegistry& Registry() {
    static AnimatorRegistry registry;
    return registry;
}

void SortEvents(AnimatorStateDef& state) {
    std::stable_sort(state.events.begin(), state.events.end(),
                     [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
}

// Copies the clip's values, so a clip updated later does not change states already made from it.
// The clip pointer is kept to find the state again.
AnimatorStateDef StateOfClip(std::string_view name, const AnimationClip* clip) {
    AnimatorStateDef s;
    s.name = std::string(name);
    s.length = clip->length();
    s.loop = clip->loop();
    s.events = clip->events();
    s.clip = clip;
    SortEvents(s);
    return s;
}

template <class Map, class T>
T Lookup(const Map& map, std::string_view name, T fallback) {
    auto it = map.find(name);
    return it == map.end() ? fallback : it->second;
}

// Loops walked through in one step at most (a tiny clip at a huge speed).
constexpr int kMaxLoopsPerStep = 64;

}  // namespace

// 32-bit FNV-1a. Reading the bytes as unsigned keeps those above 127 from being sign-extended, and
// the final cast can give a negative number.
int Animator::StringToHash(std::string_view name) {
    std::uint32_t h = 2166136261u;
    for (unsigned char c : name) {
        h ^= c;
        h *= 16777619u;
    }
    return static_cast<int>(h);
}

void Animator::Awake() {
    AnimationSystem::Ensure();
    Registry().animators.push_back(Ref<Animator>(this));
}

void Animator::OnDestroy() {
    AnimatorRegistry& r = Registry();
    if (r.updating) return;  // its handle reads as null and is dropped after the pass
    // Also drops any other handle that has gone null.
    std::erase_if(r.animators, [this](const Ref<Animator>& a) { return a.get() == this || !a.get(); });
}

void Animator::ForgetAll() { Registry().animators.clear(); }

void Animator::UpdateAll() {
    AnimatorRegistry& r = Registry();
    // Animators made during the pass start with the next frame.
    const size_t count = r.animators.size();
    r.updating = true;
    // The size is tested again in each round because ForgetAll can empty the list during the pass.
    for (size_t i = 0; i < count && i < r.animators.size(); ++i) {
        // Read from the handle in each round, so an animator destroyed by an earlier one's handler
        // shows up as null.
        Animator* a = r.animators[i].get();
        if (!a || !a->isActiveAndEnabled()) continue;
        // An exception from one animator's handlers is logged here; the others still advance and
        // updating is still cleared.
        try {
            a->Advance(a->unscaledTime ? Time::unscaledDeltaTime : Time::deltaTime);
        } catch (const std::exception& e) {
            Debug::LogException(e, "Animator");
        } catch (...) {
            Debug::LogError("Animator: unknown exception");
        }
    }
    r.updating = false;
    std::erase_if(r.animators, [](const Ref<Animator>& a) { return !a.get(); });
}

// Loads the controller's states on first use and again when the controller name changes, which
// also drops states added at run time. Methods that touch states_ go through it first, directly or
// through FindIndex.
void Animator::EnsureStates() const {
    if (statesLoaded_ && loadedController_ == controller) return;
    statesLoaded_ = true;
    loadedController_ = controller;
    ++serial_;  // a step under way (an event handler changed the controller) must stop
    states_.clear();
    fading_ = -1;
    if (!controller.empty()) {
        if (const AnimatorControllerDef* def = AnimationLibrary::Find(controller)) {
            states_ = def->states;
        } else {
            Debug::LogWarning("Animator: no controller '" + controller + "' in the animation data; states last 1 s");
        }
    }
    for (auto& s : states_) SortEvents(s);
    // The first state starts by itself, and fresh_ lets its events at time 0 fire. Without a
    // controller nothing plays until it is asked for.
    current_ = states_.empty() ? -1 : 0;
    time_ = 0.0;
    fresh_ = current_ >= 0;
}

int Animator::FindIndex(std::string_view name) const {
    EnsureStates();
    for (size_t i = 0; i < states_.size(); ++i) {
        if (states_[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

// Warns once per name, since a looping clip would otherwise repeat the message on every round.
void Animator::ReportMissing(std::vector<std::string>& reported, std::string_view name, const std::string& message) {
    if (std::find(reported.begin(), reported.end(), name) != reported.end()) return;
    reported.emplace_back(name);
    Debug::LogWarning("Animator on '" + (gameObject() ? gameObject()->name : std::string()) + "': " + message);
}

// An unknown name becomes a new state of 1 s, except in an animator that plays clips without a
// controller, where it gives -1. The push_back can move states_, so references into it must not be
// held across this call.
int Animator::StateIndex(std::string_view name) {
    if (int found = FindIndex(name); found >= 0) return found;
    if (clipPlayer_ && controller.empty()) {
        ReportMissing(reportedUnknownStates_, name, "no state '" + std::string(name) + "' to play");
        return -1;
    }
    AnimatorStateDef made;
    made.name = std::string(name);
    made.length = AnimationLibrary::kDefaultLength;
    states_.push_back(std::move(made));
    return static_cast<int>(states_.size()) - 1;
}

// Turns a fraction of the length into seconds: 0.25 in a state of 2 s starts at 0.5 s. Negative,
// infinite and NaN values start at 0.
void Animator::Enter(int state, float normalizedTime) {
    current_ = state;
    const float n = std::isfinite(normalizedTime) && normalizedTime > 0.0f ? normalizedTime : 0.0f;
    time_ = static_cast<double>(n) * states_[state].length;
    fresh_ = true;
    ++serial_;
}

// Unlike a fade, this restarts the state even when it is already the current one.
void Animator::Play(std::string_view stateName, int /*layer*/, float normalizedTime) {
    if (stateName.empty()) return;
    const int state = StateIndex(stateName);
    if (state < 0) return;
    fading_ = -1;
    Enter(state, normalizedTime);
}

// The new state becomes current at once; the old one is remembered only as fading_, and its clock
// and events end here.
void Animator::Fade(std::string_view stateName, float duration, bool fractionOfLength, float normalizedTimeOffset) {
    if (stateName.empty()) return;
    const int state = StateIndex(stateName);
    if (state < 0 || state == current_) return;  // to the current state: it plays on
    // The fraction refers to the state being entered: 0.25 into a state of 2 s fades for 0.5 s.
    float seconds = fractionOfLength ? duration * states_[state].length : duration;
    if (!std::isfinite(seconds) || seconds < 0.0f) seconds = 0.0f;
    // Must come before Enter, which overwrites current_. With no current state or no duration
    // there is nothing to fade from.
    fading_ = current_ >= 0 && seconds > 0.0f ? current_ : -1;
    fadeLength_ = fading_ >= 0 ? seconds : 0.0f;
    fadeLeft_ = fadeLength_;
    Enter(state, normalizedTimeOffset);
}

void Animator::CrossFade(std::string_view stateName, float normalizedTransitionDuration, int /*layer*/,
                         float normalizedTimeOffset) {
    Fade(stateName, normalizedTransitionDuration, true, normalizedTimeOffset);
}

void Animator::CrossFadeInFixedTime(std::string_view stateName, float fixedTransitionDuration, int /*layer*/,
                                    float normalizedTimeOffset) {
    Fade(stateName, fixedTransitionDuration, false, normalizedTimeOffset);
}

void Animator::Stop() {
    // Without this, a load still pending would run at the next use and start the first state,
    // undoing the stop.
    EnsureStates();
    current_ = -1;
    fading_ = -1;
    time_ = 0.0;
    fresh_ = false;
    ++serial_;
}

void Animator::AddState(std::string_view stateName, const AnimationClip* clip) {
    if (!clip || stateName.empty()) return;
    clipPlayer_ = true;
    // A state that already has this name is left as it is, with its own clip.
    if (FindIndex(stateName) >= 0) return;
    states_.push_back(StateOfClip(stateName, clip));
}

void Animator::SetStateClip(std::string_view stateName, const AnimationClip* clip) {
    if (!clip || stateName.empty()) return;
    clipPlayer_ = true;
    const int state = FindIndex(stateName);
    if (state < 0) {
        states_.push_back(StateOfClip(stateName, clip));
        return;
    }
    // Replaced at the same index, so current_ and fading_ still fit. The speed is carried over,
    // but events added by AddStateEvent are lost; a current state goes on from the same time in
    // the new clip.
    AnimatorStateDef made = StateOfClip(stateName, clip);
    made.speed = states_[state].speed;
    states_[state] = std::move(made);
    if (state == current_) ++serial_;  // the old clip's events of a step under way stop
}

std::string Animator::FindStateOfClip(const AnimationClip* clip) const {
    if (!clip) return {};
    EnsureStates();
    for (const AnimatorStateDef& s : states_) {
        if (s.clip == clip) return s.name;
    }
    return {};
}

// States are matched by clip pointer, not by name. A clip that is already playing goes on without
// a restart, because Fade ignores the current state.
void Animator::PlayClip(const AnimationClip* clip, float fadeSeconds) {
    if (!clip) return;
    EnsureStates();
    for (const AnimatorStateDef& s : states_) {
        if (s.clip == clip) {
            playing_ = s.name;  // the fade may add states
            CrossFadeInFixedTime(playing_, fadeSeconds);
            return;
        }
    }
    // The new state is named after the clip's path; a state that already has that name is given
    // this clip.
    SetStateClip(clip->name(), clip);
    CrossFadeInFixedTime(clip->name(), fadeSeconds);
}

void Animator::ClearStates() {
    // Marks the controller as loaded first, so that its states do not come back at the next use.
    EnsureStates();
    states_.clear();
    clipPlayer_ = true;
    current_ = -1;
    fading_ = -1;
    time_ = 0.0;
    fresh_ = false;
    ++serial_;
}

void Animator::SetCurrentStateSpeed(float stateSpeed) {
    EnsureStates();
    // Written into the state itself, so the speed also holds when the state is played again later.
    if (current_ >= 0) states_[current_].speed = stateSpeed;
}

// A trigger stays set until a state with a matching transition uses it, which may be many states
// later.
void Animator::SetTrigger(std::string_view name) {
    if (auto it = triggers_.find(name); it != triggers_.end()) it->second = true;
    else triggers_.emplace(std::string(name), true);
}
void Animator::ResetTrigger(std::string_view name) {
    if (auto it = triggers_.find(name); it != triggers_.end()) it->second = false;
}
bool Animator::IsTriggerSet(std::string_view name) const { return Lookup(triggers_, name, false); }

void Animator::SetBool(std::string_view name, bool value) { bools_[std::string(name)] = value; }
bool Animator::GetBool(std::string_view name) const { return Lookup(bools_, name, false); }
void Animator::SetFloat(std::string_view name, float value) { floats_[std::string(name)] = value; }
float Animator::GetFloat(std::string_view name) const { return Lookup(floats_, name, 0.0f); }
void Animator::SetInteger(std::string_view name, int value) { ints_[std::string(name)] = value; }
int Animator::GetInteger(std::string_view name) const { return Lookup(ints_, name, 0); }

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int /*layer*/) const {
    EnsureStates();
    AnimatorStateInfo info;
    info.speedMultiplier = speed;
    if (current_ < 0) {
        info.length = AnimationLibrary::kDefaultLength;
        return info;
    }
    const AnimatorStateDef& s = states_[current_];
    info.name = s.name;
    info.shortNameHash = StringToHash(s.name);
    info.length = s.length;
    info.speed = s.speed;
    info.loop = s.loop;
    // time_ is not wrapped, so 3 s into a loop of 2 s gives 1.5: one full round and half of the
    // next.
    info.normalizedTime = static_cast<float>(time_ / s.length);
    if (fading_ >= 0) {
        info.fadingState = states_[fading_].name;
        info.fadeLength = fadeLength_;
        info.fadeTimeLeft = fadeLeft_;
    }
    return info;
}

float Animator::currentStateLength() const {
    EnsureStates();
    return current_ >= 0 ? states_[current_].length : AnimationLibrary::kDefaultLength;
}

const std::string& Animator::currentStateName() const {
    static const std::string none;
    EnsureStates();
    return current_ >= 0 ? states_[current_].name : none;
}

bool Animator::HasState(std::string_view stateName) const { return FindIndex(stateName) >= 0; }

int Animator::AddEventHandler(const std::string& eventName, std::function<void()> handler) {
    if (!handler) return 0;
    return handlers_[eventName].Add([h = std::move(handler)](const AnimationEvent&) { h(); });
}

int Animator::AddEventHandler(const std::string& eventName, std::function<void(const AnimationEvent&)> handler) {
    return handlers_[eventName].Add(std::move(handler));
}

void Animator::RemoveEventHandler(const std::string& eventName, int token) {
    if (auto it = handlers_.find(eventName); it != handlers_.end()) it->second.Remove(token);
}

// An unknown state name goes through StateIndex and may create the state. Sorting shifts the list
// that FireEvents walks by index, so eventsVersion_ makes a step under way stop.
void Animator::AddStateEvent(std::string_view stateName, float time, std::string eventName) {
    if (stateName.empty() || eventName.empty()) return;
    const int state = StateIndex(stateName);
    if (state < 0) return;
    AnimationEvent e;
    e.time = time;
    e.functionName = std::move(eventName);
    states_[state].events.push_back(std::move(e));
    SortEvents(states_[state]);
    ++eventsVersion_;
}

void Animator::Fire(const AnimationEvent& event) {
    auto it = handlers_.find(event.functionName);
    if (it == handlers_.end() || it->second.Empty()) {
        ReportMissing(reportedMissing_, event.functionName,
                      "animation event '" + event.functionName + "' has no handler");
        return;
    }
    it->second.Invoke(event);
}

// Fires the events after from and up to to, with from itself included only for a fresh state, so
// adjoining steps do not repeat an event. For a loop of 2 s stepping from 1.9 to 2.2, first is 0
// and last is 1, and an event at 0.1 fires in round 1, at 2.1.
void Animator::FireEvents(int state, double from, double to, bool includeFrom) {
    const int serial = serial_;
    const int version = eventsVersion_;
    const double length = states_[state].length;
    const bool loop = states_[state].loop;
    long first = 0, last = 0;
    if (loop) {
        first = static_cast<long>(std::floor(from / length));
        last = static_cast<long>(std::floor(to / length));
        last = std::min(last, first + kMaxLoopsPerStep);
    }
    for (long k = first; k <= last; ++k) {
        const double base = static_cast<double>(k) * length;
        for (size_t i = 0; i < states_[state].events.size(); ++i) {
            const AnimationEvent& e = states_[state].events[i];
            if (e.time < 0.0f || e.time > length) continue;
            const double at = base + e.time;
            const bool after = includeFrom ? at >= from : at > from;
            if (!after || at > to) continue;
            // The handlers get a copy held here: they may change this animator's states.
            firing_ = e;
            Fire(firing_);
            // Checked right after each handler, before states_[state] is touched again, since the
            // state may be gone by then.
            if (serial_ != serial || eventsVersion_ != version) return;  // a handler changed the state
        }
    }
}

void Animator::Advance(float seconds) {
    EnsureStates();
    if (current_ < 0) return;

    // A set trigger that the state has a transition for moves it on and is used up.
    for (size_t i = 0; i < states_[current_].transitions.size(); ++i) {
        const auto& [trigger, to] = states_[current_].transitions[i];
        if (IsTriggerSet(trigger)) {
            ResetTrigger(trigger);
            // At most one transition is taken per step. Play may add a state and move states_,
            // which would leave trigger and to dangling, so the loop has to end here.
            Play(to);
            break;
        }
    }
    if (current_ < 0) return;

    const double clock = static_cast<double>(seconds) * speed;
    if (fading_ >= 0) {
        // The fade follows the animator's speed but not the state's: with 0.1 s, speed 2 and state
        // speed 0.5, the fade loses 0.2 s while the state moves 0.1 s.
        fadeLeft_ -= static_cast<float>(std::max(0.0, clock));
        if (fadeLeft_ <= 0.0f) {
            fading_ = -1;
            fadeLeft_ = 0.0f;
        }
    }

    const int state = current_;
    const double step = clock * states_[state].speed;
    // A fresh state goes on even with a zero step, so its events at the start time fire while time
    // stands still.
    if (step <= 0.0 && !fresh_) return;
    const double from = time_;
    const double to = from + std::max(0.0, step);
    const int serial = serial_;
    const bool includeFrom = fresh_;
    // Flag and time are stored before the events fire, so a handler sees the new time, and a Play
    // made by it is not overwritten afterwards.
    fresh_ = false;
    time_ = to;
    FireEvents(state, from, to, includeFrom);
    if (serial_ != serial || current_ != state) return;

    const AnimatorStateDef& s = states_[state];
    // Runs after the events, so those at the very end still fire. The next state starts at 0 and
    // the overshoot is dropped: leaving a state of 1 s at 1.02 does not carry the 0.02 over.
    if (!s.loop && !s.next.empty() && time_ >= s.length) Play(s.next);
}

}  // namespace engine
