#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimatorStateDef.h"
#include "engine/anim/AnimatorStateInfo.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

namespace engine {

// Plays named states of a controller (from data/animations.json, see AnimationLibrary)
// and keeps its parameters. Headless, nothing is drawn: the animator keeps time, moves
// between states on triggers and at the ends of states, and fires animation events.
// A state that the controller does not list plays with a length of 1 s. Animators
// advance once a frame after the sequences of Update (game time, times `speed` and
// the state's speed), while active and enabled.
class Animator : public Behaviour {
public:
    std::string controller;  // controller name; set by the builder
    float speed = 1.0f;
    bool unscaledTime = false;

    // Enters the state at once (normalizedTime 0..1 into it).
    void Play(std::string_view stateName, int layer = -1, float normalizedTime = 0.0f);
    // Without blending: enters the state at once, like Play.
    void CrossFade(std::string_view stateName, float normalizedTransitionDuration, int layer = -1,
                   float normalizedTimeOffset = 0.0f);
    void CrossFadeInFixedTime(std::string_view stateName, float fixedTransitionDuration, int layer = -1,
                              float normalizedTimeOffset = 0.0f);

    // A trigger stays set until a transition uses it up or it is reset.
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    bool IsTriggerSet(std::string_view name) const;

    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;
    void SetInteger(std::string_view name, int value);
    int GetInteger(std::string_view name) const;

    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer = 0) const;
    bool HasState(std::string_view stateName) const;

    // Animation events call handlers by name; returns a token for RemoveEventHandler.
    int AddEventHandler(const std::string& eventName, std::function<void()> handler);
    void RemoveEventHandler(const std::string& eventName, int token);
    // Adds an event to a state (beside those of the data file): `time` seconds into it.
    void AddStateEvent(std::string_view stateName, float time, std::string eventName);

    // Advances this animator by `seconds` of its clock (the frame loop calls it).
    void Advance(float seconds);

    static int StringToHash(std::string_view name);

    // Every animator, once a frame (the animation system calls it).
    static void UpdateAll();
    // Forgets every animator (world reset).
    static void ForgetAll();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // The controller's states, read on first use and again when `controller` changes.
    void EnsureStates() const;
    int StateIndex(std::string_view name);
    void Enter(int state, float normalizedTime);
    void FireEvents(int state, double from, double to, bool includeFrom);
    void Fire(const std::string& eventName);

    mutable std::string loadedController_;
    mutable bool statesLoaded_ = false;
    mutable std::vector<AnimatorStateDef> states_;
    mutable int current_ = -1;
    mutable double time_ = 0.0;  // seconds into the current state
    mutable bool fresh_ = false;    // entered and not advanced yet: events at its start are due
    int serial_ = 0;         // counts state changes (events stop when the state changes)
    std::map<std::string, bool, std::less<>> triggers_;
    std::map<std::string, bool, std::less<>> bools_;
    std::map<std::string, float, std::less<>> floats_;
    std::map<std::string, int, std::less<>> ints_;
    std::map<std::string, Event<>, std::less<>> handlers_;
    std::vector<std::string> reportedMissing_;
};

}  // namespace engine
