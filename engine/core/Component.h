#pragma once

#include <cstdint>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

class GameObject;
class Transform;

// Something attached to a game object. The game object owns it.
class Component : public Object {
public:
    GameObject* gameObject() const { return gameObject_; }
    Transform& transform() const;
    const std::string& name() const;
    const std::string& tag() const;
    bool CompareTag(std::string_view tag) const;

    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;

    // Type tests asked of every component on every frame, kept once worked out (the type of
    // a component never changes): 0 until then. The UI walks keep theirs here.
    std::uint8_t typeTags() const { return typeTags_; }
    void SetTypeTags(std::uint8_t tags) const { typeTags_ = tags; }

protected:
    Component() = default;
    // The copy belongs to no object until it is attached.
    Component(const Component& other) : Object(other) {}

    // A new component with this one's present field values, for Instantiate of an object;
    // null (the default) when the kind cannot be copied. Derive from Copyable<T> to get it.
    virtual std::unique_ptr<Component> Clone() const { return nullptr; }

private:
    friend class GameObject;
    friend class detail::ObjectCopy;
    friend class detail::Runtime;
    GameObject* gameObject_ = nullptr;
    mutable std::uint8_t typeTags_ = 0;
};

}  // namespace engine

#include "engine/core/Transform.h"
