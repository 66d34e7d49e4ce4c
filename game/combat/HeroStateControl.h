#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/anim/Ease.h"
#include "engine/co/Co.h"
#include "engine/core/Copyable.h"
#include "engine/core/EnumTable.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/text/BigInteger.h"
#include "game/combat/AttackInfo.h"
#include "game/combat/BuffManager.h"
#include "game/combat/EnemyType.h"
#include "game/run/FINDFIRST.h"

namespace engine {
class AudioClip;
}

class AnimationContol;
class GridSlot;
class HeroAbillity;
class HeroBuffAbillity;
class HeroItem;
class HeroMoveControl;
class OverlayHP;
class PassiveEffect;
struct CardData;

// Behaviour and life of a unit on the battlefield: its wiring, its start for a battle and,
// on every physics step, its search, walk and attack decisions.
class HeroStateControl : public engine::Copyable<HeroStateControl> {
public:
    ENGINE_NESTED_ENUM(HeroState, HERO_STATE_IDLE = 0, HERO_STATE_MOVE = 1, HERO_STATE_ATTACK = 2)

    HeroState curState = HeroState::HERO_STATE_IDLE;  // kept, not read
    engine::Ref<engine::GameObject> target;  // an opposing unit or a castle block; null when none
    engine::Ref<HeroAbillity> heroAbillity;
    engine::Ref<HeroBuffAbillity> heroBuffAbillity;  // added by the wiring when missing
    engine::Ref<AnimationContol> animationContol;    // the first in the object or its children
    engine::Ref<HeroItem> heroItem;                  // may be absent
    FINDFIRST findFirst = FINDFIRST::NONE;           // template: target preference of every search
    engine::Ref<engine::Transform> trans;            // the unit's own transform
    engine::Ref<BuffManager> buffManager;            // added at battle start
    float castleDamage = 0.0f;                       // template; not read
    bool isInit = false;                             // the wiring has run
    engine::Vector3 oriScale;                        // local scale at wiring
    engine::Vector3 oriPos;                          // position at battle start: the idle unit's home
    EnemyType enemyType = EnemyType::NORMAL;         // set by the spawner
    bool isBig = false;                              // template: a large unit
    bool isBigBoss = false;                          // template: the boss of a boss or raid battle
    std::vector<engine::Template> dieEffectList;     // made at the unit when it dies
    std::vector<engine::Template> hitEffectList;     // made at the unit on every hit it takes
    const engine::AudioClip* dieSound = nullptr;
    engine::Ref<OverlayHP> overLay;                  // the HP bar, made at battle start
    bool isSpawn = false;                            // template; not read
    float startGameTime = 0.0f;
    engine::Vector3 heroOffset;                      // template: the body's hover offset
    engine::Vector3 heroOffsetLast;                  // offset applied while the body dies
    engine::Vector3 heroOffsetLastRider;             // not used
    float potionTime = 30.0f;
    float potionPer = 0.2f;  // not used
    float potionStartTime = 0.0f;
    float shakeTimer = 0.0f;   // not used
    float shakeAmount = 0.0f;  // not used
    engine::Vector3 targetPos;  // where the unit walks to
    bool isDetectFar = false;   // template: prefer the farthest opposing unit
    int maxFocusCount = 3;      // at most this many ordinary enemies aim at this unit at once
    int detectTargetFactor = 0;  // unforced searches asked for since the last real one
    int detectTargetCount = 0;   // template: a real search every detectTargetCount + 1 calls
    bool isPlayer = false;       // player side; set when the squad is built
    engine::Ref<HeroMoveControl> heroMoveControl;
    bool isMoving = false;             // walking towards targetPos
    bool isPrev = false;               // a drag preview: no stats, no cell
    int detectTargetDelayFactor = 10;  // not used
    int detectTargetDelayCount = 0;    // reset when a cell step ends
    bool isGridMoving = false;         // a step to the next cell is in progress
    bool isTransporting = false;       // being carried by a transport; takes no decisions meanwhile
    float transportSpeed = 0.0f;
    float curTransTime = 0.0f;          // not used
    engine::Vector3 oldTranspos;        // not used
    engine::Vector3 startPos;           // where the last attack started
    float rotationSpeed = 3.0f;         // turning rate factor
    bool isDying = false;               // dead or dying; cleared at battle start
    int hitCount = 0;
    float punchAmount = 0.5f;    // not used
    float punchDuration = 0.5f;  // not used
    engine::Template frozenDie;  // not used by the unit
    engine::Template firedDie;   // not used by the unit
    engine::Template hammerDie;  // not used by the unit
    engine::Template criticalEffect;  // made at the unit on critical hits
    float stunLastTime = 0.0f;
    float hpGenLastTime = 0.0f;
    bool isStun = false;
    float frozenLastTime = 0.0f;
    bool isFrozen = false;
    engine::Vector3 old;           // landing point of the spawn jumps
    float dieStartTime = 0.0f;
    float revStartTime = 0.0f;     // nothing sets it
    int isRuby = 0;                // template drop flags: above 0 means yes
    int isDia = 0;
    int isChest = 0;
    int isPotion = 0;
    int isContact = 0;
    int isSkill = 0;
    int isRandomChest = 0;
    bool isDieNuckBack = true;
    bool under50 = false;

