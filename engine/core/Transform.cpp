/*
 * Stores each pose relative to the parent and works out world values on demand by walking up the
 * parent links, so moving a parent needs no update of its children. World setters convert back to
 * local values through the same chain. SetParent keeps both sides of a link, parent_ and the
 * parent's children_, in step. Pose setters end in Changed(), which queues a watched transform for
 * TransformChanges.
 */
#include "engine/core/Transform.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/TransformChanges.h"

namespace engine {

namespace {

// An axis with zero scale gives 0 instead of infinity or NaN: (6, 4, 2) divided by (2, 0, 1) is
// (3, 0, 2).
Vector3 DivideSafe(const Vector3& v, const Vector3& s) {
    return Vector3(s.x != 0.0f ? v.x / s.x : 0.0f, s.y != 0.0f ? v.y / s.y : 0.0f, s.z != 0.0f ? v.z / s.z : 0.0f);
}

}  // namespace

// The watch flag and queue slot also keep their defaults, so changes to a copy go unreported until
// it is watched itself.
Transform::Transform(const Transform& other)
    : Component(other),
      localPosition_(other.localPosition_),
      localRotation_(other.localRotation_),
      localScale_(other.localScale_) {}

Transform::~Transform() {
    // The queue holds a raw pointer to this transform; its slot must be blanked before the memory
    // goes.
    if (changeSlot_ >= 0) detail::TransformChanges::Forget(*this);
}

std::unique_ptr<Component> Transform::Clone() const { return std::unique_ptr<Component>(new Transform(*this)); }

void Transform::QueueChange() { detail::TransformChanges::Queue(*this); }

Vector3 Transform::localEulerAngles() const { return localRotation_.eulerAngles(); }
void Transform::SetLocalEulerAngles(const Vector3& euler) { SetLocalRotation(Quaternion::Euler(euler)); }

Vector3 Transform::position() const { return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_; }

void Transform::SetPosition(const Vector3& world) {
    localPosition_ = parent_ ? parent_->InverseTransformPoint(world) : world;
    Changed();
}

Quaternion Transform::rotation() const { return parent_ ? parent_->rotation() * localRotation_ : localRotation_; }

void Transform::SetRotation(const Quaternion& world) {
    // World rotation is parent * local, so local is the parent's inverse * world, in that order,
    // since quaternion products do not commute.
    localRotation_ = parent_ ? Quaternion::Inverse(parent_->rotation()) * world : world;
    Changed();
}

Vector3 Transform::eulerAngles() const { return rotation().eulerAngles(); }
void Transform::SetEulerAngles(const Vector3& euler) { SetRotation(Quaternion::Euler(euler)); }

Vector3 Transform::lossyScale() const {
    return parent_ ? Vector3::Scale(parent_->lossyScale(), localScale_) : localScale_;
}

Vector3 Transform::forward() const { return rotation() * Vector3::forward(); }
Vector3 Transform::right() const { return rotation() * Vector3::right(); }
Vector3 Transform::up() const { return rotation() * Vector3::up(); }

void Transform::Translate(const Vector3& delta, Space space) {
    if (space == Space::World) {
        SetPosition(position() + delta);
    } else {
        // The delta is turned by the rotation but not scaled: one unit along an own axis is one
        // world unit, even under a parent of scale 2.
        SetPosition(position() + TransformDirection(delta));
    }
}

void Transform::Rotate(const Vector3& euler, Space space) {
    Quaternion turn = Quaternion::Euler(euler);
    if (space == Space::Self) {
        // Multiplying on the right turns about the transform's own axes; on the left, as below,
        // about the world axes.
        SetLocalRotation(localRotation_ * turn);
    } else {
        SetRotation(turn * rotation());
    }
}

void Transform::LookAt(const Vector3& target, const Vector3& worldUp) {
    Vector3 dir = target - position();
    // Closer than about 1e-6 units there is no usable direction, so the rotation is left alone.
    if (dir.sqrMagnitude() < 1e-12f) return;
    SetRotation(Quaternion::LookRotation(dir, worldUp));
}

void Transform::LookAt(const Transform& target, const Vector3& worldUp) { LookAt(target.position(), worldUp); }

// Each level applies its own scale, then rotation, then offset, from this transform up to
// the root: with a stretched parent above a turned child the scale acts along the parent's
// axes, which one world rotation and the product of the scales cannot express.
Vector3 Transform::TransformPoint(const Vector3& local) const {
    Vector3 p = localPosition_ + localRotation_ * Vector3::Scale(localScale_, local);
    return parent_ ? parent_->TransformPoint(p) : p;
}

Vector3 Transform::InverseTransformPoint(const Vector3& world) const {
    // Undoes TransformPoint in reverse: the ancestors first, then offset, rotation and scale. For
    // an unturned root at x = 1 with scale 2, local x = 3 maps to 1 + 2 * 3 = 7, and back to (7 -
    // 1) / 2 = 3.
    Vector3 p = parent_ ? parent_->InverseTransformPoint(world) : world;
    return DivideSafe(Quaternion::Inverse(localRotation_) * (p - localPosition_), localScale_);
}

Vector3 Transform::TransformDirection(const Vector3& local) const { return rotation() * local; }

Vector3 Transform::InverseTransformDirection(const Vector3& world) const {
    return Quaternion::Inverse(rotation()) * world;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parent_) return;
    if (gameObject()->destroyed_) {
        // Its OnDestroy has run (or is running): it goes with the tree it is in.
        Debug::LogError("Cannot change the parent of " + gameObject()->name + " while it is being destroyed.");
        return;
    }
    // If this transform were among the new parent's ancestors, the link would close a loop, and
    // the walks up to the root would never end.
    for (Transform* t = newParent; t; t = t->parent_) {
        if (t == this) {
            Debug::LogError("Cannot make " + gameObject()->name + " a child of itself or of its own child.");
            return;
        }
    }
    // These must be read before parent_ changes, because they are computed through the old
    // parents.
    Vector3 worldPos = position();
    Quaternion worldRot = rotation();
    Vector3 worldScale = lossyScale();

