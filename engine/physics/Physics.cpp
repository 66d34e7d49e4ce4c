/*
 * The public face of the collision queries: it prepares the query shape, lets PhysicsWorld do the
 * search, and shapes the answer. The allocating overlaps wrap the NonAlloc ones, and both ray
 * casts sort out the unordered hits of Cast with NearerHit.
 */
#include "engine/physics/Physics.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/PhysicsWorld.h"

namespace engine {

namespace {

// Kept between Raycast calls so that its capacity is reused; Cast clears it each time.
std::vector<RaycastHit>& Hits() {
    static auto* hits = new std::vector<RaycastHit>();
    return *hits;
}

}  // namespace

std::vector<Collider*> Physics::OverlapSphere(const Vector3& position, float radius, int layerMask) {
    std::vector<Collider*> results;
    OverlapSphereNonAlloc(position, radius, results, layerMask);
    return results;
}

int Physics::OverlapSphereNonAlloc(const Vector3& position, float radius, std::vector<Collider*>& results,
                                   int layerMask) {
    detail::PhysicsWorld::Get().Overlap(detail::Shape::Sphere(position, radius), layerMask, results);
    return static_cast<int>(results.size());
}

std::vector<Collider*> Physics::OverlapBox(const Vector3& center, const Vector3& halfExtents,
                                           const Quaternion& orientation, int layerMask) {
    std::vector<Collider*> results;
    OverlapBoxNonAlloc(center, halfExtents, results, orientation, layerMask);
    return results;
}

int Physics::OverlapBoxNonAlloc(const Vector3& center, const Vector3& halfExtents, std::vector<Collider*>& results,
                                const Quaternion& orientation, int layerMask) {
    // Negative half extents are taken as their size, and the orientation is brought to unit length
    // below, so the shape gets a plain rotation.
    const Vector3 half(std::fabs(halfExtents.x), std::fabs(halfExtents.y), std::fabs(halfExtents.z));
    detail::PhysicsWorld::Get().Overlap(detail::Shape::Box(center, half, orientation.normalized()), layerMask,
                                        results);
    return static_cast<int>(results.size());
}

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, float maxDistance, int layerMask) {
    std::vector<RaycastHit>& hits = Hits();
    detail::PhysicsWorld::Get().Cast(ray.origin, ray.direction, maxDistance, layerMask, hits);
    if (hits.empty()) return std::nullopt;
    // Returns a copy, so the answer outlives the next call's reuse of the buffer. One pass finds
    // the minimum; a full sort is needed only in RaycastAll.
    return *std::min_element(hits.begin(), hits.end(), detail::PhysicsWorld::NearerHit);
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, int layerMask) {
    std::vector<RaycastHit> hits;
    detail::PhysicsWorld::Get().Cast(ray.origin, ray.direction, maxDistance, layerMask, hits);
    std::sort(hits.begin(), hits.end(), detail::PhysicsWorld::NearerHit);
    return hits;
}

int Physics::LastOverlapExamined() { return detail::PhysicsWorld::Get().lastExamined(); }

void Physics::SyncTransforms() { detail::PhysicsWorld::Get().Sync(); }

}  // namespace engine
