#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationEvent.h"
#include "engine/anim/AnimatorStateDef.h"
#include "engine/anim/AnimatorStateInfo.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

namespace engine {

class AnimationClip;
struct Avatar;

// Plays named states and keeps its parameters. Headless, nothing is drawn: the animator
// keeps time, moves between states on triggers and at the ends of states, and fires
// animation events. Animators advance once a frame after the sequences of Update (game
// time, times `speed` and the state's speed), while active and enabled.
//
// Two kinds of animator share the class:
// - a controller animator plays the states of a controller of data/animations.json (see
//   AnimationLibrary); a state it does not list plays with a length of 1 s;
// - a clip player holds states made at run time from clips (AddState, SetStateClip,
//   PlayClip, or ClearStates). It ignores a state name it does not hold (logged once per
//   name) and plays nothing for a missing clip.
//
// A cross-fade makes its target current at once; the state it left fades out over the
// fade time, which the state info reports (the pose blend is the renderer's business).
class Animator : public Behaviour {
public:
    std::string controller;  // controller name; set by the builder
    float speed = 1.0f;
    bool unscaledTime = false;
    bool applyRootMotion = false;
    const Avatar* avatar = nullptr;

    // Enters the state at once (normalizedTime 0..1 into it).
    void Play(std::string_view stateName, int layer = -1, float normalizedTime = 0.0f);
    // Cross-fades to the state over `normalizedTransitionDuration` times the target
    // state's length. A cross-fade to the state already current keeps its time.
    void CrossFade(std::string_view stateName, float normalizedTransitionDuration, int layer = -1,
                   float normalizedTimeOffset = 0.0f);
    // The same with a fade of `fixedTransitionDuration` seconds.
    void CrossFadeInFixedTime(std::string_view stateName, float fixedTransitionDuration, int layer = -1,
                              float normalizedTimeOffset = 0.0f);
    // Stops every state: none is current until the next play, which starts at 0.
    void Stop();

    // Run-time states from clips (these make the animator a clip player).
    // Adds a state from a clip; nothing for a null clip or a name already held.
    void AddState(std::string_view stateName, const AnimationClip* clip);
    // Gives the state that clip, making the state when it is missing (null: nothing).
    void SetStateClip(std::string_view stateName, const AnimationClip* clip);
    // The name of the first state made from that clip, "" when none.
    std::string FindStateOfClip(const AnimationClip* clip) const;
    // Cross-fades to the state of that clip over `fadeSeconds`, adding a state named after
    // the clip when none plays it. Nothing for a null clip.
    void PlayClip(const AnimationClip* clip, float fadeSeconds = 0.0f);
    // Drops every state (and any fade): a fresh clip player.
    void ClearStates();
    bool isClipPlayer() const { return clipPlayer_; }

    // Sets the current state's speed; the state keeps it when left and entered again.
    void SetCurrentStateSpeed(float stateSpeed);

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
    // The current state's clip length in seconds (the default length when none is current),
    // without building the state info.
    float currentStateLength() const;
    // The current state's name ("" when none), without copying it.
    const std::string& currentStateName() const;
    bool IsCurrentState(std::string_view stateName) const { return currentStateName() == stateName; }
    bool HasState(std::string_view stateName) const;

    // Animation events call handlers by name; returns a token for RemoveEventHandler.
    int AddEventHandler(const std::string& eventName, std::function<void()> handler);
    // The same for a handler that reads the event's argument.
    int AddEventHandler(const std::string& eventName, std::function<void(const AnimationEvent&)> handler);
    void RemoveEventHandler(const std::string& eventName, int token);
    // Adds an event to a state (beside those of its clip or the data file): `time` seconds
    // into it. Added from a handler, it ends that step's events.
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
    // The state's index; -1 when a clip player lacks it (a controller animator makes it).
    int StateIndex(std::string_view name);
    int FindIndex(std::string_view name) const;
    void Enter(int state, float normalizedTime);
    void Fade(std::string_view stateName, float seconds, bool fractionOfLength, float normalizedTimeOffset);
    void FireEvents(int state, double from, double to, bool includeFrom);
    void Fire(const AnimationEvent& event);
    void ReportMissing(std::vector<std::string>& reported, std::string_view name, const std::string& message);

    mutable std::string loadedController_;
    mutable bool statesLoaded_ = false;
    mutable std::vector<AnimatorStateDef> states_;
    mutable int current_ = -1;
    mutable double time_ = 0.0;  // seconds into the current state
    mutable bool fresh_ = false;    // entered and not advanced yet: events at its start are due
    mutable int serial_ = 0;  // counts state changes and reloads (events stop at either)
    int eventsVersion_ = 0;   // counts events added (a step's events stop at it)
    bool clipPlayer_ = false;
    mutable int fading_ = -1;        // the state a cross-fade left
    float fadeLength_ = 0.0f;
    float fadeLeft_ = 0.0f;
    std::map<std::string, bool, std::less<>> triggers_;
    std::map<std::string, bool, std::less<>> bools_;
    std::map<std::string, float, std::less<>> floats_;
    std::map<std::string, int, std::less<>> ints_;
    std::map<std::string, Event<const AnimationEvent&>, std::less<>> handlers_;
    std::vector<std::string> reportedMissing_;
    std::vector<std::string> reportedUnknownStates_;
    AnimationEvent firing_;  // the event whose handlers run (kept: no allocation once warm)
    std::string playing_;    // the state PlayClip fades to (kept: no allocation once warm)
};

}  // namespace engine