    if (parent_) {
        // A child that becomes a root stays in its old root's scene.
        if (!newParent) gameObject()->sceneHandle_ = root()->gameObject()->sceneHandle_;
        auto& siblings = parent_->children_;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    }
    parent_ = newParent;
    if (parent_) {
        parent_->children_.push_back(this);
        parent_->childPeak_ = std::max(parent_->childPeak_, parent_->children_.size());
    }
    // The new ancestors must carry the watch flag too, or their later moves would shift this
    // transform without being reported.
    if (watched_) detail::TransformChanges::WatchParents(*this);
    Changed();

    if (worldPositionStays) {
        SetPosition(worldPos);
        SetRotation(worldRot);
        // Written directly, since Changed() above has already queued a watched transform. A world
        // scale of 4 under a parent of scale 2 becomes a local 2.
        localScale_ = parent_ ? DivideSafe(worldScale, parent_->lossyScale()) : worldScale;
    }
    detail::Runtime::Get().PropagateActive(gameObject());
}

Transform* Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return t;
}

// A transform counts as a child of itself; a null other gives false.
bool Transform::IsChildOf(const Transform* other) const {
    for (const Transform* t = this; t; t = t->parent_) {
        if (t == other) return true;
    }
    return false;
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) {
        throw std::out_of_range("Transform child out of bounds");
    }
    return children_[index];
}

Transform* Transform::Find(std::string_view path) const {
    size_t slash = path.find('/');
    std::string_view head = path.substr(0, slash);
    for (Transform* child : children_) {
        if (child->gameObject()->name != head) continue;
        if (slash == std::string_view::npos) return child;
        // Siblings may share a name, so a failed search below one goes on to the next: with two
        // children called a, only the second holding b, "a/b" still finds b.
        if (Transform* deeper = child->Find(path.substr(slash + 1))) return deeper;
    }
    return nullptr;
}

// A peak of 3 reserves max(6, 11) = 11 places, a peak of 20 reserves 40.
void Transform::PrimeChildren() { children_.reserve(std::max(2 * childPeak_, childPeak_ + 8)); }

void Transform::DetachChildren() {
    // Walks a copy, because each SetParent erases the child from children_.
    std::vector<Transform*> children = children_;
    for (Transform* child : children) child->SetParent(nullptr, true);
}

int Transform::GetSiblingIndex() const {
    if (!parent_) {
        // Roots are ordered by creation within their scene.
        int index = 0;
        // The index is the number of roots of the same scene that come earlier in the object list.
        for (auto& p : detail::Runtime::Get().objects()) {
            if (!p || p->transform().parent_) continue;
            if (&p->transform() == this) return index;
            if (p->scene() == gameObject()->scene()) ++index;
        }
        return 0;
    }
    auto& siblings = parent_->children_;
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    // Clamped after the removal, so index is the place in the final order: for a in [a, b, c],
    // index 5 becomes 2 and gives [b, c, a]. A root is left where it is.
    index = std::clamp(index, 0, static_cast<int>(siblings.size()));
    siblings.insert(siblings.begin() + index, this);
}

void Transform::SetAsLastSibling() {
    if (!parent_) return;
    SetSiblingIndex(static_cast<int>(parent_->children_.size()));
}

}  // namespace engine