    // Runs the wiring now (it runs once, here or when the component starts).
    void StartInit();
    // Prepares the unit for a battle.
    void GameStart();
    // Passive effects of the owned cards of this unit and of its unit type.
    void GeneratePassiveEffect();
    // Passive effects of the item cards on the unit's equipment.
    void GenerateItemPassiveEffect();
    // Does nothing; the battle start calls it for every unit.
    void InitBuff() {}

    // Looks for a target, every detectTargetCount + 1 calls unless forced.
    void DetectTarget(bool isForce, float forceRange);
    // The target is a living unit or a castle block.
    bool IsTargetNotNullOrDie() const;
    void Move();
    void MoveToTarget(bool force);
    void MoveToTargetGrid(const engine::Vector3& pos);
    void RotateToTarget(const engine::Vector3& pos);
    void AttackTarget();
    // Ends a stun or freeze that is over; true when the unit may act.
    bool StunAndFrozen();
    // The hover offset of a dying body.
    void RevivePos();
    // HP regeneration of a player unit, every 5 s.
    void HpGen();
    // Heals h (at least 1) raised by HealAddPer, up to the full health; nothing while dying.
    void Heal(const engine::BigInteger& h);

    void StartTimeEffect() {}
    void Potion() {}
    void Excute() {}
    void Idle() {}
    void MoveForward() { StunAndFrozen(); }
    void MoveBackward() { StunAndFrozen(); }

    // Puts the body at oldPos and jumps it back to where it stood, on real time.
    void GenerateAnimationFromPos(const engine::Vector3& oldPos);


    // ---- Damage side: the hit pipeline, procs, crowd control, shields and the unit events ----
    using EventHandler = std::function<void(AttackInfo&)>;
    engine::Event<AttackInfo&> OnEventHit;           // on the victim, once totalDmg is set
    engine::Event<AttackInfo&> OnEventBasicHit;      // on the attacker: an on-hit basic hit
    engine::Event<AttackInfo&> OnEventNormalHit;     // on the attacker: an on-hit skill or area hit
    engine::Event<AttackInfo&> OnEventCriticalHit;   // on the attacker: every on-hit hit but DoT
    engine::Event<AttackInfo&> OnEventThunderCount;  // on the attacker: each thunder strike
    engine::Event<AttackInfo&> OnEventUnder50;       // on the victim, once in its life
    engine::Event<AttackInfo&> OnEventDie;           // on the victim of a killing hit
    engine::Event<AttackInfo&> OnEventKill;          // on the attacker, right after OnEventDie

    // The damage pipeline: this unit takes the hit.
    void GetDamage(AttackInfo& info);
    void GetDamage(const AttackInfoHandle& info);
    void GetDamage(engine::GameObject* /*srcUnit*/, const engine::BigInteger& /*dmg*/,
                   const engine::BigInteger& /*magicDmg*/) {}
    // Armour, resistance, penetration and the flat and percentage reductions.
    void ReduceDamage(AttackInfo& info, engine::BigInteger& damage, engine::BigInteger& magicDamage, bool isNear);
    bool Dodge();
    bool Block();
    // Lifesteal of this unit as an attacker: a flat heal of its Blood stat.
    void Blood(const engine::BigInteger& dmg);
    // The attacker's events and proc rolls of a hit on this unit.
    void OnHit(AttackInfo& info);
    void OnSkillHit(AttackInfo& info);
    void AddThunderCount(AttackInfo& info);
    void Holy(HeroStateControl* srcUnit);
    void Shadow(HeroStateControl* srcUnit);
    void Tornaldo(HeroStateControl* srcUnit);

