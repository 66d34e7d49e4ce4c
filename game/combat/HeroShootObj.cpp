/*
 * Carries one attack from launch to impact as a flying projectile, a beam, a delayed effect or a
 * lightning bolt. InitShoot stores the hit record, picks the aim point and prepares the chosen
 * type; Update then follows the target and runs that type's step until it calls Hit. Hit plays the
 * sound and effects, deals the damage and ends in Destro, which gives the object back or destroys
 * it. Because shots can be pooled, Awake keeps a snapshot of the fields and OnEnable restores it
 * on reuse. The shot and hit flags gate the course: Update does nothing before the launch or after
 * the impact.
 */
#include "game/combat/HeroShootObj.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "game/cards/CardManager.h"
#include "game/combat/AOEDamage.h"
#include "game/combat/EffectPool.h"
#include "game/combat/EffectSpawn.h"
#include "game/combat/HeroAbillity.h"
#include "game/combat/HeroStateControl.h"
#include "game/run/CasleBlock.h"
#include "game/run/TargetFinder.h"
#include "game/run/ZrGameManager.h"
#include "game/shell/AudioManager.h"
#include "game/skills/ActiveEffect.h"

namespace {

// A bolt never has more points than this, the last one the aim point: a segment length of 0
// or a deviation that never closes in would otherwise zig-zag for ever.
constexpr int kMaxBoltPoints = 64;

// Outside play a launch is dropped and a shot in flight stands still.
bool InPlay() {
    return ZrGameManager::instance && ZrGameManager::instance->gameState == ZrGameManager::GAME_STATE::GAME_STATE_PLAY;
}

engine::Vector3 NormalizedOrZero(const engine::Vector3& v) {
    const float length = v.magnitude();
    return length > 1e-5f ? v / length : engine::Vector3::zero();
}

bool OnLayerMask(const engine::GameObject& go, int mask) {
    const int layer = go.layer;
    return layer >= 0 && layer < 32 && (mask & (1 << layer)) != 0;
}

}  // namespace

void HeroShootObj::Awake() {
    thisT = &transform();
    thisObj = gameObject();
    if (type == _Type::Beam) {
        std::erase_if(lines, [](const engine::Ref<engine::LineRenderer>& r) { return !r.get(); });
    }
    if (type == _Type::Lightning) {
        std::erase_if(lightningRenderers, [](const engine::Ref<engine::LineRenderer>& r) { return !r.get(); });
        for (auto& r : lightningRenderers) {
            r->SetPositionCount(1);
            r->startWidth = lightningWidth;
            r->endWidth = lightningWidth;
        }
        zapTimer = 0.0f;
    }
    temp = engine::Vector3::zero();
    // Only the HeroShootObjFields part is kept, and it is taken last so that whatever the setup
    // above changed in it is included.
    pristine_ = static_cast<const HeroShootObjFields&>(*this);
    hasPristine_ = true;
}

void HeroShootObj::OnEnable() {
    // On the first enabling there is nothing to undo; a restore also needs the snapshot made in
    // Awake.
    if (usedBefore_ && hasPristine_) {
        // A pooled shot used again: back to the template's values, at its template place.
        static_cast<HeroShootObjFields&>(*this) = pristine_;
        for (auto& r : lightningRenderers) {
            if (r) r->SetPositionCount(1);
        }
        for (auto& shape : hiddenShapes_) {
            if (shape) shape->SetEnabled(true);
        }
        hiddenShapes_.clear();
    }
    usedBefore_ = true;
    // An old trail would otherwise be drawn across from the last impact to the new launch place.
    for (auto& trail : trailList) {
        if (trail) trail->Clear();
    }
}

void HeroShootObj::OnDisable() {
    // A shot back in its pool holds no hit.
    attackInfo.Reset();
}

engine::Vector3 HeroShootObj::GetPos() const { return thisT ? thisT->position() : transform().position(); }

engine::Quaternion HeroShootObj::GetRot() const { return thisT ? thisT->rotation() : transform().rotation(); }

