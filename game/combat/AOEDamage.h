#pragma once

#include <string>
#include <vector>

#include "engine/co/Co.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "engine/math/Vector3.h"
#include "engine/physics/BoxCollider.h"
#include "engine/text/BigInteger.h"
#include "game/combat/AttackInfo.h"

// The values a zone is made with. A pooled zone starts each use with its template's values
// again; its creator then overrides what it wants in the same frame.
struct AOEDamageFields {
    bool isPlayer = false;       // side of the owner; the zone hits the other side
    float range = 0.0f;          // radius of the sphere query
    AttackInfoHandle attackInfo;    // the hit applied to every target; set by the creator
    const engine::Template* hitEffect = nullptr;  // made at each unit hit
    int maxTarget = -1;          // above 0: at most this many found objects per pass
    bool isNuckBack = false;
    bool isSlow = false;
    bool isThunder = false;
    bool isHoly = false;    // not read
    bool isShadow = false;  // not read
    bool isDot = false;     // not read
    bool isFrost = false;
    bool isFrostForce = false;  // the freeze ignores the bosses' resistance
    float frostTime = 0.0f;
    bool isStun = false;
    bool isStunForce = false;   // the stun ignores the bosses' resistance
    float stunTime = 0.0f;
    bool isFire = false;
    int fireDamage = 0;         // damage factor handed to the burn
    bool isCenter = true;       // the hit effect at the centre of the unit's collider
    bool isLoop = false;        // repeat the pass, then go
    bool isLoopDamage = false;  // repeat the pass
    float loopTime = 0.0f;      // seconds between passes
    int loopCount = 0;          // number of passes
    float moveSpeed = 0.0f;     // above 0: the zone moves every frame
    bool checkOneTime = false;  // each unit is hit at most once in the zone's life
    float excutePer = 0.0f;     // not read
    bool isOnHit = false;       // copied into the hit: whether it may set off the owner's on-hit reactions
    float damageFactor = 1.0f;  // multiplies the hit's damage
    std::vector<std::string> damageType;  // element tags added to the hit's
    engine::Ref<engine::BoxCollider> collider;  // template: the query uses this box instead of the sphere
    engine::Vector3 direction{0.0f, 0.0f, 1.0f};  // movement direction in the zone's own axes
    float lifeTime = -1.0f;     // above 0: life of a single-pass zone, else 5 s
};

// An area damage zone on an effect template: its creator hands it a prepared hit and the
// owner's side; the zone then finds every opposing unit in its sphere or box, applies its
// status options and passes the hit to each unit's damage pipeline, once or repeatedly,
// and goes away after its life time.
class AOEDamage : public engine::Behaviour, public AOEDamageFields {
public:
    // Units already hit (checkOneTime), by object id; a kept list, so clearing it for the next
    // use keeps its room and a warm zone records its hits without allocating.
    std::vector<int> checkDic;

    // One pass over the units in reach.
    void GenEffect();
    engine::Co Gen();
    engine::Co GenLoop();
    // Does nothing.
    void GenerateEffect() {}

protected:
    void Awake() override;
    // Each use (a pooled zone is used many times) starts the Gen sequence.
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

private:
    // Removes the zone (back to its pool when it came from one) after `seconds`.
    void RemoveAfter(float seconds);

    AOEDamageFields pristine_;  // the template's values, taken when the object is created
    bool hasPristine_ = false;
    bool usedBefore_ = false;
    // The hit as the zone first acted on it: every pass starts from these, so passes do not
    // compound the factor or repeat the tags.
    bool hasBase_ = false;
    engine::BigInteger baseDamage_;
    engine::BigInteger baseMagicDamage_;
    size_t baseTagCount_ = 0;
};
