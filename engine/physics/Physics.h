#pragma once

#include <optional>
#include <vector>

#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Ray.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

// Overlap queries and ray casts against the colliders of the layers in a mask (bit n for
// layer n). A collider is found when its shape and the query's share a point (touching
// counts); a disabled collider, or one on an inactive object, never is. Overlaps answer in
// the colliders' creation order. Every query sees each collider where its object stands at
// that moment. A collider stays findable until its object is actually destroyed (the end
// of the frame that asked for it).
class Physics {
public:
    static constexpr int AllLayers = -1;

    static std::vector<Collider*> OverlapSphere(const Vector3& position, float radius, int layerMask = AllLayers);
    // The same into `results` (cleared first): no allocation once it has grown to fit.
    // Answers the count.
    static int OverlapSphereNonAlloc(const Vector3& position, float radius, std::vector<Collider*>& results,
                                     int layerMask = AllLayers);

    // A box of half sizes `halfExtents` around `center`, turned by `orientation`.
    static std::vector<Collider*> OverlapBox(const Vector3& center, const Vector3& halfExtents,
                                             const Quaternion& orientation = Quaternion::identity(),
                                             int layerMask = AllLayers);
    static int OverlapBoxNonAlloc(const Vector3& center, const Vector3& halfExtents, std::vector<Collider*>& results,
                                  const Quaternion& orientation = Quaternion::identity(), int layerMask = AllLayers);

    // The nearest collider the ray meets within maxDistance (the first made among equally
    // near ones), or none. A ray starting inside a shape meets it at distance 0.
    static std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = Mathf::Infinity,
                                             int layerMask = AllLayers);
    // Every collider the ray meets, nearest first (equally near ones in creation order).
    static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = Mathf::Infinity,
                                              int layerMask = AllLayers);

    // How many colliders the last overlap query looked at before its exact tests: what the
    // broad phase left of the layers' colliders.
    static int LastOverlapExamined();

    // Files the colliders that moved again; the frame loop does it once per physics step,
    // and each query does it first.
    static void SyncTransforms();
};

}  // namespace engine