void HeroShootObj::InitShoot(AttackInfoHandle aInfo, engine::Transform* /*shootP*/) {
    if (!InPlay()) return;
    if (attachToShootPoint && shootPoint) transform().SetParent(shootPoint.get(), true);
    attackInfo = std::move(aInfo);
    tgtUnit = attackInfo ? attackInfo->tgtUnit.get() : nullptr;
    tgtRadius = 1.0f;

    engine::GameObject* target = tgtUnit.get();
    float top = 1.0f;
    if (target) {
        if (auto* sphere = target->GetComponent<engine::SphereCollider>()) top = sphere->bounds().center().y;
    }
    // One height is drawn per launch and kept in offset, so UpdateTargetPos follows the target at
    // the same height and not at a new one each frame.
    offset = engine::Vector3(0.0f, engine::Random::Range(0.0f, top), 0.0f);
    // Without a target the shot aims where it is and lands at once.
    targetPos = target ? target->transform().position() + offset : GetPos();
    shot = true;
    hit = false;
    shootTime = engine::Time::time;

    switch (type) {
        case _Type::Projectile: {
            const float distance = engine::Vector3::Distance(GetPos(), targetPos);
            // At its aim point the flight takes no time (and has no arc); a shot without
            // speed never gets there.
            if (!(distance > 0.0f)) eta = 0.0f;
            else eta = speed > 0.0f ? distance / speed : std::numeric_limits<float>::infinity();
            // No fall-off range: the full arc at any distance.
            const float fall = falloffRange > 0.0f
                                   ? engine::Mathf::Clamp01((distance - 0.5f * falloffRange) / falloffRange)
                                   : 1.0f;
            // With a falloffRange of 10 a target 5 away or nearer gets no arc, one at 10 gets half
            // of elevation, and one at 15 or beyond the full value.
            effElevation = elevation * fall;
            break;
        }
        case _Type::Beam:
            if (shootPoint) transform().SetParent(shootPoint.get(), true);
            break;
        case _Type::Effect:
            transform().LookAt(targetPos);
            break;
        case _Type::Lightning:
            if (shootPoint) transform().SetParent(shootPoint.get(), true);
            zapTimer = timeOfZap;
            for (auto& r : lightningRenderers) {
                if (r) r->SetPositionCount(1);
            }
            break;
    }

    if (effectShoot) {
        engine::Transform* parent = attachToShootPoint ? shootPoint.get() : nullptr;
        if (engine::GameObject* muzzle = EffectSpawn::Spawn(effectShoot, GetPos(), GetRot(), parent, effectDuration)) {
            muzzle->transform().LookAt(targetPos + offsetPos);
        }
    }
}

void HeroShootObj::Update() {
    if (!shot || hit || !InPlay()) return;
    UpdateTargetPos();
    switch (type) {
        case _Type::Projectile: Fly(); break;
        case _Type::Beam: DrawBeam(); break;
        case _Type::Effect:
            if (engine::Time::time - shootTime > effectDuration) Hit(ModifyTargetPosWithTgtRadius());
            break;
        case _Type::Lightning: DrawLightning(); break;
    }
}

void HeroShootObj::UpdateTargetPos() {
    if (nonTarget) return;
    engine::GameObject* target = tgtUnit.get();
    if (!target) {
        // With the target gone the last targetPos stays; the smaller radius makes the shot go
        // almost up to that point before it lands.
        tgtRadius = 0.1f;
        return;
    }
    auto* unit = target->GetComponent<HeroStateControl>();
    // A dying unit is no longer followed, so the shot ends where it was last aimed. A target
    // without HeroStateControl likewise keeps the aim point of the launch.
    if (unit && !unit->isDying) targetPos = target->transform().position() + offset;
}

void HeroShootObj::Fly() {
    const float now = engine::Time::time;
    const float dt = engine::Time::deltaTime;
    // Launched at its aim point: no arc, and it lands at once.
    const float progress = eta > 0.0f ? std::min((now - shootTime) / eta, 1.0f) : 1.0f;
    // The aim starts effElevation above the target and sinks to it: an effElevation of 4 gives 2
    // at half the flight time and 0 at the end, which bends the path into an arc.
    offsetPos = engine::Vector3(0.0f, effElevation * (1.0f - progress), 0.0f);
    const engine::Vector3 position = GetPos();
    const engine::Vector3 aim = targetPos + offsetPos;
    const engine::Vector3 dir = NormalizedOrZero(aim - position);
    if (dir != engine::Vector3::zero()) transform().LookAt(position + dir);
    const float dist = (aim - position).magnitude();
    // The last test lands a shot whose next step would carry it past the aim point.
    if (eta <= 0.0f || dist <= tgtRadius || dist < dt * speed) {
        Hit(position);
        return;
    }
    // During shootDelay the shot turns but stays put, while progress already counts from
    // shootTime.
    if (now - shootTime > shootDelay) transform().SetPosition(position + dir * std::min(dt * speed, dist));
}

