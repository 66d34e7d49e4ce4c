#pragma once

#include "engine/core/Copyable.h"
#include "engine/physics/Collider.h"

namespace engine {

// A sphere around `center` (in the object's own space).
class SphereCollider : public Copyable<SphereCollider, Collider> {
public:
    Vector3 center() const { return center_; }
    void SetCenter(const Vector3& value);
    float radius() const { return radius_; }
    void SetRadius(float value);

protected:
    detail::Shape WorldShape() const override;

private:
    Vector3 center_;
    float radius_ = 0.5f;
};

}  // namespace engine
