/*
 * Implements the parts of a game object that touch the world: creation, activation, attaching
 * components and lookup. The Runtime holds the objects, and it is told of activation changes and
 * added components once the object's own fields are set. The transform sits in slot 0 of
 * components_ with transform_ pointing at it, and both must change together. Lookups go through
 * the Runtime's list in order, skip empty slots and see only objects active in the hierarchy.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Runtime.h"

namespace engine {

GameObject::GameObject(std::string objectName) : name(std::move(objectName)) {}

GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name, Transform* parent) {
    return detail::Runtime::Get().CreateGameObject(std::move(name), parent);
}

void GameObject::SetActive(bool value) {
    if (activeSelf_ == value) return;
    activeSelf_ = value;
    if (destroyed_) return;
    detail::Runtime::Get().PropagateActive(this);
}

Scene GameObject::scene() const {
    // Only the root's handle is read, so a child belongs to whatever scene its root is in.
    const Transform* t = transform_;
    while (t->parent()) t = t->parent();
    return Scene(t->gameObject()->sceneHandle_);
}

void GameObject::AttachComponent(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    // The owner is set before the Runtime hears of the component, as transform() and name() read
    // through it.
    raw->gameObject_ = this;
    components_.push_back(std::move(component));
    detail::Runtime::Get().OnComponentAdded(this, raw);
}

void GameObject::InstallTransform(std::unique_ptr<Transform> fresh) {
    fresh->gameObject_ = this;
    Transform* old = transform_;
    if (old) {
        // Carry over the pose and the place in the hierarchy.
        fresh->localPosition_ = old->localPosition_;
        fresh->localRotation_ = old->localRotation_;
        fresh->localScale_ = old->localScale_;
        fresh->parent_ = old->parent_;
        fresh->children_ = old->children_;
        // Children and parent hold plain pointers to the old transform; both sides are redirected
        // before it is freed.
        for (Transform* child : fresh->children_) child->parent_ = fresh.get();
        fresh->watched_ = old->watched_;
        if (old->parent_) {
            for (Transform*& sibling : old->parent_->children_) {
                if (sibling == old) sibling = fresh.get();
            }
        }
        // Marks the old transform dead for holders of its handle. This has to come before the
        // assignment to components_[0], which destroys it.
        old->handle()->alive = false;
        transform_ = fresh.get();
        components_[0] = std::move(fresh);
        transform_->Changed();
    } else {
        transform_ = fresh.get();
        components_.insert(components_.begin(), std::move(fresh));
    }
}

namespace {

GameObject* FindByPath(std::string_view path) {
    while (!path.empty() && path.front() == '/') path.remove_prefix(1);
    size_t slash = path.find('/');
    std::string_view rootName = path.substr(0, slash);
    for (auto& p : detail::Runtime::Get().objects()) {
        // Several roots may share a name. One that is inactive, or whose subtree gives no active
        // match, is passed over and the search goes on.
        if (!p || p->transform().parent() || p->name != rootName || !p->activeInHierarchy()) continue;
        if (slash == std::string_view::npos) return p.get();
        if (Transform* t = p->transform().Find(path.substr(slash + 1))) {
            if (t->gameObject()->activeInHierarchy()) return t->gameObject();
        }
    }
    return nullptr;
}

}  // namespace

GameObject* GameObject::Find(std::string_view name) {
    // A slash anywhere means a path from a root: "/Menu" matches only a root, while "Menu" matches
    // at any depth.
    if (name.find('/') != std::string_view::npos) return FindByPath(name);
    for (auto& p : detail::Runtime::Get().objects()) {
        if (p && p->activeInHierarchy() && p->name == name) return p.get();
    }
    return nullptr;
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
    for (auto& p : detail::Runtime::Get().objects()) {
        if (p && p->activeInHierarchy() && p->tag == tag) return p.get();
    }
    return nullptr;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
    std::vector<GameObject*> out;
    for (auto& p : detail::Runtime::Get().objects()) {
        if (p && p->activeInHierarchy() && p->tag == tag) out.push_back(p.get());
    }
    return out;
}

}  // namespace engine
