#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/EnumTable.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "game/combat/AttackInfo.h"

namespace engine {
class AudioClip;
class LineRenderer;
class ShapeRenderer;
class TrailRenderer;
}  // namespace engine

// The values a shot is made with. A pooled shot starts each use with its template's values
// again (the copy taken when it was made), so what one flight changed never leaks into the next.
struct HeroShootObjFields {
    ENGINE_NESTED_ENUM(_Type, Projectile = 0, Beam = 1, Effect = 2, Lightning = 3)

    _Type type = _Type::Projectile;
    float speed = 10.0f;         // flight speed (Projectile)
    float elevation = 2.0f;      // arc height at full fall-off (Projectile)
    float falloffRange = 10.0f;  // distance scale of the arc height (Projectile)
    bool nonTarget = false;      // neither follows nor damages its target unit
    float eta = 1.0f;            // flight time, set at launch
    float effElevation = 1.0f;   // arc height of this flight, set at launch
    engine::Vector3 offsetPos;   // current arc offset added to the aim point
    std::vector<engine::Ref<engine::TrailRenderer>> trailList;  // cleared whenever the object is enabled
    std::vector<engine::Ref<engine::LineRenderer>> lightningRenderers;  // the bolts (Lightning)
    float arcLength = 0.5f;            // longest bolt segment
    float arcVariation = 1.0f;         // shortest segment as a fraction of arcLength
    float lightningInaccuracy = 0.5f;  // deviation weight of each segment's direction
    float timeOfZap = 0.25f;           // how long a bolt shows before it hits
    float zapTimer = 0.0f;             // remaining bolt time
    float randomRange = 1.5f;          // half-width of the random deviation per axis
    float lightningWidth = 0.15f;      // start and end width of each bolt
    float maxLgtDist = 1.5f;           // the bolt stops zig-zagging this close to the aim point
    std::vector<engine::Ref<engine::LineRenderer>> lines;  // the beam lines (Beam)
    float beamDuration = 0.5f;  // how long a beam shows before it hits
    float startWidth = 0.25f;   // beam width at launch
    std::vector<engine::Vector3> linePos{engine::Vector3::zero(), engine::Vector3::zero()};  // the beam's two ends
    engine::Vector3 tgtPos;             // not read
    float effectDuration = 0.5f;        // time to impact of an Effect shot; life of the muzzle effect
    bool attachToShootPoint = false;    // the shot and its muzzle effect ride on shootPoint
    float aimCooldown = 0.0f;           // not read
    const engine::Template* effectShoot = nullptr;   // muzzle effect
    const engine::Template* effectHit = nullptr;     // impact effect
    const engine::Template* effectHitPer = nullptr;  // extra impact of active-skill hits
    const engine::AudioClip* shootSound = nullptr;   // not played
    const engine::AudioClip* hitSound = nullptr;     // impact sound
    int soundVolume = 0;                             // sound pool of the impact: 0 low, 1 middle, 2 high
    engine::Ref<engine::GameObject> tgtUnit;         // the target, from the record
    float tgtRadius = 0.0f;          // impact distance around the aim point
    engine::Vector3 targetPos;       // the aim point
    AttackInfoHandle attackInfo;        // the hit record
    float shootTime = 0.0f;          // launch time
    engine::Ref<engine::Transform> shootPoint;  // attachment point, set on the template
    bool shot = false;               // armed
    bool hit = false;                // already hit
    engine::Vector3 offset;          // height offset of the aim point on the target
    float shootDelay = 0.0f;         // a Projectile waits this long before it moves
    engine::Vector3 temp;            // not read
    engine::Vector3 effectRot;       // rotation of effectHitPer, degrees
    float deleteDelay = 0.0f;        // above 0: delayDeleteObj outlives the shot by this time
    std::vector<engine::Ref<engine::GameObject>> delayDeleteObj;  // trails, particles that fade after it
};

// A shot: a spawned effect that flies, draws or waits according to its kind, then plays its
// impact, hands its record to an impact zone or skill effect, delivers the record to the
// target unit (or a fixed loss to a castle block) and removes itself.
class HeroShootObj : public engine::Behaviour, public HeroShootObjFields {
public:
    engine::Ref<engine::GameObject> thisObj;  // own object, taken when the object is created
    engine::Ref<engine::Transform> thisT;     // own transform, taken when the object is created

    // Arms the shot with its record (play state only); the transform argument has no effect.
    void InitShoot(AttackInfoHandle aInfo, engine::Transform* shootP = nullptr);
    // The impact at hitPos; at most once per shot.
    void Hit(const engine::Vector3& hitPos);
    engine::Vector3 GetPos() const;
    engine::Quaternion GetRot() const;
    // Follows a living target unless nonTarget; a gone target shrinks the impact distance.
    void UpdateTargetPos();
    // The point tgtRadius short of the aim point on the side of the shot.
    engine::Vector3 ModifyTargetPosWithTgtRadius() const;
    // v with a random deviation per axis, normalised.
    engine::Vector3 Randomize(const engine::Vector3& newVector, float deviation) const;
    // The arc's launch angle (degrees) between two points for a Projectile; 0 otherwise.
    float GetElevationAngle(const engine::Vector3& sPos, const engine::Vector3& tPos) const;
    // Removes the shot (and lets delayDeleteObj fade out first).
    void Destro();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void Fly();
    void DrawBeam();
    void DrawLightning();
    // Switches off the shapes of the shot outside `keep` (until its next use).
    void HideAllBut(const std::vector<engine::Ref<engine::GameObject>>& keep);

    HeroShootObjFields pristine_;  // the template's values, taken when the object is created
    bool hasPristine_ = false;
    bool usedBefore_ = false;
    std::vector<engine::Ref<engine::ShapeRenderer>> hiddenShapes_;
};
