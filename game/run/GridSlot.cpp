/*
 * Links a board cell to its neighbours and picks where a unit on it can go next. InitGrid runs
 * when the cell wakes and stores pos and nearGridArray. The two step searches choose from that
 * stored list, while the knock-back search asks the physics engine afresh with its own radius and
 * mask. All three judge direction by dot products and skip cells that are already taken.
 */
#include "game/run/GridSlot.h"

#include <cmath>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/ShapeRenderer.h"

namespace {

constexpr int kGridMask = 16384;      // layer 14, "Grid"
constexpr int kNuckBackMask = 2048;   // layer 11, as the knock-back search has always asked

float Dot2D(const engine::Vector3& a, const engine::Vector3& b) { return a.x * b.x + a.z * b.z; }

}  // namespace

void GridSlot::InitGrid() {
    const std::vector<engine::Collider*> found =
        engine::Physics::OverlapSphere(transform().position(), 1.0f, kGridMask);
    pos = transform().position();
    nearGridArray.clear();
    for (engine::Collider* c : found) {
        GridSlot* cell = c->gameObject()->GetComponent<GridSlot>();
        if (!cell || cell == this) continue;
        // The other cell's transform is read because its pos is filled by its own InitGrid, which
        // may not have run yet. A cell within 0.1 of this one is left out.
        if (engine::Vector3::Distance(cell->transform().position(), pos) > 0.1f) nearGridArray.emplace_back(cell);
    }
    // The cell's own mesh stays hidden; a placeable cell shows its first child, the marker, instead.
    auto* mesh = gameObject()->GetComponent<engine::ShapeRenderer>();
    if (mesh) mesh->SetEnabled(false);
    if (canRocate) {
        if (transform().childCount() > 0) transform().GetChild(0)->SetLocalScale(engine::Vector3(2, 2, 2));
        if (mesh) mesh->color = engine::Color(1, 0, 0, 1);
        if (auto* box = gameObject()->GetComponent<engine::BoxCollider>()) box->SetSize(engine::Vector3(3, 0.1f, 3));
    }
}

GridSlot* GridSlot::FindNextGrid(const engine::Vector3& dir) {
    const engine::Vector3 d = dir.normalized();
    // Scores run from -1 to 1, so starting at -1 lets a sideways or backward cell win when nothing
    // better is free. For dir (1,0,0) a neighbour at (-1,0,1) scores about -0.71 and is accepted
    // here, while FindNextGridAir, starting at 0, refuses it.
    float best = -1.0f;
    GridSlot* winner = nullptr;
    for (const engine::Ref<GridSlot>& near : nearGridArray) {
        GridSlot* cell = near.get();
        if (!cell || cell->curUnit) continue;
        const float score = engine::Vector3::Dot(d, (cell->pos - pos).normalized());
        if (score > best) {
            best = score;
            winner = cell;
        }
    }
    if (winner) prev = winner;
    return winner;
}

GridSlot* GridSlot::FindNextGridAir(const engine::Vector3& dir) {
    const engine::Vector3 d = dir.normalized();
    float best = 0.0f;
    GridSlot* winner = nullptr;
    for (const engine::Ref<GridSlot>& near : nearGridArray) {
        GridSlot* cell = near.get();
        if (!cell || cell->curUnitAir) continue;
        const float score = Dot2D(d, (cell->pos - pos).normalized());
        if (score > best) {
            best = score;
            winner = cell;
        }
    }
    return winner;
}

GridSlot* GridSlot::FindNuckBackGrid(const engine::Vector3& dir, float nuckBackDist) {
    const engine::Vector3 d = dir.normalized();
    float best = 0.0f;
    GridSlot* winner = this;
    for (engine::Collider* c : engine::Physics::OverlapSphere(pos, nuckBackDist, kNuckBackMask)) {
        GridSlot* cell = c->gameObject()->GetComponent<GridSlot>();
        if (!cell || cell->curUnit) continue;
        if (engine::Vector3::Dot((cell->pos - pos).normalized(), d) <= 0.0f) continue;
        const engine::Vector3 off = cell->pos - pos;
        const float dist = std::sqrt(off.x * off.x + off.z * off.z);
        // The strict test keeps the first found among equally far cells.
        if (dist > best) {
            best = dist;
            winner = cell;
        }
    }
    return winner;
}
