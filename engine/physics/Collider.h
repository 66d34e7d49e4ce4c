#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/math/Bounds.h"
#include "engine/physics/Shape.h"

namespace engine {

namespace detail {
class PhysicsWorld;
}

// A shape on its object's layer that the physics queries find. The shape follows the
// object's transform: its centre goes through the transform, a sphere's radius grows with
// the largest axis of the object's scale, a box is scaled along each axis and turned with
// the object. A disabled collider, or one on an inactive object, is never found.
class Collider : public Component {
public:
    ~Collider() override;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool value);

    // The world box around the shape as it stands now; empty (all zero) while the collider
    // is disabled or its object inactive.
    Bounds bounds() const;

protected:
    Collider();
    Collider(const Collider& other);

    // The shape in world space as the transform stands now.
    virtual detail::Shape WorldShape() const = 0;
    // Its size or centre changed: filed again before the next query.
    void ShapeChanged();

private:
    friend class detail::PhysicsWorld;

    // What a query reads first, together.
    bool enabled_ = true;
    bool big_ = false;        // too large for the grid: looked at by every query of its layer
    bool pending_ = false;    // waiting in the physics' list of new or reshaped colliders
    int layer_ = -1;          // the layer it is filed on; -1 while not filed
    std::uint64_t seen_ = 0;  // the last query (or sync) that looked at it
    std::uint64_t order_ = 0;  // creation order: query results come in it
    Bounds box_;
    detail::Shape shape_;
    int cellMinX_ = 0, cellMinZ_ = 0, cellMaxX_ = -1, cellMaxZ_ = -1;
    // The physics' list of the colliders on one object, for the moved transforms.
    GameObject* listedOn_ = nullptr;
    Collider* nextOnObject_ = nullptr;
};

}  // namespace engine
