#pragma once

#include <unordered_map>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "game/run/DetectInfo.h"
#include "game/run/FINDFIRST.h"

namespace engine {
class Collider;
}
class CasleBlock;
class HeroMoveControl;
class HeroStateControl;

// Answers the target questions of a battle: which opposing unit a unit attacks next,
// which units stand inside an area, which body of a side to pick at random. It also
// keeps the focus table that limits how many ordinary enemies aim at one player unit.
// Distances are measured on the ground plane.
class TargetFinder : public engine::Behaviour {
public:
    static inline engine::Ref<TargetFinder> instance;  // every copy that wakes takes it

    // Physics masks of the sides' units and castle blocks.
    static constexpr int PlayerCastleMask = 1 << 10;
    static constexpr int EnemyCastleMask = 1 << 11;
    static constexpr int PlayerUnitMask = 1 << 12;
    static constexpr int EnemyUnitMask = 1 << 13;
    static constexpr float CastleSearchRadius = 200.0f;

    // One enemy aiming at a unit; the value is always 1.
    struct FocusAttacker {
        engine::Ref<HeroStateControl> unit;
        int value = 1;
    };
    // The enemies that chose one unit, by the attackers' identity.
    using FocusEntry = engine::OrderedMap<int, FocusAttacker>;
    // Target unit (its HeroStateControl's identity, never given to another object) to the
    // enemies that chose it. An attacker stays until the table is cleared; whether it still
    // counts is decided when counting.
    engine::OrderedMap<int, FocusEntry> curFocusedTarget;

    // The target for curUnit among the units of the other side than isPlayer says (and the
    // castle blocks when info.isWall): a random one with isRandom, else the nearest (or the
    // farthest with info.isDetectFarUnit) by FindOrder. maxRange bounds the candidate's x
    // for player searches. None when nothing fits.
    engine::GameObject* DetectTarget(const DetectInfo& info, engine::GameObject* curUnit, bool isPlayer, bool isRandom,
                                     float maxRange);
    // Every living opposing unit in info.boxCollider's box, or else in the sphere of
    // info.detectRange around curUnit, in the order the physics found them.
    std::vector<engine::GameObject*> DetectRange(const DetectInfo& info, engine::GameObject* curUnit, bool isPlayer);
    // The same into results (cleared first); no allocation once it has grown to fit.
    // Answers the count.
    int DetectRange(const DetectInfo& info, engine::GameObject* curUnit, bool isPlayer,
                    std::vector<engine::GameObject*>& results);
    // The ordered distance of one candidate: GROUND favours ground walkers by 3.
    float FindOrder(FINDFIRST findfirst, float dist, engine::GameObject* target, bool isFar) const;
    // A random living body of the squads placed for that side; none when there is none.
    engine::GameObject* FindRandomTarget(bool isPlayer);
    // Empties the focus table; the battle start calls it.
    void InitFocusedTarget();

protected:
    void Awake() override { instance = this; }

private:
    engine::GameObject* PickRandom(const DetectInfo& info, engine::GameObject* curUnit, bool isPlayer);
    engine::GameObject* Scan(const DetectInfo& info, engine::GameObject* curUnit, bool isPlayer, float maxRange);
    // The castle block nearest to `from` within the castle search radius on `mask`, and its
    // distance (1000 when none).
    engine::GameObject* NearestCastleBlock(const engine::Vector3& from, int mask, float& bestDistance);
    // The living attackers in the entry that still aim at `target`.
    static int CountFocus(const FocusEntry& entry, const engine::GameObject* target);
    // The unit (or castle block) on a found collider's object, or null; remembered by the
    // collider's identity (a searcher's unit by its object's), so a search does not look
    // through the object's components every time.
    HeroStateControl* UnitOf(engine::Collider* hit);
    CasleBlock* BlockOf(engine::Collider* hit);
    static float OrderOf(FINDFIRST findfirst, float dist, const HeroMoveControl* move, bool isFar);

    // Reused query buffers: a search allocates nothing once they have grown.
    std::vector<engine::Collider*> unitHits_;
    std::vector<engine::Collider*> castleHits_;
    std::vector<engine::GameObject*> bodies_;
    std::unordered_map<int, engine::Ref<HeroStateControl>> unitOfCollider_;
    std::unordered_map<int, engine::Ref<CasleBlock>> blockOfCollider_;
    std::unordered_map<int, engine::Ref<HeroStateControl>> unitOfSearcher_;  // by the searching object
};
