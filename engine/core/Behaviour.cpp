/*
 * Passes a behaviour's requests on to the shared Runtime, which runs the hooks and holds the
 * coroutine scheduler. Each flag is changed before the Runtime is told, so it finds the new value.
 */
#include "engine/core/Behaviour.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

namespace engine {

void Behaviour::SetEnabled(bool value) {
    if (enabled_ == value) return;
    enabled_ = value;
    detail::Runtime::Get().BehaviourEnabledChanged(this);
}

// False for an enabled behaviour on an inactive object, since enabledState_ follows the hooks and
// not enabled_.
bool Behaviour::isActiveAndEnabled() const { return enabledState_; }

void Behaviour::StartAgain() {
    started_ = false;
    detail::Runtime::Get().QueueStart(this);
}

Coroutine Behaviour::StartCoroutine(Co co) { return StartCoroutine(std::string(), std::move(co)); }

Coroutine Behaviour::StartCoroutine(std::string name, Co co) {
    GameObject* go = gameObject();
    if (!go || !go->activeInHierarchy() || IsDestroyPending()) {
        // go is null here when the behaviour is attached to no object; the message then shows an
        // empty name.
        Debug::LogError("Coroutine couldn't be started because the game object '" + (go ? go->name : std::string()) +
                        "' is inactive!");
        return Coroutine();
    }
    return detail::Runtime::Get().coroutines().Start(this, std::move(co), std::move(name));
}

void Behaviour::StopCoroutine(const Coroutine& coroutine) {
    if (coroutine.valid()) detail::Runtime::Get().coroutines().Stop(coroutine.id());
}

void Behaviour::StopCoroutine(const std::string& name) { detail::Runtime::Get().coroutines().StopNamed(this, name); }

void Behaviour::StopAllCoroutines() { detail::Runtime::Get().coroutines().StopAll(this); }

}  // namespace engine
