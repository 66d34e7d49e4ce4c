/*
 * Ties a unit to a cell of the placement grid through the unit's curGridSlot and the cell's
 * curUnit. InitStartPos finds the first cell; from then on FindNextGrid proposes the next one,
 * SetGrid claims it, and IsGridOn tells whether the unit has come close to it. Of these, only
 * InitStartPos moves the unit itself.
 */
#include "game/combat/HeroMoveControl.h"

#include <cmath>
#include <limits>

#include "engine/physics/Physics.h"
#include "game/combat/HeroAbillity.h"
#include "game/combat/HeroStateControl.h"
#include "game/run/GridSlot.h"

namespace {

constexpr int kGridMask = 0x4000;  // layer 14, "Grid"

float GroundDistance(const engine::Vector3& a, const engine::Vector3& b) {
    const float dx = a.x - b.x;
    const float dz = a.z - b.z;
    return std::sqrt(dx * dx + dz * dz);
}

}  // namespace

HeroStateControl* HeroMoveControl::StateControl() {
    if (!_heroStateControl) _heroStateControl = GetComponent<HeroStateControl>();
    return _heroStateControl.get();
}

void HeroMoveControl::InitStartPos() {
    if (const HeroStateControl* state = StateControl(); state && state->isPrev) return;
    if (const HeroAbillity* ability = GetComponent<HeroAbillity>(); ability && ability->slotType == SLOTTYPE::AIR) {
        heroMoveType = HeroMoveType::HERO_MOVE_TYPE_FLY;
    }
    const engine::Vector3 at = transform().position();
    GridSlot* nearest = nullptr;
    float best = std::numeric_limits<float>::infinity();
    for (engine::Collider* c : engine::Physics::OverlapSphere(at, 2.0f, kGridMask)) {
        GridSlot* cell = c->gameObject()->GetComponent<GridSlot>();
        if (!cell) continue;
        const float d = GroundDistance(at, cell->transform().position());
        // The strict comparison keeps the first cell found when two are equally near.
        if (d < best) {
            best = d;
            nearest = cell;
        }
    }
    // With no cell in reach the unit stays where it is and curGridSlot is unchanged, though the
    // move type may already be set to flying.
    if (!nearest) return;
    if (heroMoveType == HeroMoveType::HERO_MOVE_TYPE_FLY) nearest->curUnitAir = gameObject();
    nearest->curUnit = gameObject();
    nearest->rocateUnit = gameObject();
    curGridSlot = nearest;
    transform().SetPosition(nearest->pos);
}

GridSlot* HeroMoveControl::FindNextGrid(const engine::Vector3& dir) {
    GridSlot* cell = curGridSlot.get();
    if (!cell) return nullptr;
    switch (heroMoveType) {
        case HeroMoveType::HERO_MOVE_TYPE_NORMAL:
        case HeroMoveType::HERO_MOVE_TYPE_MOVE: return cell->FindNextGrid(dir);
        case HeroMoveType::HERO_MOVE_TYPE_FLY: return cell->FindNextGridAir(dir);
        default: return nullptr;
    }
}

void HeroMoveControl::SetGrid(GridSlot* nextGrid) {
    // The old cell is freed before the new one is claimed, so passing the current cell again
    // leaves it occupied. A null nextGrid just gives up the cell.
    if (GridSlot* old = curGridSlot.get()) old->curUnit = nullptr;
    curGridSlot = nextGrid;
    if (nextGrid) nextGrid->curUnit = gameObject();
}

bool HeroMoveControl::IsGridOn() const {
    const GridSlot* cell = curGridSlot.get();
    if (!cell) return false;
    return GroundDistance(transform().position(), cell->pos) < 1.5f;  // height does not count
}
