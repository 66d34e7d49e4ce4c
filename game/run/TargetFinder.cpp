/*
 * Picks targets for a unit by querying physics for colliders of the opposing side and ranking them
 * by 2D distance, shifted when ground units are preferred. DetectTarget returns one target, random
 * or scanned, and may weigh it against castle blocks; DetectRange gathers the units in a box or
 * sphere. The queries fill member buffers that the next query overwrites, and component lookups
 * are remembered by instance id. Scans by normal enemies also read and write shared focus records,
 * which limit how many attackers gather on one unit; InitFocusedTarget empties these and prunes
 * the lookups.
 */
#include "game/run/TargetFinder.h"

#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/combat/HeroAbillity.h"
#include "game/combat/HeroMoveControl.h"
#include "game/combat/HeroStateControl.h"
#include "game/foundation/MathManager.h"
#include "game/roster/LegionManager.h"
#include "game/run/CasleBlock.h"
#include "game/run/UnitSet.h"

namespace {

using MoveType = HeroMoveControl::HeroMoveType;

// Starting bests for the comparisons, which are strict: a unit whose order is 200 or more is never
// taken as nearest, and a castle block 1000 or more away is never found.
constexpr float NoNearest = 200.0f;
constexpr float NoFarthest = -200.0f;
constexpr float NoCastleBlock = 1000.0f;

// The flag names the searching side, so the mask is that of the opposite side.
int UnitMask(bool isPlayer) { return isPlayer ? TargetFinder::EnemyUnitMask : TargetFinder::PlayerUnitMask; }

// The unit's move control: the one its wiring took, else the object's own.
const HeroMoveControl* MoveOf(const HeroStateControl* unit, const engine::GameObject* go) {
    if (unit) {
        if (const HeroMoveControl* wired = unit->heroMoveControl.get()) return wired;
    }
    return go->GetComponent<HeroMoveControl>();
}

// Only what was found is remembered: a component added later is still seen, and one
// that is gone reads as null and is looked for again.
template <class T>
T* ComponentOf(std::unordered_map<int, engine::Ref<T>>& known, int key, const engine::GameObject* go) {
    // The key must be the instance id of the same thing on each call for a given map. A stale
    // entry is overwritten by the fresh lookup; a failed lookup stores nothing, so it is repeated
    // on the next call.
    auto it = known.find(key);
    if (it != known.end()) {
        if (T* found = it->second.get()) return found;
    }
    T* found = go->GetComponent<T>();
    if (found) known[key] = found;
    return found;
}

// Keyed by the collider, though the component is read from the collider's object.
template <class T>
T* ComponentOf(std::unordered_map<int, engine::Ref<T>>& known, engine::Collider* hit) {
    return ComponentOf(known, hit->GetInstanceID(), hit->gameObject());
}

}  // namespace

float TargetFinder::FindOrder(FINDFIRST findfirst, float dist, engine::GameObject* target, bool isFar) const {
    // Only the ground preference depends on how the target moves, so other searches skip the
    // component lookup.
    if (findfirst != FINDFIRST::GROUND || !target) return dist;
    return OrderOf(findfirst, dist, target->GetComponent<HeroMoveControl>(), isFar);
}

// Shifts the distance by 3 in favour of ground units, in whichever direction the search prefers.
// In a near search a ground unit at 10 ranks as 7 and beats a flyer at 8; in a far search it ranks
// as 13 and beats a flyer at 12. The result is a rank, no longer a true distance. A unit without a
// move control keeps its plain distance.
float TargetFinder::OrderOf(FINDFIRST findfirst, float dist, const HeroMoveControl* move, bool isFar) {
    if (findfirst == FINDFIRST::GROUND && move && move->heroMoveType == MoveType::HERO_MOVE_TYPE_NORMAL) {
        return isFar ? dist + 3.0f : dist - 3.0f;
    }
    return dist;
}

HeroStateControl* TargetFinder::UnitOf(engine::Collider* hit) { return ComponentOf(unitOfCollider_, hit); }

CasleBlock* TargetFinder::BlockOf(engine::Collider* hit) { return ComponentOf(blockOfCollider_, hit); }

void TargetFinder::InitFocusedTarget() {
    // With the records gone, each unit starts again with no counted attackers.
    curFocusedTarget.clear();
    // Forget the colliders of objects that are gone.
    std::erase_if(unitOfCollider_, [](const auto& entry) { return !entry.second; });
    std::erase_if(blockOfCollider_, [](const auto& entry) { return !entry.second; });
    std::erase_if(unitOfSearcher_, [](const auto& entry) { return !entry.second; });
}

engine::GameObject* TargetFinder::DetectTarget(const DetectInfo& info, engine::GameObject* curUnit, bool isPlayer,
                                               bool isRandom, float maxRange) {
    if (!curUnit) {
        engine::Debug::LogWarning("TargetFinder: a target search without a searching unit finds nothing");
        return nullptr;
    }
    // The x limit applies to the scan alone; a random pick ignores maxRange.
    return isRandom ? PickRandom(info, curUnit, isPlayer) : Scan(info, curUnit, isPlayer, maxRange);
}

