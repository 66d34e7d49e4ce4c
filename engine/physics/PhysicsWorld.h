#pragma once

#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Shape.h"

namespace engine::detail {

// Every collider, filed by layer in a uniform grid of square cells on the ground plane
// (x, z). A query visits the cells its box covers on each layer of its mask, or, when that
// is more cells than the layer holds colliders, the layer's colliders one by one; the
// shapes are tested exactly and the hits come in the colliders' creation order. Colliders
// whose objects moved are filed again before a query and once per physics step.
class PhysicsWorld {
public:
    static constexpr float kCellSize = 8.0f;
    // A collider covering more cells than this is kept aside and looked at by every query.
    static constexpr std::int64_t kMaxCellsPerCollider = 256;

    static PhysicsWorld& Get();

    void Add(Collider& c);
    void Remove(Collider& c);
    void MarkReshaped(Collider& c);

    // Files again whatever moved, was made or was reshaped since the last time.
    void Sync();

    // Nearest first; equally near ones in the order their colliders were made.
    static bool NearerHit(const RaycastHit& a, const RaycastHit& b);

    // Clears `out` and fills it with the colliders on `layerMask` that overlap `query`.
    void Overlap(const Shape& query, int layerMask, std::vector<Collider*>& out);
    // The colliders the last overlap query looked at (the broad phase's candidates).
    int lastExamined() const { return lastExamined_; }
    // Every collider on `layerMask` the ray meets within maxDistance, in no particular order.
    void Cast(const Vector3& origin, const Vector3& direction, float maxDistance, int layerMask,
              std::vector<RaycastHit>& out);

private:
    // A collider in a cell, with what a query reads of it: its ground-plane box, a sphere's
    // centre and radius, the first of its cells, its creation order and whether it can be
    // found (enabled, on an active object: both changes file it again), so a candidate is
    // turned away, and a sphere found, without reading the collider or its object.
    struct Entry {
        float minX, maxX, minZ, maxZ;
        Vector3 center;
        float radius;  // below 0 for a box
        int cellX, cellZ;  // the lowest of the cells it is filed in
        bool findable;
        Collider* collider;
        std::uint64_t order;
        static Entry Of(Collider& c);
    };
    // The cells of one layer: a rectangle of them that grows to cover what is filed.
    struct Grid {
        int originX = 0, originZ = 0, width = 0, depth = 0;
        std::vector<std::vector<Entry>> cells;  // column by column
        std::vector<Entry>* At(int x, int z) {
            x -= originX;
            z -= originZ;
            if (x < 0 || z < 0 || x >= width || z >= depth) return nullptr;
            return &cells[static_cast<size_t>(x) * static_cast<size_t>(depth) + static_cast<size_t>(z)];
        }
        // Grows to hold the cells; false when that would pass kMaxGridSide on a side.
        bool Cover(int minX, int minZ, int maxX, int maxZ);
    };
    struct Layer {
        std::vector<Collider*> members;  // in creation order
        Grid grid;
        std::vector<Collider*> big;
    };
    static constexpr int kMaxGridSide = 512;

    PhysicsWorld();

    void Refile(Collider& c);
    void Unfile(Collider& c);
    void FileCells(Collider& c);
    void UnfileCells(Collider& c);
    void UpdateEntries(Collider& c);
    // f(cell, index) for the collider's entry in each cell it is filed in.
    template <class F>
    void ForEachEntry(Collider& c, F&& f);
    // The layers of the mask that hold colliders, visited with the candidates in a box: each
    // collider once (one filed in several cells comes from the first of them the area covers).
    template <class F>
    void Candidates(const Bounds& area, bool unbounded, int layerMask, F&& f);

    static bool Findable(const Collider& c) { return c.enabled_ && c.gameObject()->activeInHierarchy(); }
    static bool ByOrder(const Collider* a, const Collider* b) { return a->order_ < b->order_; }
    static int CellOf(float v);

    Layer layers_[32];
    void List(Collider& c);
    void Unlist(Collider& c);

    std::unordered_map<const GameObject*, Collider*> byObject_;  // first of each object's list
    std::vector<Collider*> pending_;  // made or reshaped, not yet filed
    std::vector<Collider*> work_;
    // Fills `out` with the hits in creation order.
    void PutInOrder(std::vector<Collider*>& out);

    std::vector<std::pair<std::uint64_t, Collider*>> hits_;  // a query's finds, to order
    std::vector<std::uint64_t> orderBits_;  // the hits' creation orders as bits above the lowest
    std::vector<Collider*> slots_;  // the hit of each order above the lowest
    std::uint64_t stamp_ = 0;
    int lastExamined_ = 0;
};

}  // namespace engine::detail
