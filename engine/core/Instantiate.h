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

// Wakes the objects made inside it only when it ends, so builders can wire fields first.
class BuildScope {
public:
    BuildScope();
    ~BuildScope();
    BuildScope(const BuildScope&) = delete;
    BuildScope& operator=(const BuildScope&) = delete;
};

}  // namespace engine