engine::GameObject* TargetFinder::PickRandom(const DetectInfo& info, engine::GameObject* curUnit, bool isPlayer) {
    const engine::Vector3 from = curUnit->transform().position();
    const int count = engine::Physics::OverlapSphereNonAlloc(from, info.detectRange, unitHits_, UnitMask(isPlayer));
    engine::GameObject* pick = nullptr;
    // Stays at 200 when no unit is hit, so a castle block nearer than that can still be returned
    // on its own.
    float pickOrder = NoNearest;
    // An empty result must not reach the draw, which would index an empty buffer.
    if (count > 0) {
        engine::Collider* hit = unitHits_[static_cast<size_t>(engine::Random::Range(0, count))];
        pick = hit->gameObject();
        pickOrder = OrderOf(info.findFirst, MathManager::Distance2D(from, hit->transform().position()),
                            MoveOf(UnitOf(hit), pick), info.isDetectFarUnit);
    }
    if (!info.isWall) return pick;

    float blockDistance = NoCastleBlock;
    engine::GameObject* block = NearestCastleBlock(from, isPlayer ? EnemyCastleMask : PlayerCastleMask, blockDistance);
    return block && blockDistance < pickOrder ? block : pick;
}

engine::GameObject* TargetFinder::Scan(const DetectInfo& info, engine::GameObject* curUnit, bool isPlayer,
                                       float maxRange) {
    const engine::Vector3 from = curUnit->transform().position();
    engine::Physics::OverlapSphereNonAlloc(from, info.detectRange, unitHits_, UnitMask(isPlayer));

    HeroStateControl* searcher = ComponentOf(unitOfSearcher_, curUnit->GetInstanceID(), curUnit);
    // Only normal units of the enemy side obey the focus limit. A true value also guarantees that
    // searcher is not null, which the recording step below relies on.
    const bool usesFocus = !isPlayer && searcher && searcher->enemyType == EnemyType::NORMAL;
    const HeroAbillity* searcherAbility = searcher ? searcher->heroAbillity.get() : nullptr;
    if (!searcherAbility) searcherAbility = curUnit->GetComponent<HeroAbillity>();
    // Without an ability component the reach is 0.
    const float reach = searcherAbility ? searcherAbility->GetRange() : 0.0f;

    engine::GameObject* nearest = nullptr;
    engine::GameObject* farthest = nullptr;
    int nearestId = 0;
    int farthestId = 0;
    float nearestBest = NoNearest;
    float farthestBest = NoFarthest;

    // Nearest and farthest are tracked in one pass. A near search may stop early, so its result
    // depends on hit order: with a reach of 5 and plain distances 8, 4, 2, it stops at 4 and never
    // looks at 2.
    for (engine::Collider* hit : unitHits_) {
        engine::GameObject* candidateObj = hit->gameObject();
        HeroStateControl* candidate = UnitOf(hit);
        if (!candidate) continue;
        const engine::Vector3 at = hit->transform().position();
        // Player units leave alone whatever stands beyond this x position; enemy searches have no
        // such limit.
        if (isPlayer && at.x > maxRange) continue;
        if (usesFocus) {
            auto entry = curFocusedTarget.find(candidate->GetInstanceID());
            if (entry != curFocusedTarget.end()) {
                // With a limit of 2, a candidate that two living recorded attackers currently
                // target is passed over.
                if (CountFocus(entry->second, candidateObj) >= candidate->maxFocusCount) continue;
            } else {
                // Indexing creates an empty record, so the candidate is known to later searches.
                curFocusedTarget[candidate->GetInstanceID()];
            }
        }
        const float c = OrderOf(info.findFirst, MathManager::Distance2D(from, at), MoveOf(candidate, candidateObj),
                                info.isDetectFarUnit);
        if (candidate->isDying || (candidate->isTransporting && !info.isTransporting)) continue;
        // The searcher must not become its own target.
        if (candidate != searcher) {
            if (c < nearestBest) {
                nearest = candidateObj;
                nearestId = candidate->GetInstanceID();
                nearestBest = c;
            }
            if (c > farthestBest) {
                farthest = candidateObj;
                farthestId = candidate->GetInstanceID();
                farthestBest = c;
            }
        }
        // A unit already in reach ends the search.
        if (!info.isDetectFarUnit && c < reach) break;
    }

    // Player scans end here: focus records and the castle block check below serve enemy searchers
    // only.
    if (isPlayer) return info.isDetectFarUnit ? farthest : nearest;

    if (usesFocus) {
        const engine::GameObject* chosen = info.isDetectFarUnit ? farthest : nearest;
        const int chosenId = info.isDetectFarUnit ? farthestId : nearestId;
        if (chosen) {
            // Keyed by the id of the target's state component, the same key the limit check uses.
            // The record is kept if the attacker later turns elsewhere, since CountFocus checks
            // its current target.
            FocusEntry& entry = curFocusedTarget[chosenId];
            if (!entry.contains(searcher->GetInstanceID())) entry[searcher->GetInstanceID()] = FocusAttacker{searcher, 1};
        }
    }

    if (info.isWall) {
        float blockDistance = NoCastleBlock;
        engine::GameObject* block = NearestCastleBlock(from, PlayerCastleMask, blockDistance);
        // The block's plain distance is compared with the unit's shifted order: a block at 6 loses
        // to a preferred ground unit at 8, which ranks as 5.
        if (block && blockDistance < nearestBest) nearest = block;
    }
    return info.isDetectFarUnit ? farthest : nearest;
}