    void Stun(float time, bool force);
    void Frozen(float time, bool force);
    // Against the unit's facing; bosses resist 70 %.
    void Knockback(float time, float distance);
    // Against `direction`, never resisted.
    void Knockback(float time, float distance, const engine::Vector3& direction);

    void Shield(const engine::BigInteger& shield);
    void ShieldTime(const engine::BigInteger& shield, float time);
    engine::Co SubShield(engine::BigInteger shield, float time);
    void BreakShield();
    void Under50();
    // Hits every opposing unit within range of this unit with the record, as an area hit.
    void NearDamage(AttackInfo* attackInfo, float range, const engine::Template* hitEffect);
    // The floating numbers of a hit and its critical and kill effects.
    void DamageOverlay(const AttackInfo& info, const engine::BigInteger& damage, const engine::BigInteger& magicDamage,
                       bool isKill);
    void AfterDie(AttackInfo& /*info*/) {}
    void ShakeCamera(float /*a*/, float /*t*/) {}
    void AddMana(AttackInfo& /*info*/) {}

    void OnGetDamage(AttackInfo& info) { OnEventHit.Invoke(info); }
    void OnBaseHit(AttackInfo& info) { OnEventBasicHit.Invoke(info); }
    void OnNormalHit(AttackInfo& info) { OnEventNormalHit.Invoke(info); }
    void OnCriticalHit(AttackInfo& info) { OnEventCriticalHit.Invoke(info); }
    void OnThunderHit(AttackInfo& info) { OnEventThunderCount.Invoke(info); }
    void OnDie(AttackInfo& info) { OnEventDie.Invoke(info); }
    void OnKill(AttackInfo& info) { OnEventKill.Invoke(info); }
    void OnUnder50(AttackInfo& info) {
        under50 = true;
        OnEventUnder50.Invoke(info);
    }

    // Death, revival and unit actions.
    // The death sequence by game mode: kill reward, perk counters, removal of the body,
    // the stage's clear check, the revival roll, the end of a boss or raid battle.
    void Die();
    // Starts the death sequence at once, without damage and without events.
    void DieDirect();
    // The revival sequence: after 2 s the unit stands again with part of its health.
    void Revive();
    // The pick-up effects of the unit's drops (boss and raid battles).
    void GenRewardEffect();
    // Drops the body in from above onto where it stands.
    void GenerateAnimation();
    // Jumps the unit onto targetGrid, which it takes; nothing for a big unit.
    void Transport(GridSlot* targetGrid, float jump, float time, engine::Ease ease);
    // Moves the unit over targetGrid, raised by posY; the cell is not taken.
    void AirInPosition(GridSlot* targetGrid, float time, engine::Ease ease, float posY);
    void DashToTarget(bool forceDash);
    void BackDash();
    // Both start the mana sequence of a player unit.
    void GenMana();
    void GenHealth();
    // (cooldown, elapsed) of the unit's potion.
    std::pair<float, float> GetPotionTime() const;

protected:
    void Start() override { StartInit(); }
    void FixedUpdate() override;

    // A copy (a body made from a template) has not been wired: it takes its own siblings.
    std::unique_ptr<engine::Component> Clone() const override;

private:
    // The hit effects at the collider centre (DoT and dodged hits too).
    void Shake(const AttackInfo& info);
    // The bonus factor of a player attacker (1 plus the terms of its situation and element stats).
    float BonusFactor(const AttackInfo& info, HeroStateControl& attacker) const;
    // A proc hit of `magic` damage from `src` on `target` (none: no target).
    AttackInfoHandle ProcHit(HeroStateControl& src, engine::GameObject* target, float magic);
    // Centre of the body collider's bounds; the unit's position without a collider.
    engine::Vector3 ColliderCenter() const;
    bool HasCollider() const;
    // A copy starts with no subscribers on the unit events.
    void ClearUnitEvents();

    // The effect template of a passive card's row, made under the unit; its PassiveEffect, if any.
    PassiveEffect* MakePassiveEffect(const CardData& row, const std::string& cardName);
    void FaceEnemySide();
    // The animation controller dashes, back-dashes or attacks.
    bool AnimationBusy() const;
    // One physics step of walking towards point on the ground plane.
    void StepTowards(const engine::Vector3& point);
    engine::Co DieSequence();
    engine::Co ReviveSequence();
    engine::Co Mana(float time);
    // The body sinks into the ground over 1 s.
    void Sink();
    // Removes the body now, or after `delay` seconds.
    void RemoveBody(float delay);
};
