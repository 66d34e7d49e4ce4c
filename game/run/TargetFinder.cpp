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

constexpr float NoNearest = 200.0f;
constexpr float NoFarthest = -200.0f;
constexpr float NoCastleBlock = 1000.0f;

int UnitMask(bool isPlayer) { return isPlayer ? TargetFinder::EnemyUnitMask : TargetFinder::PlayerUnitMask; }

bool HasMoveType(const engine::GameObject* go, MoveType type) {
    const HeroMoveControl* move = go->GetComponent<HeroMoveControl>();
    return move && move->heroMoveType == type;
}

}  // namespace

float TargetFinder::FindOrder(FINDFIRST findfirst, float dist, engine::GameObject* target, bool isFar) const {
    if (findfirst == FINDFIRST::GROUND && target && HasMoveType(target, MoveType::HERO_MOVE_TYPE_NORMAL)) {
        return isFar ? dist + 3.0f : dist - 3.0f;
    }
    return dist;
}

engine::GameObject* TargetFinder::DetectTarget(const DetectInfo& info, engine::GameObject* curUnit, bool isPlayer,
                                               bool isRandom, float maxRange) {
    if (!curUnit) {
        engine::Debug::LogWarning("TargetFinder: a target search without a searching unit finds nothing");
        return nullptr;
    }
    return isRandom ? PickRandom(info, curUnit, isPlayer) : Scan(info, curUnit, isPlayer, maxRange);
}

engine::GameObject* TargetFinder::PickRandom(const DetectInfo& info, engine::GameObject* curUnit, bool isPlayer) {
    const engine::Vector3 from = curUnit->transform().position();
    const int count = engine::Physics::OverlapSphereNonAlloc(from, info.detectRange, unitHits_, UnitMask(isPlayer));
    engine::GameObject* pick = nullptr;
    float pickOrder = NoNearest;
    if (count > 0) {
        engine::Collider* hit = unitHits_[static_cast<size_t>(engine::Random::Range(0, count))];
        pick = hit->gameObject();
        pickOrder = FindOrder(info.findFirst, MathManager::Distance2D(from, hit->transform().position()), pick,
                              info.isDetectFarUnit);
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

    HeroStateControl* searcher = curUnit->GetComponent<HeroStateControl>();
    const bool usesFocus = !isPlayer && searcher && searcher->enemyType == EnemyType::NORMAL;
    const HeroAbillity* searcherAbility = searcher ? searcher->heroAbillity.get() : nullptr;
    if (!searcherAbility) searcherAbility = curUnit->GetComponent<HeroAbillity>();
    const float reach = searcherAbility ? searcherAbility->GetRange() : 0.0f;

    engine::GameObject* nearest = nullptr;
    engine::GameObject* farthest = nullptr;
    float nearestBest = NoNearest;
    float farthestBest = NoFarthest;

    for (engine::Collider* hit : unitHits_) {
        engine::GameObject* candidateObj = hit->gameObject();
        HeroStateControl* candidate = candidateObj->GetComponent<HeroStateControl>();
        if (!candidate) continue;
        const engine::Vector3 at = hit->transform().position();
        if (isPlayer && at.x > maxRange) continue;
        if (usesFocus) {
            auto entry = curFocusedTarget.find(candidate->GetInstanceID());
            if (entry != curFocusedTarget.end()) {
                if (CountFocus(entry->second, candidateObj) >= candidate->maxFocusCount) continue;
            } else {
                curFocusedTarget[candidate->GetInstanceID()];
            }
        }
        const float c = FindOrder(info.findFirst, MathManager::Distance2D(from, at), candidateObj, info.isDetectFarUnit);
        if (candidate->isDying || (candidate->isTransporting && !info.isTransporting)) continue;
        if (candidate != searcher) {
            if (c < nearestBest) {
                nearest = candidateObj;
                nearestBest = c;
            }
            if (c > farthestBest) {
                farthest = candidateObj;
                farthestBest = c;
            }
        }
        // A unit already in reach ends the search.
        if (!info.isDetectFarUnit && c < reach) break;
    }

    if (isPlayer) return info.isDetectFarUnit ? farthest : nearest;

    if (usesFocus) {
        engine::GameObject* chosen = info.isDetectFarUnit ? farthest : nearest;
        if (chosen) {
            const HeroStateControl* chosenUnit = chosen->GetComponent<HeroStateControl>();
            FocusEntry& entry = curFocusedTarget[chosenUnit->GetInstanceID()];
            if (!entry.contains(searcher->GetInstanceID())) entry[searcher->GetInstanceID()] = FocusAttacker{searcher, 1};
        }
    }

    if (info.isWall) {
        float blockDistance = NoCastleBlock;
        engine::GameObject* block = NearestCastleBlock(from, PlayerCastleMask, blockDistance);
        if (block && blockDistance < nearestBest) nearest = block;
    }
    return info.isDetectFarUnit ? farthest : nearest;
}

engine::GameObject* TargetFinder::NearestCastleBlock(const engine::Vector3& from, int mask, float& bestDistance) {
    engine::Physics::OverlapSphereNonAlloc(from, CastleSearchRadius, castleHits_, mask);
    engine::GameObject* best = nullptr;
    for (engine::Collider* hit : castleHits_) {
        if (!hit->gameObject()->GetComponent<CasleBlock>()) continue;
        const float d = MathManager::Distance2D(from, hit->transform().position());
        if (d < bestDistance) {
            bestDistance = d;
            best = hit->gameObject();
        }
    }
    return best;
}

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
    results.clear();
    const int mask = UnitMask(isPlayer);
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
        if (!info.isAir && HasMoveType(go, MoveType::HERO_MOVE_TYPE_FLY)) continue;
        const HeroStateControl* unit = go->GetComponent<HeroStateControl>();
        if (!unit || unit->isDying) continue;
        if (unit->isTransporting && !info.isTransporting) continue;
        results.push_back(go);
    }
    return static_cast<int>(results.size());
}

engine::GameObject* TargetFinder::FindRandomTarget(bool isPlayer) {
    bodies_.clear();
    if (const LegionManager* legion = LegionManager::instance.get()) {
        const auto& squads = isPlayer ? legion->curRocateHeroPlayer : legion->curRocateHeroEnemy;
        for (const auto& [idx, squadRef] : squads) {
            const engine::GameObject* squad = squadRef.get();
            if (!squad || !squad->GetComponent<UnitSet>()) continue;
            for (engine::Transform* child : squad->transform().children()) {
                const HeroStateControl* unit = child->gameObject()->GetComponent<HeroStateControl>();
                if (unit && !unit->isDying) bodies_.push_back(child->gameObject());
            }
        }
    }
    if (bodies_.empty()) return nullptr;
    return bodies_[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(bodies_.size())))];
}
