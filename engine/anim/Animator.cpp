#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <exception>

#include "engine/anim/AnimationLibrary.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"

namespace engine {

namespace {

std::vector<Ref<Animator>>& Registry() {
    static std::vector<Ref<Animator>> animators;
    return animators;
}

void SortEvents(AnimatorStateDef& state) {
    std::stable_sort(state.events.begin(), state.events.end(),
                     [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
}

template <class Map, class T>
T Lookup(const Map& map, std::string_view name, T fallback) {
    auto it = map.find(name);
    return it == map.end() ? fallback : it->second;
}

// Loops walked through in one step at most (a tiny clip at a huge speed).
constexpr int kMaxLoopsPerStep = 64;

}  // namespace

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
    Registry().push_back(Ref<Animator>(this));
}

void Animator::OnDestroy() {
    std::erase_if(Registry(), [this](const Ref<Animator>& r) { return r.get() == this || !r.get(); });
}

void Animator::ForgetAll() { Registry().clear(); }

void Animator::UpdateAll() {
    std::vector<Ref<Animator>> pass = Registry();
    for (const Ref<Animator>& ref : pass) {
        Animator* a = ref.get();
        if (!a || !a->isActiveAndEnabled()) continue;
        try {
            a->Advance(a->unscaledTime ? Time::unscaledDeltaTime : Time::deltaTime);
        } catch (const std::exception& e) {
            Debug::LogException(e, "Animator");
        } catch (...) {
            Debug::LogError("Animator: unknown exception");
        }
    }
    std::erase_if(Registry(), [](const Ref<Animator>& r) { return !r.get(); });
}

void Animator::EnsureStates() const {
    if (statesLoaded_ && loadedController_ == controller) return;
    statesLoaded_ = true;
    loadedController_ = controller;
    ++serial_;  // a step under way (an event handler changed the controller) must stop
    states_.clear();
    if (!controller.empty()) {
        if (const AnimatorControllerDef* def = AnimationLibrary::Find(controller)) {
            states_ = def->states;
        } else {
            Debug::LogWarning("Animator: no controller '" + controller + "' in the animation data; states last 1 s");
        }
    }
    for (auto& s : states_) SortEvents(s);
    current_ = states_.empty() ? -1 : 0;
    time_ = 0.0;
    fresh_ = current_ >= 0;
}

int Animator::StateIndex(std::string_view name) {
    EnsureStates();
    for (size_t i = 0; i < states_.size(); ++i) {
        if (states_[i].name == name) return static_cast<int>(i);
    }
    AnimatorStateDef made;
    made.name = std::string(name);
    made.length = AnimationLibrary::kDefaultLength;
    states_.push_back(std::move(made));
    return static_cast<int>(states_.size()) - 1;
}

void Animator::Enter(int state, float normalizedTime) {
    current_ = state;
    const float n = std::isfinite(normalizedTime) && normalizedTime > 0.0f ? normalizedTime : 0.0f;
    time_ = static_cast<double>(n) * states_[state].length;
    fresh_ = true;
    ++serial_;
}

void Animator::Play(std::string_view stateName, int /*layer*/, float normalizedTime) {
    if (stateName.empty()) return;
    Enter(StateIndex(stateName), normalizedTime);
}

void Animator::CrossFade(std::string_view stateName, float, int layer, float normalizedTimeOffset) {
    Play(stateName, layer, normalizedTimeOffset);
}

void Animator::CrossFadeInFixedTime(std::string_view stateName, float, int layer, float normalizedTimeOffset) {
    Play(stateName, layer, normalizedTimeOffset);
}

void Animator::SetTrigger(std::string_view name) { triggers_[std::string(name)] = true; }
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
    info.normalizedTime = static_cast<float>(time_ / s.length);
    return info;
}

bool Animator::HasState(std::string_view stateName) const {
    EnsureStates();
    return std::any_of(states_.begin(), states_.end(), [&](const AnimatorStateDef& s) { return s.name == stateName; });
}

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

void Animator::AddStateEvent(std::string_view stateName, float time, std::string eventName) {
    if (stateName.empty() || eventName.empty()) return;
    AnimatorStateDef& s = states_[StateIndex(stateName)];
    AnimationEvent e;
    e.time = time;
    e.functionName = std::move(eventName);
    s.events.push_back(std::move(e));
    SortEvents(s);
}

void Animator::Fire(const AnimationEvent& event) {
    const std::string& eventName = event.functionName;
    auto it = handlers_.find(eventName);
    if (it == handlers_.end() || it->second.Empty()) {
        if (std::find(reportedMissing_.begin(), reportedMissing_.end(), eventName) == reportedMissing_.end()) {
            reportedMissing_.push_back(eventName);
            Debug::LogWarning("Animator on '" + (gameObject() ? gameObject()->name : std::string()) +
                              "': animation event '" + eventName + "' has no handler");
        }
        return;
    }
    it->second.Invoke(event);
}

void Animator::FireEvents(int state, double from, double to, bool includeFrom) {
    const int serial = serial_;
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
        // Copy: a handler may add events to this state.
        std::vector<AnimationEvent> events = states_[state].events;
        for (const AnimationEvent& e : events) {
            if (e.time < 0.0f || e.time > length) continue;
            const double at = base + e.time;
            const bool after = includeFrom ? at >= from : at > from;
            if (!after || at > to) continue;
            Fire(e);
            if (serial_ != serial) return;  // a handler changed the state
        }
    }
}

void Animator::Advance(float seconds) {
    EnsureStates();
    if (current_ < 0) return;

    // A set trigger that the state has a transition for moves it on and is used up.
    for (const auto& [trigger, to] : std::vector(states_[current_].transitions)) {
        if (IsTriggerSet(trigger)) {
            ResetTrigger(trigger);
            Play(to);
            break;
        }
    }

    const int state = current_;
    const double step = static_cast<double>(seconds) * speed * states_[state].speed;
    if (step <= 0.0 && !fresh_) return;
    const double from = time_;
    const double to = from + std::max(0.0, step);
    const int serial = serial_;
    const bool includeFrom = fresh_;
    fresh_ = false;
    time_ = to;
    FireEvents(state, from, to, includeFrom);
    if (serial_ != serial) return;

    const AnimatorStateDef& s = states_[state];
    if (!s.loop && !s.next.empty() && time_ >= s.length) Play(s.next);
}

void Animator::Stop() {}
void Animator::AddState(std::string_view, const AnimationClip*) {}
void Animator::SetStateClip(std::string_view, const AnimationClip*) {}
std::string Animator::FindStateOfClip(const AnimationClip*) const { return {}; }
void Animator::PlayClip(const AnimationClip*, float) {}
void Animator::ClearStates() {}
void Animator::SetCurrentStateSpeed(float) {}
const std::string& Animator::currentStateName() const {
    static const std::string none;
    return none;
}

}  // namespace engine