void HeroShootObj::DrawBeam() {
    const float r = beamDuration - (engine::Time::time - shootTime);
    // A beamDuration of 0 or less ends here at once, so the division by it below is never by zero.
    // The damage comes when the beam runs out, not when it appears.
    if (r < 0.0f || std::min(r, beamDuration) <= 0.0f) {
        Hit(ModifyTargetPosWithTgtRadius());
        return;
    }
    const engine::Vector3 from = GetPos();
    const engine::Vector3 to = ModifyTargetPosWithTgtRadius();
    // Comes to startWidth times the share of time left: with 0.5 of 2 seconds to go the beam is a
    // quarter of startWidth wide.
    const float width = startWidth * (1.0f - engine::Mathf::Clamp01(1.0f - r / beamDuration));
    if (linePos.size() >= 2) {
        linePos[0] = from;
        linePos[1] = to;
    }
    for (auto& line : lines) {
        if (!line) continue;
        line->SetPositionCount(2);
        line->SetPosition(0, from);
        line->SetPosition(1, to);
        line->widthMultiplier = width;
    }
}

void HeroShootObj::DrawLightning() {
    for (auto& bolt : lightningRenderers) {
        if (!bolt) continue;
        if (zapTimer <= 0.0f) {
            bolt->SetPositionCount(1);
            continue;
        }
        const engine::Vector3 from = GetPos();
        bolt->SetPositionCount(1);
        bolt->SetPosition(0, from);
        const engine::Vector3 aim = ModifyTargetPosWithTgtRadius();
        engine::Vector3 p = from;
        // Stops one point early to leave room for the aim point: at most 63 points here and 64
        // with it.
        while (bolt->positionCount() < kMaxBoltPoints - 1 && (aim - p).magnitude() > maxLgtDist) {
            // Re-aims from the current point, so a random swerve is steered back at the next step.
            // An arcLength of 2 with an arcVariation of 0.5 makes steps of 1 to 2.
            p += Randomize(NormalizedOrZero(aim - p), lightningInaccuracy) *
                 engine::Random::Range(arcLength * arcVariation, arcLength);
            bolt->AddPosition(p);
        }
        bolt->AddPosition(aim);
        zapTimer -= engine::Time::deltaTime;
        if (zapTimer <= 0.0f) Hit(aim);
    }
}

// The point at the target's rim that faces the shot: with a tgtRadius of 1 and targetPos 10 away,
// it lies 9 from the shot.
engine::Vector3 HeroShootObj::ModifyTargetPosWithTgtRadius() const {
    return targetPos + NormalizedOrZero(GetPos() - targetPos) * tgtRadius;
}

engine::Vector3 HeroShootObj::Randomize(const engine::Vector3& newVector, float deviation) const {
    engine::Vector3 v = newVector;
    v.x += engine::Random::Range(-randomRange, randomRange) * deviation;
    v.y += engine::Random::Range(-randomRange, randomRange) * deviation;
    v.z += engine::Random::Range(-randomRange, randomRange) * deviation;
    return NormalizedOrZero(v);
}

// Repeats the fall-off formula of InitShoot, and the two must stay alike for the angle to match
// the flight. An elevation of 3 at full fall over a distance of 3 gives -45 degrees.
float HeroShootObj::GetElevationAngle(const engine::Vector3& sPos, const engine::Vector3& tPos) const {
    if (type != _Type::Projectile) return 0.0f;
    const float d = engine::Vector3::Distance(sPos, tPos);
    if (!(d > 0.0f)) return 0.0f;
    const float fall =
        falloffRange > 0.0f ? engine::Mathf::Clamp01((d - 0.5f * falloffRange) / falloffRange) : 1.0f;
    return -std::atan(elevation * fall / d) * engine::Mathf::Rad2Deg;
}

