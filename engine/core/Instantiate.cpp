#include "engine/core/Instantiate.h"

#include "engine/core/Runtime.h"

namespace engine {

BuildScope::BuildScope() { detail::Runtime::Get().BeginBuild(); }
BuildScope::~BuildScope() { detail::Runtime::Get().EndBuild(); }

GameObject* Instantiate(const Template& original, Transform* parent) {
    if (!original.valid()) return nullptr;
    BuildScope scope;
    GameObject* go = original.BuildRaw(parent);
    if (go && parent && go->transform().parent() != parent) go->transform().SetParent(parent, false);
    return go;
}

GameObject* Instantiate(const Template& original, const Vector3& position, const Quaternion& rotation,
                        Transform* parent) {
    if (!original.valid()) return nullptr;
    BuildScope scope;
    GameObject* go = original.BuildRaw(parent);
    if (!go) return nullptr;
    if (parent && go->transform().parent() != parent) go->transform().SetParent(parent, false);
    go->transform().SetPosition(position);
    go->transform().SetRotation(rotation);
    return go;
}

}  // namespace engine
