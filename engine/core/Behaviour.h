#pragma once

#include <string>

#include "engine/co/Co.h"
#include "engine/co/Coroutine.h"
#include "engine/core/Component.h"

namespace engine {

namespace detail {
class CoroutineScheduler;
}

// A component with the frame-loop hooks. The loop calls:
//  Awake       once, when the object is first active (at once on AddComponent to an
//              active object; after the whole tree is built for scenes and templates);
//  OnEnable    each time it becomes active and enabled;
//  Start       once, before its first FixedUpdate/Update;
//  FixedUpdate each fixed step; Update and LateUpdate each frame;
//  OnDisable   when it stops being active and enabled; OnDestroy when destroyed.
//  OnApplicationPause, OnApplicationFocus and OnApplicationQuit when the loop sends them.
// A hook that throws is logged and ends only that call.
class Behaviour : public Component {
public:
    Behaviour() = default;
    bool enabled() const { return enabled_; }
    void SetEnabled(bool value);
    bool isActiveAndEnabled() const;

    // Runs the sequence to its first wait at once. Sequences end when the object is
    // deactivated or destroyed (disabling the behaviour alone does not end them).
    Coroutine StartCoroutine(Co co);
    Coroutine StartCoroutine(std::string name, Co co);
    void StopCoroutine(const Coroutine& coroutine);
    void StopCoroutine(const std::string& name);
    void StopAllCoroutines();

protected:
    // A copy keeps `enabled` and starts its life afresh: not awake, not started, no sequences.
    Behaviour(const Behaviour& other) : Component(other), enabled_(other.enabled_) {}

    // Lets Start run once more, at the loop's next start point once the behaviour is active
    // and enabled (a pooled copy taken into use again starts like a fresh one). Called from
    // OnEnable, the start is queued as that activation ends.
    void StartAgain();

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*hasFocus*/) {}
    virtual void OnApplicationQuit() {}

private:
    friend class detail::Runtime;
    friend class detail::CoroutineScheduler;

    bool enabled_ = true;
    bool awoken_ = false;
    bool enabledState_ = false;  // OnEnable has run and OnDisable has not
    bool started_ = false;
    bool startQueued_ = false;
    int registryIndex_ = -1;
    int coroutineCount_ = 0;
};

}  // namespace engine