void HeroShootObj::Hit(const engine::Vector3& hitPos) {
    // Guards against a second impact: the flag is set before any handler runs.
    if (hit) return;
    hit = true;
    // Holds the record for the whole impact, whatever the handlers do to the shot.
    const AttackInfoHandle info = attackInfo;
    HeroStateControl* shooter = info ? info->srcUnit.get() : nullptr;

    if (hitSound && soundVolume >= 0 && soundVolume <= 2) {
        AudioManager::PlaySound(hitSound, engine::Vector3::zero(), soundVolume);
    }

    if (effectHit) {
        const engine::Vector3 euler = GetRot().eulerAngles();
        const engine::Quaternion turn = engine::Quaternion::Euler(0.0f, euler.y, euler.z);
        if (engine::GameObject* impact = EffectSpawn::Spawn(effectHit, hitPos, turn, nullptr, 3.0f)) {
            if (auto* zone = impact->GetComponent<AOEDamage>()) {
                zone->attackInfo = info;
                zone->isPlayer = shooter && shooter->isPlayer;
            }
            if (auto* effect = impact->GetComponent<ActiveEffect>()) {
                effect->skillName = info ? info->skillName : std::string_view();
                if (CardManager* cards = CardManager::instance.get()) {
                    // The held record is copied into the effect's own (no new text once warm).
                    if (const CardInfo* held = cards->FindSkillCardInfo(effect->skillName)) {
                        effect->cardInfo = *held;
                    } else {
                        // Cleared so that an effect used before does not keep the card of its
                        // earlier skill.
                        effect->cardInfo = CardInfo{};
                    }
                    effect->cardData = cards->GetCardData(effect->skillName);
                }
                effect->srcUnit = shooter ? shooter->heroAbillity.get() : nullptr;
            }
        }
    }

    if (effectHitPer && info && info->isActiveSkill) {
        EffectSpawn::Spawn(effectHitPer, hitPos, engine::Quaternion::Euler(effectRot), nullptr, 1.5f);
    }

    engine::GameObject* target = tgtUnit.get();
    if (info && target) {
        // The target's layer decides the damage: a unit takes the whole record, a castle block a
        // fixed loss of 1, or 3 from an EPIC and 5 from a STAGEBOSS shooter, whatever the record
        // says. A nonTarget shot does no direct damage to a unit.
        if (OnLayerMask(*target, TargetFinder::PlayerUnitMask | TargetFinder::EnemyUnitMask)) {
            if (!nonTarget) {
                if (auto* unit = target->GetComponent<HeroStateControl>()) unit->GetDamage(*info);
            }
        } else if (OnLayerMask(*target, TargetFinder::PlayerCastleMask | TargetFinder::EnemyCastleMask)) {
            if (auto* block = target->GetComponent<CasleBlock>()) {
                float loss = 1.0f;
                if (shooter && shooter->enemyType == EnemyType::EPIC) loss = 3.0f;
                else if (shooter && shooter->enemyType == EnemyType::STAGEBOSS) loss = 5.0f;
                block->GetDamage(loss);
            }
        }
    }
    Destro();
}

void HeroShootObj::Destro() {
    engine::GameObject* self = gameObject();
    if (!self) return;
    const bool pooled = static_cast<bool>(EffectPool::HandleOf(self));
    if (deleteDelay > 0.0f && !delayDeleteObj.empty()) {
        if (!pooled) {
            for (auto& part : delayDeleteObj) {
                if (!part) continue;
                // Cut loose with its world place kept, or destroying the shot would take the part
                // with it before deleteDelay is over.
                part->transform().SetParent(nullptr, true);
                engine::Destroy(part.get(), deleteDelay);
            }
            engine::Destroy(self);
            return;
        }
        // A pooled shot keeps its parts: it hides what is not to fade out, stops, and goes
        // back to its pool once the fading parts are done.
        HideAllBut(delayDeleteObj);
        EffectSpawn::Remove(self, deleteDelay);
        return;
    }
    EffectSpawn::Remove(self);
}

void HeroShootObj::HideAllBut(const std::vector<engine::Ref<engine::GameObject>>& keep) {
    auto kept = [&keep](const engine::Transform* t) {
        // Walks up through the parents, so a shape anywhere beneath a kept part is kept too.
        for (; t; t = t->parent()) {
            for (const auto& part : keep) {
                if (part && &part->transform() == t) return true;
            }
        }
        return false;
    };
    for (auto* shape : gameObject()->GetComponentsInChildren<engine::ShapeRenderer>()) {
        // Shapes already off are not noted, so OnEnable turns on only what was hidden here.
        if (!shape->enabled() || kept(&shape->transform())) continue;
        shape->SetEnabled(false);
        hiddenShapes_.emplace_back(shape);
    }
}
