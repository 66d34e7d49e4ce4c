#pragma once

#include <vector>

#include "engine/core/GameObject.h"

namespace engine {

namespace detail {
// Every live game object of the world, in creation order.
std::vector<GameObject*> AllGameObjects();
}  // namespace detail

// Every component of type T on the objects of the loaded scenes (those kept across scene
// loads included), in object creation order and then component order. Objects that are not
// active in the hierarchy count only with includeInactive.
template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    std::vector<T*> out;
    for (GameObject* go : detail::AllGameObjects()) {
        if (!includeInactive && !go->activeInHierarchy()) continue;
        for (const auto& c : go->components()) {
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        }
    }
    return out;
}

// The first of those, or null.
template <class T>
T* FindObjectOfType(bool includeInactive = false) {
    for (GameObject* go : detail::AllGameObjects()) {
        if (!includeInactive && !go->activeInHierarchy()) continue;
        if (T* t = go->GetComponent<T>()) return t;
    }
    return nullptr;
}

}  // namespace engine
