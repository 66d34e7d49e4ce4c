/*
 * Builds object trees from templates or by copying existing objects. Each build runs inside a
 * `BuildScope`, so the new objects wake only after the tree is made and placed. A copy first
 * flattens the original into a list of nodes, then makes them one by one, each under the copy of
 * its parent. An explicit position and rotation are applied last, on the finished root.
 */
#include "engine/core/Instantiate.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/Runtime.h"

namespace engine {

namespace detail {

// Instantiate of an existing object: the tree is taken down first, so a copy made under
// the original itself does not copy itself again.
class ObjectCopy {
public:
    static GameObject* Tree(const GameObject& original, Transform* parent) {
        std::vector<Node> nodes;
        Collect(original, -1, nodes);
        std::vector<GameObject*> made(nodes.size(), nullptr);
        for (size_t i = 0; i < nodes.size(); ++i) {
            // Parents precede their children in `nodes`, so `made` already holds the parent here.
            // A root with children A and C, and B under A, is listed as root, A, B, C with parents
            // -1, 0, 1, 0; only the root, at -1, goes under the caller's `parent`.
            Transform* under = nodes[i].parent < 0 ? parent : &made[static_cast<size_t>(nodes[i].parent)]->transform();
            made[i] = One(*nodes[i].object, under);
        }
        return made.front();
    }

private:
    struct Node {
        const GameObject* object;
        int parent;
    };

    static void Collect(const GameObject& go, int parent, std::vector<Node>& nodes) {
        // Taken before the push, so it equals this node's own index, which its children record as
        // their parent.
        const int self = static_cast<int>(nodes.size());
        nodes.push_back({&go, parent});
        for (const Transform* child : go.transform().children()) Collect(*child->gameObject(), self, nodes);
    }

    static std::string KindOf(const Component& c) {
        int status = 0;
        char* plain = abi::__cxa_demangle(typeid(c).name(), nullptr, nullptr, &status);
        std::string name = (status == 0 && plain) ? plain : typeid(c).name();
        // `__cxa_demangle` allocates its result with malloc and leaves it to the caller. On
        // failure it gives null, which `free` accepts, and the raw type name is used.
        std::free(plain);
        return name;
    }

    // A copy of c, or null (logged) when its kind cannot be copied whole.
    static std::unique_ptr<Component> CopyOf(const Component& c, const GameObject& from) {
        std::unique_ptr<Component> copy = c.Clone();
        // The exact types must match: a class that merely inherits its base's `Clone` could yield
        // a base object without the derived fields, and that is refused.
        if (copy && typeid(*copy) == typeid(c)) return copy;
        Debug::LogError(std::string("Instantiate: a component of '") + from.name + "' cannot be copied (" + KindOf(c) +
                        "); the copy goes without it.");
        return nullptr;
    }

    static GameObject* One(const GameObject& from, Transform* parent) {
        GameObject* go = GameObject::Create(from.name, parent);
        // Inactive before anything is added, so nothing of an inactive original wakes.
        go->SetActive(from.activeSelf());
        go->tag = from.tag;
        go->layer = from.layer;
        const Transform& pose = from.transform();
        // A plain `Transform` is not cloned, since the setters below carry its local pose. If
        // another kind cannot be copied, the transform from `Create` stays and still receives the
        // pose.
        if (typeid(pose) != typeid(Transform)) {
            if (auto copy = CopyOf(pose, from)) {
                // The cast holds because `CopyOf` returns only the same type as `pose`; `release`
                // passes ownership on to the new pointer.
                go->InstallTransform(std::unique_ptr<Transform>(static_cast<Transform*>(copy.release())));
            }
        }
        // Set after the install, so that `transform()` gives the transform the object ends up
        // with.
        go->transform().SetLocalPosition(pose.localPosition());
        go->transform().SetLocalRotation(pose.localRotation());
        go->transform().SetLocalScale(pose.localScale());
        for (const auto& c : from.components()) {
            // The transform was dealt with above; attaching it again would give the object a
            // second one.
            if (c.get() == &pose) continue;
            if (auto copy = CopyOf(*c, from)) go->AttachComponent(std::move(copy));
        }
        return go;
    }
};

}  // namespace detail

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
    // Parent first, place second, so the change of parent cannot disturb the requested position
    // and rotation.
    if (parent && go->transform().parent() != parent) go->transform().SetParent(parent, false);
    go->transform().SetPosition(position);
    go->transform().SetRotation(rotation);
    return go;
}

GameObject* Instantiate(const GameObject* original, Transform* parent) {
    if (!original) return nullptr;
    BuildScope scope;
    GameObject* go = detail::ObjectCopy::Tree(*original, parent);
    // The copied local pose was relative to a parent that this root lacks. An original at local x
    // 1 under an unrotated, unscaled parent at x 10 would land at 1; this puts it at 11. Scale
    // keeps its local value.
    if (!parent) {
        go->transform().SetPosition(original->transform().position());
        go->transform().SetRotation(original->transform().rotation());
    }
    return go;
}

GameObject* Instantiate(const GameObject* original, const Vector3& position, const Quaternion& rotation,
                        Transform* parent) {
    if (!original) return nullptr;
    BuildScope scope;
    GameObject* go = detail::ObjectCopy::Tree(*original, parent);
    go->transform().SetPosition(position);
    go->transform().SetRotation(rotation);
    return go;
}

}  // namespace engine
