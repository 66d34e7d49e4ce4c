/*
 * Ties a collider's lifetime and changes to the physics world, which queues them for its next
 * Sync.
 */
#include "engine/physics/Collider.h"

#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

// Only queued here: WorldShape is pure virtual, and the derived part does not exist yet.
Collider::Collider() { detail::PhysicsWorld::Get().Add(*this); }

Collider::Collider(const Collider& other) : Component(other), enabled_(other.enabled_) {
    detail::PhysicsWorld::Get().Add(*this);
}

Collider::~Collider() { detail::PhysicsWorld::Get().Remove(*this); }

void Collider::SetEnabled(bool value) {
    if (value == enabled_) return;
    enabled_ = value;
    ShapeChanged();  // the grid keeps a copy of the flag
}

Bounds Collider::bounds() const {
    const GameObject* go = gameObject();
    if (!enabled_ || !go || !go->activeInHierarchy()) return Bounds();
    // Computed afresh, so it is right even before a Sync.
    return WorldShape().bounds();
}

void Collider::ShapeChanged() { detail::PhysicsWorld::Get().MarkReshaped(*this); }

}  // namespace engine