// bestDistance works both ways: on entry it is the distance a block must beat, on return that of
// the block found. It is unchanged when the result is null. The search uses its own radius, not
// the unit's detect range, and its own buffer, so the unit hits survive it.
engine::GameObject* TargetFinder::NearestCastleBlock(const engine::Vector3& from, int mask, float& bestDistance) {
    engine::Physics::OverlapSphereNonAlloc(from, CastleSearchRadius, castleHits_, mask);
    engine::GameObject* best = nullptr;
    for (engine::Collider* hit : castleHits_) {
        if (!BlockOf(hit)) continue;
        const float d = MathManager::Distance2D(from, hit->transform().position());
        if (d < bestDistance) {
            bestDistance = d;
            best = hit->gameObject();
        }
    }
    return best;
}

// Counts attackers by their present state rather than by the size of the record: those that are
// gone, dying or aiming at something else drop out without being erased. Three records with one
// dying and one retargeted count as 1.
int TargetFinder::CountFocus(const FocusEntry& entry, const engine::GameObject* target) {
    int count = 0;
    for (const auto& [id, attacker] : entry) {
        const HeroStateControl* unit = attacker.unit.get();
        if (unit && !unit->isDying && unit->target.get() == target) ++count;
    }
    return count;
}

std::vector<engine::GameObject*> TargetFinder::DetectRange(const DetectInfo& info, engine::GameObject* curUnit,
                                                           bool isPlayer) {
    std::vector<engine::GameObject*> results;
    DetectRange(info, curUnit, isPlayer, results);
    return results;
}

int TargetFinder::DetectRange(const DetectInfo& info, engine::GameObject* curUnit, bool isPlayer,
                              std::vector<engine::GameObject*>& results) {
    // The caller's vector is emptied even when the search then fails, so old results never remain.
    results.clear();
    const int mask = UnitMask(isPlayer);
    // A box takes precedence over the sphere and needs no searching unit. The query takes half
    // extents, so a side of 4 is passed as 2.
    if (const engine::BoxCollider* box = info.boxCollider.get()) {
        engine::Physics::OverlapBoxNonAlloc(box->bounds().center(), box->size() * 0.5f, unitHits_,
                                            box->transform().rotation(), mask);
    } else if (curUnit) {
        engine::Physics::OverlapSphereNonAlloc(curUnit->transform().position(), info.detectRange, unitHits_, mask);
    } else {
        engine::Debug::LogWarning("TargetFinder: an area search without a box or a searching unit finds nothing");
        return 0;
    }
    for (engine::Collider* hit : unitHits_) {
        engine::GameObject* go = hit->gameObject();
        const HeroStateControl* unit = UnitOf(hit);
        if (!info.isAir) {
            const HeroMoveControl* move = MoveOf(unit, go);
            // Flyers are left out unless the search includes air; a unit without a move control is
            // not treated as a flyer.
            if (move && move->heroMoveType == MoveType::HERO_MOVE_TYPE_FLY) continue;
        }
        if (!unit || unit->isDying) continue;
        if (unit->isTransporting && !info.isTransporting) continue;
        results.push_back(go);
    }
    return static_cast<int>(results.size());
}

// Here the flag names the side the target is drawn from, unlike in the searches above. Range plays
// no part: the living units come from the roster's squads.
engine::GameObject* TargetFinder::FindRandomTarget(bool isPlayer) {
    bodies_.clear();
    if (const LegionManager* legion = LegionManager::instance.get()) {
        const auto& squads = isPlayer ? legion->curRocateHeroPlayer : legion->curRocateHeroEnemy;
        for (const auto& [idx, squadRef] : squads) {
            const engine::GameObject* squad = squadRef.get();
            if (!squad || !squad->GetComponent<UnitSet>()) continue;
            for (engine::Transform* child : squad->transform().children()) {
                const HeroStateControl* unit = child->gameObject()->GetComponent<HeroStateControl>();
                // Each living unit takes one slot, so the draw is over units, not squads: a squad
                // with three alive beside a squad with one fills three of the four slots.
                if (unit && !unit->isDying) bodies_.push_back(child->gameObject());
            }
        }
    }
    // Reached with nothing collected when there is no roster manager or nobody is left alive.
    if (bodies_.empty()) return nullptr;
    return bodies_[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(bodies_.size())))];
}
