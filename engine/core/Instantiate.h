#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

// Builds a template's tree under `parent` (or at the scene root). Null for an empty template.
GameObject* Instantiate(const Template& original, Transform* parent = nullptr);
GameObject* Instantiate(const Template& original, const Vector3& position, const Quaternion& rotation,
                        Transform* parent = nullptr);
inline GameObject* Instantiate(const Template* original, Transform* parent = nullptr) {
    return original ? Instantiate(*original, parent) : nullptr;
}

// The same, answering the root's component T (null when the root has none).
template <class T>
T* Instantiate(const Template& original, Transform* parent = nullptr) {
    GameObject* go = Instantiate(original, parent);
    return go ? go->GetComponent<T>() : nullptr;
}
template <class T>
T* Instantiate(const Template& original, const Vector3& position, const Quaternion& rotation,
               Transform* parent = nullptr) {
    GameObject* go = Instantiate(original, position, rotation, parent);
    return go ? go->GetComponent<T>() : nullptr;
}

// A copy of an existing object's tree (an inactive template object, a live one): the same
// names, tags, layers, active flags and local poses, and a copy of each component with its
// present field values (see Copyable). A component kind that cannot be copied is left out,
// with an error in the log. Without a parent the copy is a root at the original's world
// position and rotation; under a parent it keeps the original's local pose. The copies wake
// once the whole tree is built. Null for null.
GameObject* Instantiate(const GameObject* original, Transform* parent = nullptr);
GameObject* Instantiate(const GameObject* original, const Vector3& position, const Quaternion& rotation,
                        Transform* parent = nullptr);

// The same, answering the copy's component T (null when its root has none).
template <class T>
T* Instantiate(const GameObject* original, Transform* parent = nullptr) {
    GameObject* go = Instantiate(original, parent);
    return go ? go->GetComponent<T>() : nullptr;
}
template <class T>
T* Instantiate(const GameObject* original, const Vector3& position, const Quaternion& rotation,
               Transform* parent = nullptr) {
    GameObject* go = Instantiate(original, position, rotation, parent);
    return go ? go->GetComponent<T>() : nullptr;
}

// Wakes the objects made inside it only when it ends, so builders can wire fields first.
class BuildScope {
public:
    BuildScope();
    ~BuildScope();
    BuildScope(const BuildScope&) = delete;
    BuildScope& operator=(const BuildScope&) = delete;
};

}  // namespace engine
