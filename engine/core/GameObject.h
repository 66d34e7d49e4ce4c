/*
 * Keeps a game object's components in one owning list and finds them by type with `dynamic_cast`,
 * in list order. The object's transform is a component too, reached through a cached pointer, and
 * its links to parent and children carry the searches up and down the tree. Searches hand out
 * plain pointers while ownership stays in the list. `Component`'s own lookup templates are defined
 * at the end, because they need the complete `GameObject`.
 */
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObjectLayer.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"

namespace engine {

// A scene object: a name, tag, layer, a transform and components. The world owns it;
// others keep Ref<GameObject>.
class GameObject final : public Object {
public:
    // A new active object in the scene being built or the active scene, under `parent` if given.
    static GameObject* Create(std::string name = "GameObject", Transform* parent = nullptr);

    std::string name;
    std::string tag = "Untagged";
    // Gets `*this` while the object is still being built; the layer's constructor just stores the
    // reference. Assigning a layer later reaches through it to `transform()`, so `transform_` must
    // be set by then.
    GameObjectLayer layer{*this};

    Transform& transform() const { return *transform_; }
    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool value);
    bool CompareTag(std::string_view t) const { return tag == t; }
    Scene scene() const;

    // Adding a Transform kind (such as a UI rect) replaces the object's transform.
    template <class T>
    T* AddComponent();
    template <class T>
    T* GetComponent() const;
    template <class T>
    bool TryGetComponent(T*& out) const {
        // `out` is overwritten even when nothing is found, so a caller's earlier pointer becomes
        // null on false.
        out = GetComponent<T>();
        return out != nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const;
    // Searches this object, then its children depth first.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    // Searches this object, then its parents.
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;

    // A reference to the live list, not a copy: adding a component while iterating over it can
    // move the vector's storage and break the iteration.
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // The first active object with that name (or '/'-separated path from a root).
    static GameObject* Find(std::string_view name);
    static GameObject* FindWithTag(std::string_view tag);
    static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);

    ~GameObject() override;

private:
    // The copier needs the private `AttachComponent` and `InstallTransform` to put cloned
    // components on a new object.
    friend class detail::ObjectCopy;
    friend class detail::Runtime;
    friend class Transform;

    // Private, so ordinary code makes objects through `Create`.
    explicit GameObject(std::string objectName);
    void AttachComponent(std::unique_ptr<Component> component);
    void InstallTransform(std::unique_ptr<Transform> transform);

    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive, bool firstOnly) const;

    std::vector<std::unique_ptr<Component>> components_;  // [0] is the transform
    // Non-owning shortcut to the transform in the list. The searches follow it without a null
    // check, so it has to be changed together with slot 0.
    Transform* transform_ = nullptr;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool destroyed_ = false;
    bool wakeQueued_ = false;
    int sceneHandle_ = 0;  // meaningful on root objects
    int registryIndex_ = -1;
};

template <class T>
T* GameObject::AddComponent() {
    static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a component type");
    if constexpr (std::is_base_of_v<Transform, T>) {
        // A transform that already is a T, or derives from it, is returned as it stands.
        // `AddComponent<Transform>()` therefore never replaces a UI rect, while asking for a rect
        // on a plain transform does replace it.
        if (auto* existing = dynamic_cast<T*>(transform_)) return existing;
        auto replacement = std::make_unique<T>();
        T* raw = replacement.get();
        InstallTransform(std::move(replacement));
        return raw;
    } else {
        auto component = std::make_unique<T>();
        // The raw pointer is taken before the move, which leaves `component` empty.
        T* raw = component.get();
        AttachComponent(std::move(component));
        return raw;
    }
}

template <class T>
T* GameObject::GetComponent() const {
    for (const auto& c : components_) {
        // T may be a base class or an interface as well as the exact kind; with several matches
        // the earliest in the list wins.
        if (auto* t = dynamic_cast<T*>(c.get())) return t;
    }
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_) {
        if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    }
    return out;
}

template <class T>
void GameObject::CollectInChildren(std::vector<T*>& out, bool includeInactive, bool firstOnly) const {
    // An inactive object ends the search of its whole branch, itself included. Called on an
    // inactive object without `includeInactive`, the child searches find nothing, even when the
    // object itself holds a T.
    if (!includeInactive && !activeInHierarchy_) return;
    for (const auto& c : components_) {
        if (auto* t = dynamic_cast<T*>(c.get())) {
            out.push_back(t);
            if (firstOnly) return;
        }
    }
    for (Transform* child : transform_->children()) {
        child->gameObject()->CollectInChildren(out, includeInactive, firstOnly);
        // Stops the siblings once a deeper call has found something. With `firstOnly`, `out` must
        // start empty, or this test ends the walk after the first child. For children A without a
        // T and B with one, A's call leaves `out` empty, B's adds one entry and the loop ends
        // there.
        if (firstOnly && !out.empty()) return;
    }
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    std::vector<T*> out;
    CollectInChildren(out, includeInactive, true);
    return out.empty() ? nullptr : out.front();
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    CollectInChildren(out, includeInactive, false);
    return out;
}

template <class T>
T* GameObject::GetComponentInParent(bool includeInactive) const {
    for (const Transform* t = transform_; t; t = t->parent()) {
        const GameObject* go = t->gameObject();
        // Skips just this object and keeps climbing, unlike the downward search, which drops the
        // branch. From an inactive object under an active parent, the parent's components can
        // still be found.
        if (!includeInactive && !go->activeInHierarchy_) continue;
        if (T* found = go->GetComponent<T>()) return found;
    }
    return nullptr;
}

template <class T>
T* Component::GetComponent() const {
    // This and the forwards below follow `gameObject_` unchecked, so the component must already
    // belong to an object.
    return gameObject_->GetComponent<T>();
}
template <class T>
std::vector<T*> Component::GetComponents() const {
    return gameObject_->GetComponents<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <class T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    return gameObject_->GetComponentsInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent(bool includeInactive) const {
    return gameObject_->GetComponentInParent<T>(includeInactive);
}

}  // namespace engine
