#pragma once

#include "engine/core/Copyable.h"
#include "engine/physics/Collider.h"

namespace engine {

// A box of `size` around `center`, both in the object's own space.
class BoxCollider : public Copyable<BoxCollider, Collider> {
public:
    Vector3 center() const { return center_; }
    void SetCenter(const Vector3& value);
    Vector3 size() const { return size_; }
    void SetSize(const Vector3& value);

protected:
    detail::Shape WorldShape() const override;

private:
    Vector3 center_;
    Vector3 size_ = Vector3::one();
};

}  // namespace engine
