#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Space.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

namespace detail {
class TransformChanges;
}

// Position, rotation and scale of a game object, and its place in the hierarchy.
class Transform : public Component {
public:
    Transform() = default;
    ~Transform() override;

    Vector3 localPosition() const { return localPosition_; }
    void SetLocalPosition(const Vector3& v) {
        localPosition_ = v;
        Changed();
    }
    Quaternion localRotation() const { return localRotation_; }
    void SetLocalRotation(const Quaternion& q) {
        localRotation_ = q;
        Changed();
    }
    Vector3 localScale() const { return localScale_; }
    void SetLocalScale(const Vector3& v) {
        localScale_ = v;
        Changed();
    }
    Vector3 localEulerAngles() const;
    void SetLocalEulerAngles(const Vector3& euler);

    Vector3 position() const;
    void SetPosition(const Vector3& world);
    Quaternion rotation() const;
    void SetRotation(const Quaternion& world);
    Vector3 eulerAngles() const;
    void SetEulerAngles(const Vector3& euler);
    Vector3 lossyScale() const;

    Vector3 forward() const;
    Vector3 right() const;
    Vector3 up() const;

    void Translate(const Vector3& delta, Space space = Space::Self);
    void Rotate(const Vector3& euler, Space space = Space::Self);
    void LookAt(const Vector3& target, const Vector3& worldUp = Vector3::up());
    void LookAt(const Transform& target, const Vector3& worldUp = Vector3::up());

    Vector3 TransformPoint(const Vector3& local) const;
    Vector3 InverseTransformPoint(const Vector3& world) const;
    Vector3 TransformDirection(const Vector3& local) const;
    Vector3 InverseTransformDirection(const Vector3& world) const;

    Transform* parent() const { return parent_; }
    // Keeps the world position, rotation and scale unless worldPositionStays is false.
    void SetParent(Transform* newParent, bool worldPositionStays = true);
    Transform* root();
    bool IsChildOf(const Transform* other) const;
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const;
    const std::vector<Transform*>& children() const { return children_; }
    // A direct child by name, or a path of names separated by '/'.
    Transform* Find(std::string_view path) const;
    void DetachChildren();
    // Keeps room for twice the most children it has had at once, and for eight more at least:
    // a warm-up for measurements, after which parenting up to that many takes no storage.
    void PrimeChildren();

    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

protected:
    // A copy has the pose only: no parent and no children.
    Transform(const Transform& other);
    std::unique_ptr<Component> Clone() const override;

private:
    friend class GameObject;
    friend class detail::Runtime;
    friend class detail::TransformChanges;

    // Tells detail::TransformChanges, when this transform (or one below it) is watched.
    void Changed() {
        if (watched_ && changeSlot_ < 0) QueueChange();
    }
    void QueueChange();

    Vector3 localPosition_ = Vector3::zero();
    Quaternion localRotation_ = Quaternion::identity();
    Vector3 localScale_ = Vector3::one();
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    size_t childPeak_ = 0;  // the most children it has had at once
    bool watched_ = false;  // it, or a transform below it, is watched
    int changeSlot_ = -1;   // its place in the queue of changes, while it is queued
};

}  // namespace engine

#include "engine/core/GameObject.h"
