#pragma once

#include <exception>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {

// Sends UI events to the handler components of an object. Only components that are
// active and enabled take events. A handler that throws is logged and ends only its own
// call.
class ExecuteEvents {
public:
    template <class H>
    static bool IsValidHandler(const Component* c) {
        if (!c || !dynamic_cast<const H*>(c)) return false;
        if (auto* b = dynamic_cast<const Behaviour*>(c)) return b->isActiveAndEnabled();
        return c->gameObject()->activeInHierarchy();
    }

    template <class H>
    static bool CanHandle(const GameObject* go) {
        if (!go) return false;
        for (const auto& c : go->components()) {
            if (IsValidHandler<H>(c.get())) return true;
        }
        return false;
    }

    // Calls `f(H&)` on each handler on `go`; true when there was one.
    template <class H, class F>
    static bool Execute(GameObject* go, F&& f) {
        if (!go) return false;
        std::vector<Ref<Component>> targets;
        for (const auto& c : go->components()) {
            if (IsValidHandler<H>(c.get())) targets.emplace_back(c.get());
        }
        for (auto& ref : targets) {
            Component* c = ref.get();
            if (!IsValidHandler<H>(c)) continue;  // an earlier handler switched it off
            try {
                f(*dynamic_cast<H*>(c));
            } catch (const std::exception& e) {
                Debug::LogException(e, "UI handler on " + c->gameObject()->name);
            } catch (...) {
                Debug::LogError("UI handler on " + c->gameObject()->name + ": unknown exception");
            }
        }
        return !targets.empty();
    }

    // The nearest object from `go` up its parents that has a handler, or null.
    template <class H>
    static GameObject* GetEventHandler(GameObject* go) {
        for (Transform* t = go ? &go->transform() : nullptr; t; t = t->parent()) {
            if (CanHandle<H>(t->gameObject())) return t->gameObject();
        }
        return nullptr;
    }

    // Sends to the nearest handler up the parents; returns the object that took it.
    template <class H, class F>
    static GameObject* ExecuteHierarchy(GameObject* go, F&& f) {
        GameObject* target = GetEventHandler<H>(go);
        if (target) Execute<H>(target, f);
        return target;
    }
};

}  // namespace engine
