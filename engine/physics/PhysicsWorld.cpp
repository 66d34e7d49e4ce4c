/*
 * Keeps colliders in one grid per layer over the x-z plane and answers overlap and ray queries
 * from it. New, reshaped and moved colliders are refiled by Sync, which each valid query runs
 * first, so the stored shapes and boxes are current when they are read. Candidates then narrows
 * the search with either the grid or the layer's member list, and exact shape tests decide. A
 * collider too large for the grid sits in its layer's big list instead. Creation order, handed out
 * in Add, settles ties and the order of overlap results.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Loop.h"
#include "engine/core/TransformChanges.h"

namespace engine::detail {

namespace {

// Raised before use, so the first collider gets 1, and never lowered, so no two colliders share an
// order. PutInOrder depends on that.
std::uint64_t g_nextOrder = 0;

// Fills the gap with the last element, which is quick but changes the order. Use it only on lists
// whose order does not matter, such as big, not on members.
void EraseOne(std::vector<Collider*>& list, const Collider* c) {
    auto it = std::find(list.begin(), list.end(), c);
    if (it == list.end()) return;
    *it = list.back();
    list.pop_back();
}

}  // namespace

PhysicsWorld& PhysicsWorld::Get() {
    // Never destroyed: colliders may still go away while statics are released at exit.
    static PhysicsWorld* world = new PhysicsWorld();
    return *world;
}

PhysicsWorld::PhysicsWorld() {
    Loop::AddSystem(Loop::Phase::Physics, [] { PhysicsWorld::Get().Sync(); });
}

bool PhysicsWorld::NearerHit(const RaycastHit& a, const RaycastHit& b) {
    // Equal distances fall through to creation order, so the result does not depend on the order
    // in which cells were visited.
    if (a.distance != b.distance) return a.distance < b.distance;
    return a.collider->order_ < b.collider->order_;
}

// A copy of what the overlap loop needs, so that it can reject most entries without touching the
// collider. The copies go stale when the collider changes, so Refile must rewrite them. A radius
// of -1 marks a shape that is not a sphere.
PhysicsWorld::Entry PhysicsWorld::Entry::Of(Collider& c) {
    const bool sphere = c.shape_.kind == Shape::Kind::Sphere;
    return Entry{c.box_.min().x, c.box_.max().x,   c.box_.min().z, c.box_.max().z,
                 c.shape_.center, sphere ? c.shape_.radius : -1.0f, c.cellMinX_,    c.cellMinZ_,
                 Findable(c),     &c,                   c.order_};
}

// Makes the grid include the given cell range, growing it if needed. Returns false, with the grid
// unchanged, when the combined range would exceed kMaxGridSide on either axis; FileCells then
// treats the collider as big.
bool PhysicsWorld::Grid::Cover(int minX, int minZ, int maxX, int maxZ) {
    if (width > 0 && minX >= originX && minZ >= originZ && maxX < originX + width && maxZ < originZ + depth) {
        return true;
    }
    int x0 = minX, z0 = minZ, x1 = maxX, z1 = maxZ;
    if (width > 0) {
        x0 = std::min(x0, originX);
        z0 = std::min(z0, originZ);
        x1 = std::max(x1, originX + width - 1);
        z1 = std::max(z1, originZ + depth - 1);
    }
    if (static_cast<std::int64_t>(x1) - x0 + 1 > kMaxGridSide || static_cast<std::int64_t>(z1) - z0 + 1 > kMaxGridSide) {
        return false;
    }
    // Room to spare on every side, so a moving crowd does not grow it step by step.
    const int marginX = std::max(4, (x1 - x0 + 1) / 2);
    const int marginZ = std::max(4, (z1 - z0 + 1) / 2);
    // Half of what is left up to the limit, since the margin is added on both sides. A first range
    // of 1 by 1 cells gets a margin of 4 and becomes 9 by 9, if the limit allows.
    const int spareX = std::max(0, kMaxGridSide - (x1 - x0 + 1)) / 2;
    const int spareZ = std::max(0, kMaxGridSide - (z1 - z0 + 1)) / 2;
    x0 -= std::min(marginX, spareX);
    x1 += std::min(marginX, spareX);
    z0 -= std::min(marginZ, spareZ);
    z1 += std::min(marginZ, spareZ);
    Grid grown;
    grown.originX = x0;
    grown.originZ = z0;
    grown.width = x1 - x0 + 1;
    grown.depth = z1 - z0 + 1;
    grown.cells.resize(static_cast<size_t>(grown.width) * static_cast<size_t>(grown.depth));
    // The index is x * depth + z, so a new depth moves every cell, and each has to be carried over
    // by its coordinates. Entries hold absolute cell numbers and need no change.
    for (int x = 0; x < width; ++x) {
        for (int z = 0; z < depth; ++z) {
            *grown.At(originX + x, originZ + z) = std::move(cells[static_cast<size_t>(x) * depth + z]);
        }
    }
    *this = std::move(grown);
    return true;
}

int PhysicsWorld::CellOf(float v) {
    // Far outside any board, cells stop: the coordinates stay small enough to count with.
    constexpr float kLimit = 1 << 28;
    // Floor, not truncation, so a coordinate just below zero lands in cell -1 and does not share
    // cell 0.
    const float cell = std::floor(v / kCellSize);
    return static_cast<int>(std::clamp(cell, -kLimit, kLimit));
}

// Only queues the collider. It may not be on an object yet, and its derived part is still to be
// constructed.
void PhysicsWorld::Add(Collider& c) {
    c.order_ = ++g_nextOrder;
    c.pending_ = true;
    pending_.push_back(&c);
}

void PhysicsWorld::Remove(Collider& c) {
    // Runs from the collider's destructor, so it must rely on stored fields alone and not call
    // WorldShape. Every place that holds the pointer has to be cleared here, or a later Sync or
    // query would follow it.
    Unfile(c);
    Unlist(c);
    if (c.pending_) std::erase(pending_, &c);
    c.pending_ = false;
}

void PhysicsWorld::MarkReshaped(Collider& c) {
    // One place in the queue is enough: several changes before the next Sync cost a single refile.
    if (c.pending_) return;
    c.pending_ = true;
    pending_.push_back(&c);
}

// Puts the collider at the head of its object's linked list, which Sync walks when that object's
// transform moves. The object is remembered in listedOn_, so Unlist finds the right list without
// asking the collider for it.
void PhysicsWorld::List(Collider& c) {
    if (c.listedOn_) return;
    c.listedOn_ = c.gameObject();
    Collider*& first = byObject_[c.listedOn_];
    c.nextOnObject_ = first;
    first = &c;
}

void PhysicsWorld::Unlist(Collider& c) {
    if (!c.listedOn_) return;
    auto it = byObject_.find(c.listedOn_);
    if (it != byObject_.end()) {
        // Walks the links themselves and not the nodes, so removing the first collider needs no
        // special case.
        for (Collider** link = &it->second; *link; link = &(*link)->nextOnObject_) {
            if (*link != &c) continue;
            *link = c.nextOnObject_;
            break;
        }
        if (!it->second) byObject_.erase(it);
    }
    c.listedOn_ = nullptr;
    c.nextOnObject_ = nullptr;
}

void PhysicsWorld::Sync() {
    const std::uint64_t stamp = ++stamp_;
    if (!pending_.empty()) {
        // Swapped out so that colliders without an object can be put back on pending_ while this
        // loop runs. Both vectors keep their capacity.
        work_.swap(pending_);
        for (Collider* c : work_) {
            if (!c->gameObject()) {
                pending_.push_back(c);  // not on an object yet
                continue;
            }
            c->pending_ = false;
            // Marks it as done for this pass, so the drain below does not refile it again if its
            // transform moved too.
            c->seen_ = stamp;
            TransformChanges::Watch(c->transform());
            List(*c);
            Refile(*c);
        }
        work_.clear();
    }
    TransformChanges::Drain([this, stamp](Transform& t) {
        auto it = byObject_.find(t.gameObject());
        if (it == byObject_.end()) return;
        for (Collider* c = it->second; c; c = c->nextOnObject_) {
            if (c->seen_ == stamp || c->pending_) continue;
            c->seen_ = stamp;
            Refile(*c);
        }
    });
}

// Brings the stored shape, box and cells in line with the object. It takes the cheapest way that
// fits: rewrite the entries in place, swap cells within the layer, or change layers.
void PhysicsWorld::Refile(Collider& c) {
    const int layer = c.gameObject()->layer;
    const Shape shape = c.WorldShape();
    if (layer < 0 || layer > 31 || !shape.valid()) {
        // Not on any layer a mask can name, or no shape to test: never found.
        Unfile(c);
        return;
    }
    c.shape_ = shape;
    c.box_ = shape.bounds();
    const int minX = CellOf(c.box_.min().x);
    const int minZ = CellOf(c.box_.min().z);
    const int maxX = CellOf(c.box_.max().x);
    const int maxZ = CellOf(c.box_.max().z);
    // Counted in 64 bits: CellOf limits each axis to about 2^29 cells, so the product stays near
    // 2^58, far beyond an int.
    const std::int64_t cells = (static_cast<std::int64_t>(maxX) - minX + 1) * (static_cast<std::int64_t>(maxZ) - minZ + 1);
    const bool big = cells > kMaxCellsPerCollider;

    if (layer == c.layer_) {
        // The big list holds only pointers, and the shape and box were already stored above, so
        // nothing else is left to update.
        if (big && c.big_) return;
        if (!big && !c.big_ && minX == c.cellMinX_ && minZ == c.cellMinZ_ && maxX == c.cellMaxX_ &&
            maxZ == c.cellMaxZ_) {
            UpdateEntries(c);
            return;
        }
        UnfileCells(c);
    } else {
        Unfile(c);
        auto& members = layers_[layer].members;
        // Inserted in ByOrder order, which Unfile needs for its binary search.
        members.insert(std::upper_bound(members.begin(), members.end(), &c, ByOrder), &c);
        c.layer_ = layer;
    }
    // Set only now, because UnfileCells above still needed the old flag and range to find the old
    // entries.
    c.big_ = big;
    c.cellMinX_ = minX;
    c.cellMinZ_ = minZ;
    c.cellMaxX_ = maxX;
    c.cellMaxZ_ = maxZ;
    FileCells(c);
}

void PhysicsWorld::Unfile(Collider& c) {
    if (c.layer_ < 0) return;
    UnfileCells(c);
    Layer& layer = layers_[c.layer_];
    auto it = std::lower_bound(layer.members.begin(), layer.members.end(), &c, ByOrder);
    if (it != layer.members.end() && *it == &c) layer.members.erase(it);
    // An emptied layer starts its grid afresh where its next colliders stand.
    if (layer.members.empty()) layer.grid = Grid();
    c.layer_ = -1;
}

void PhysicsWorld::FileCells(Collider& c) {
    Layer& layer = layers_[c.layer_];
    // A collider of modest size also becomes big when the grid cannot stretch to where it stands.
    if (!c.big_ && !layer.grid.Cover(c.cellMinX_, c.cellMinZ_, c.cellMaxX_, c.cellMaxZ_)) c.big_ = true;
    if (c.big_) {
        layer.big.push_back(&c);
        return;
    }
    const Entry entry = Entry::Of(c);
    for (int x = c.cellMinX_; x <= c.cellMaxX_; ++x) {
        for (int z = c.cellMinZ_; z <= c.cellMaxZ_; ++z) layer.grid.At(x, z)->push_back(entry);
    }
}

template <class F>
void PhysicsWorld::ForEachEntry(Collider& c, F&& f) {
    Grid& grid = layers_[c.layer_].grid;
    for (int x = c.cellMinX_; x <= c.cellMaxX_; ++x) {
        for (int z = c.cellMinZ_; z <= c.cellMaxZ_; ++z) {
            std::vector<Entry>* cell = grid.At(x, z);
            if (!cell) continue;
            for (size_t i = 0; i < cell->size(); ++i) {
                if ((*cell)[i].collider != &c) continue;
                f(*cell, i);
                // Each cell holds at most one entry per collider, and stopping here also lets f
                // remove the entry it was given.
                break;
            }
        }
    }
}

// Valid only while the cell range is unchanged, because it overwrites existing entries and adds
// none.
void PhysicsWorld::UpdateEntries(Collider& c) {
    const Entry entry = Entry::Of(c);
    ForEachEntry(c, [&entry](std::vector<Entry>& cell, size_t i) { cell[i] = entry; });
}

void PhysicsWorld::UnfileCells(Collider& c) {
    Layer& layer = layers_[c.layer_];
    if (c.big_) {
        EraseOne(layer.big, &c);
        c.big_ = false;
        return;
    }
    ForEachEntry(c, [](std::vector<Entry>& cell, size_t i) {
        cell[i] = cell.back();
        cell.pop_back();
    });
    // An empty range, such as 3 to 2, keeps a later walk from visiting cells and can never equal a
    // real range in Refile.
    c.cellMaxX_ = c.cellMinX_ - 1;  // no cells
}

// Calls f for each collider that might touch the area, once per collider. The entry is passed only
// when it came from a grid cell and is null otherwise. An unbounded search ignores the area and
// visits all members.
template <class F>
void PhysicsWorld::Candidates(const Bounds& area, bool unbounded, int layerMask, F&& f) {
    std::int64_t cells = std::numeric_limits<std::int64_t>::max();
    int minX = 0, minZ = 0, maxX = -1, maxZ = -1;
    if (!unbounded) {
        minX = CellOf(area.min().x);
        minZ = CellOf(area.min().z);
        maxX = CellOf(area.max().x);
        maxZ = CellOf(area.max().z);
        cells = (static_cast<std::int64_t>(maxX) - minX + 1) * (static_cast<std::int64_t>(maxZ) - minZ + 1);
    }
    const float areaMinX = area.min().x, areaMaxX = area.max().x;
    const float areaMinZ = area.min().z, areaMaxZ = area.max().z;
    // As unsigned bits, a mask of -1 selects all 32 layers, and layer 31 can be tested like the
    // others.
    const auto mask = static_cast<std::uint32_t>(layerMask);
    for (int l = 0; l < 32; ++l) {
        if (!(mask & (1u << l))) continue;
        Layer& layer = layers_[l];
        if (layer.members.empty()) continue;
        // When the area covers more cells than the layer has colliders, walking the members is
        // cheaper: 100 cells against 30 members takes this way. The members include the big ones,
        // so the loop over big is skipped.
        if (cells > static_cast<std::int64_t>(layer.members.size())) {
            for (Collider* c : layer.members) f(c, nullptr);
            continue;
        }
        for (int x = minX; x <= maxX; ++x) {
            for (int z = minZ; z <= maxZ; ++z) {
                const std::vector<Entry>* cell = layer.grid.At(x, z);
                if (!cell) continue;
                for (const Entry& e : *cell) {
                    if (e.maxX < areaMinX || e.minX > areaMaxX || e.maxZ < areaMinZ || e.minZ > areaMaxZ) continue;
                    // A collider lies in several cells, so it is reported only from the first cell
                    // it shares with the area. One filed from x cell 2 to 4, with an area starting
                    // at 3, is taken at 3 and passed over at 4.
                    if (x != std::max(e.cellX, minX) || z != std::max(e.cellZ, minZ)) continue;  // seen before
                    f(e.collider, &e);
                }
            }
        }
        for (Collider* c : layer.big) f(c, nullptr);
    }
}

void PhysicsWorld::Overlap(const Shape& query, int layerMask, std::vector<Collider*>& out) {
    out.clear();
    // An invalid query leaves an empty result and does not change lastExamined_.
    if (!query.valid()) return;
    Sync();
    const Bounds area = query.bounds();
    const Vector3 lo = area.min();
    const Vector3 hi = area.max();
    hits_.clear();
    const bool sphereQuery = query.kind == Shape::Kind::Sphere;
    int examined = 0;
    Candidates(area, false, layerMask, [&](Collider* c, const Entry* e) {
        ++examined;
        // The entry is null for members and big colliders, which take the general way below.
        if (sphereQuery && e && e->radius >= 0.0f) {
            // Sphere against sphere from the cell's own copy: the collider is read for hits only.
            const float reach = query.radius + e->radius;
            // Compares squares to avoid the root, and only a greater distance rejects, so touching
            // spheres count. Radii 1 and 2 meet up to a squared distance of 9.
            if ((query.center - e->center).sqrMagnitude() > reach * reach) return;
            if (!e->findable) return;
            hits_.emplace_back(e->order, c);
            return;
        }
        const Vector3 cLo = c->box_.min();
        const Vector3 cHi = c->box_.max();
        // The cell walk compared only x and z, and the member and big lists compared nothing, so y
        // and the full box are checked before the costlier shape test.
        if (cHi.x < lo.x || cLo.x > hi.x || cHi.y < lo.y || cLo.y > hi.y || cHi.z < lo.z || cLo.z > hi.z) return;
        if (!Findable(*c) || !Overlaps(query, c->shape_)) return;
        hits_.emplace_back(c->order_, c);
    });
    lastExamined_ = examined;
    PutInOrder(out);
}

void PhysicsWorld::PutInOrder(std::vector<Collider*>& out) {
    const size_t n = hits_.size();
    std::uint64_t lo = std::numeric_limits<std::uint64_t>::max(), hi = 0;
    for (const auto& hit : hits_) {
        lo = std::min(lo, hit.first);
        hi = std::max(hi, hit.first);
    }
    // Orders 100 to 230 span (230 - 100) / 64 + 1 = 3 words. With no hits, lo and hi still hold
    // their starting values, hence the separate case.
    const std::uint64_t words = n == 0 ? 0 : (hi - lo) / 64 + 1;
    if (n < 2 || words > 8 + 2 * static_cast<std::uint64_t>(n)) {
        // Few hits, or orders too far apart for a bit per order: sorted as they are.
        std::sort(hits_.begin(), hits_.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        for (const auto& hit : hits_) out.push_back(hit.second);
        return;
    }
    // A bit per order from the lowest, and the hit in that order's slot (only slots whose
    // bit is set are read, so they are never cleared): walking the bits in turn gives the
    // hits in creation order without comparing them with each other.
    orderBits_.assign(static_cast<size_t>(words), 0);
    if (slots_.size() < words * 64) slots_.resize(static_cast<size_t>(words * 64));
    for (const auto& hit : hits_) {
        // With a lowest order of 100, order 170 has d = 70, which is bit 6 of word 1.
        const std::uint64_t d = hit.first - lo;
        orderBits_[static_cast<size_t>(d >> 6)] |= std::uint64_t{1} << (d & 63);
        slots_[static_cast<size_t>(d)] = hit.second;
    }
    for (size_t w = 0; w < orderBits_.size(); ++w) {
        // Clearing the lowest set bit each round visits set bits only, from low to high.
        for (std::uint64_t bits = orderBits_[w]; bits != 0; bits &= bits - 1) {
            out.push_back(slots_[w * 64 + static_cast<size_t>(std::countr_zero(bits))]);
        }
    }
}

void PhysicsWorld::Cast(const Vector3& origin, const Vector3& direction, float maxDistance, int layerMask,
                        std::vector<RaycastHit>& out) {
    out.clear();
    // A zero direction leads nowhere, and a NaN or negative distance has no reach, so the result
    // stays empty.
    if (std::isnan(maxDistance) || maxDistance < 0.0f || direction.sqrMagnitude() == 0.0f) return;
    if (!std::isfinite(origin.x) || !std::isfinite(origin.y) || !std::isfinite(origin.z)) return;
    if (!std::isfinite(direction.x) || !std::isfinite(direction.y) || !std::isfinite(direction.z)) return;
    Sync();
    // NaN was turned away above, so a distance that is not finite is positive infinity here.
    const bool unbounded = !std::isfinite(maxDistance);
    Bounds area;
    // The ray may run toward lower coordinates, so the corners are sorted per axis: from x = 5
    // along -1 for 3 units the box spans 2 to 5.
    if (!unbounded) area.SetMinMax(Vector3::Min(origin, origin + direction * maxDistance),
                                   Vector3::Max(origin, origin + direction * maxDistance));
    Candidates(area, unbounded, layerMask, [&](Collider* c, const Entry*) {
        if (!Findable(*c)) return;
        if (!unbounded && !area.Intersects(c->box_)) return;
        if (auto t = RayDistance(c->shape_, origin, direction, maxDistance)) {
            // Hits are added in the order Candidates finds them; callers that need the nearest
            // first must sort with NearerHit.
            out.push_back(RaycastHit{c, origin + direction * *t, *t});
        }
    });
}

}  // namespace engine::detail
