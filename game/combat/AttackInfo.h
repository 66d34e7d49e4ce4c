#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/text/BigInteger.h"
#include "game/foundation/framework/IPoolabeObject.h"
#include "game/foundation/framework/ObjectPool.h"

class AttackInfo;
class HeroAbillity;
class HeroStateControl;

// A counted handle on one hit record. Every holder of a hit (its victim, a shot until it
// lands, a zone across its passes) keeps one; the last one to let go gives a pooled record
// back to the pool. A handle can be taken from any record in use, so a handler that only got
// a reference can keep the hit alive too.
class AttackInfoHandle {
public:
    AttackInfoHandle() = default;
    explicit AttackInfoHandle(AttackInfo* info);
    AttackInfoHandle(const AttackInfoHandle& other);
    AttackInfoHandle(AttackInfoHandle&& other) noexcept : info_(std::exchange(other.info_, nullptr)) {}
    AttackInfoHandle& operator=(const AttackInfoHandle& other);
    AttackInfoHandle& operator=(AttackInfoHandle&& other) noexcept;
    ~AttackInfoHandle() { Reset(); }

    void Reset();
    AttackInfo* get() const { return info_; }
    AttackInfo* operator->() const { return info_; }
    AttackInfo& operator*() const { return *info_; }
    explicit operator bool() const { return info_ != nullptr; }

private:
    AttackInfo* info_ = nullptr;
};

// One hit, from the blow or shot that made it to the victim's pipeline and every handler on
// the way. Records come from a pool (Create) and are shared through AttackInfoHandle.
class AttackInfo : public Kov::IPoolabeObject {
public:
    engine::Ref<HeroStateControl> srcUnit;   // the attacker; a hit without a living one is dropped
    engine::Ref<engine::GameObject> tgtUnit;  // what the hit aims at; zones set each target in turn
    bool isRange = false;                     // no melee distance test; the victim's FarGetDmg applies
    engine::BigInteger damage;                // physical damage
    float critical = 0.0f;                    // 0: no critical; else the damage factor rolled
    float lucky2 = 0.0f;                      // read only by the floating numbers
    engine::BigInteger magicDamage;
    bool isActiveSkill = false;
    engine::BigInteger totalDmg;  // written by the victim: the damage after the pipeline
    bool isFinish = false;
    bool isArea = false;
    bool isDouble = false;
    bool isSkill = false;
    bool isSkillFinish = false;
    bool isDot = false;
    bool isOnHit = true;  // may set off the attacker's on-hit reactions
    // The skill's card name: a view of the card row's own name (rows outlive every hit) or
    // of a literal, never of a temporary.
    std::string_view skillName;
    std::vector<std::string> damageType;  // element tags ("Fire", "Dark", ...)
    engine::Ref<engine::Transform> startPos;  // origin of a shot

    AttackInfo() = default;
    // Plain records (not pooled) for a caller that keeps one on its own.
    AttackInfo(const engine::BigInteger& dmg, const engine::BigInteger& fixMdmg, float penetArm, float penetReg,
               float criticalFactor, float lucky2Factor, const std::string& skillName);
    AttackInfo(const engine::BigInteger& dmg, float penetArm, float penetReg, float criticalFactor);
    AttackInfo(HeroStateControl* sUnit, HeroStateControl* tUnit, bool useAOE);
    AttackInfo(HeroAbillity* ability, HeroStateControl* tUnit, bool useAOE);
    AttackInfo(const AttackInfo& other);             // a copy (a zone's own hit); not pooled, no holders
    AttackInfo& operator=(const AttackInfo& other);  // fields only; holders and pool mark stay

    // The four forms from the pool, each answering the first handle on the record.
    static AttackInfoHandle Create(const engine::BigInteger& dmg, const engine::BigInteger& fixMdmg, float penetArm,
                                   float penetReg, float criticalFactor, float lucky2Factor,
                                   const std::string& skillName);
    static AttackInfoHandle Create(const engine::BigInteger& dmg, float penetArm, float penetReg,
                                   float criticalFactor);
    static AttackInfoHandle Create(HeroStateControl* sUnit, HeroStateControl* tUnit, bool useAOE);
    static AttackInfoHandle Create(HeroAbillity* ability, HeroStateControl* tUnit, bool useAOE);
    // A pooled record with the fields of `source`.
    static AttackInfoHandle CreateCopy(const AttackInfo& source);

    // Records handed out and not yet back.
    static int InUseCount();

    int holders() const { return holders_; }
    bool pooled() const { return pooled_; }

    void OnPull() override;
    void OnPush() override;

private:
    friend class AttackInfoHandle;
    static AttackInfoHandle Pulled();
    // Fields to the values every constructor starts from; kept capacities stay.
    void Clear();

    int holders_ = 0;
    bool pooled_ = false;
};

// The shared pool of hit records.
Kov::ObjectPool<AttackInfo>& AttackInfoPool();
