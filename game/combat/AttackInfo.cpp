/*
 * Hands out pooled hit records and counts who holds them. Pulled takes a record from the pool and
 * wraps it in its first handle, and the Create forms then fill in the fields they are given.
 * Copying a handle adds a holder. The last Reset pushes a pooled record back, where OnPush clears
 * it for the next hit. The count is a plain int, so the handles on one record belong on one
 * thread.
 */
#include "game/combat/AttackInfo.h"

namespace {
// Records out of the pool now: OnPull adds one, OnPush takes one off, InUseCount reads it. Plain
// records never touch it.
int inUse = 0;
}  // namespace

AttackInfoHandle::AttackInfoHandle(AttackInfo* info) : info_(info) {
    if (info_) ++info_->holders_;
}

AttackInfoHandle::AttackInfoHandle(const AttackInfoHandle& other) : info_(other.info_) {
    if (info_) ++info_->holders_;
}

AttackInfoHandle& AttackInfoHandle::operator=(const AttackInfoHandle& other) {
    if (this != &other) {
        AttackInfo* next = other.info_;
        // The new record is counted before the old one is let go. When both handles share a record
        // with two holders, its count runs 2, 3, 2 and never comes near zero.
        if (next) ++next->holders_;
        Reset();
        info_ = next;
    }
    return *this;
}

AttackInfoHandle& AttackInfoHandle::operator=(AttackInfoHandle&& other) noexcept {
    if (this != &other) {
        // The moved handle brings its own share of the count, so nothing is added. If both handles
        // were on one record, the count falls from 2 to 1, matching the one handle left.
        Reset();
        info_ = std::exchange(other.info_, nullptr);
    }
    return *this;
}

void AttackInfoHandle::Reset() {
    // The handle is emptied before the count is touched, so a second Reset, or the destructor
    // after a Reset, finds null and does nothing.
    AttackInfo* info = std::exchange(info_, nullptr);
    if (!info) return;
    // A plain record is counted too but never pushed: whoever made it still owns it.
    if (--info->holders_ > 0 || !info->pooled_) return;
    // Takes back the ownership that Pulled released from its unique_ptr.
    AttackInfoPool().Push(std::unique_ptr<AttackInfo>(info));
}

AttackInfo::AttackInfo(const engine::BigInteger& dmg, const engine::BigInteger& fixMdmg, float /*penetArm*/,
                       float /*penetReg*/, float criticalFactor, float lucky2Factor, const std::string& /*skillName*/)
    : damage(dmg), critical(criticalFactor), lucky2(lucky2Factor), magicDamage(fixMdmg) {}

AttackInfo::AttackInfo(const engine::BigInteger& dmg, float /*penetArm*/, float /*penetReg*/, float criticalFactor)
    : damage(dmg), critical(criticalFactor) {}

AttackInfo::AttackInfo(HeroStateControl* /*sUnit*/, HeroStateControl* /*tUnit*/, bool /*useAOE*/) {}

AttackInfo::AttackInfo(HeroAbillity* /*ability*/, HeroStateControl* /*tUnit*/, bool /*useAOE*/) {}

// The in-class initialisers have already set no holders and no pool mark, and the assignment
// leaves both alone.
AttackInfo::AttackInfo(const AttackInfo& other) : Kov::IPoolabeObject() { *this = other; }

AttackInfo& AttackInfo::operator=(const AttackInfo& other) {
    if (this == &other) return *this;
    srcUnit = other.srcUnit;
    tgtUnit = other.tgtUnit;
    isRange = other.isRange;
    damage = other.damage;
    critical = other.critical;
    lucky2 = other.lucky2;
    magicDamage = other.magicDamage;
    isActiveSkill = other.isActiveSkill;
    totalDmg = other.totalDmg;
    isFinish = other.isFinish;
    isArea = other.isArea;
    isDouble = other.isDouble;
    isSkill = other.isSkill;
    isSkillFinish = other.isSkillFinish;
    isDot = other.isDot;
    isOnHit = other.isOnHit;
    skillName = other.skillName;
    damageType = other.damageType;  // assignment keeps this record's capacity
    startPos = other.startPos;
    return *this;
}

Kov::ObjectPool<AttackInfo>& AttackInfoPool() {
    // Never destroyed: a record may be let go by an object torn down at exit.
    static auto* pool = new Kov::ObjectPool<AttackInfo>(64);
    return *pool;
}

int AttackInfo::InUseCount() { return inUse; }

// Sets the mark that Reset looks for; without it the last handle would let go and the record would
// not return.
void AttackInfo::OnPull() {
    pooled_ = true;
    ++inUse;
}

void AttackInfo::OnPush() {
    --inUse;
    // Clearing here rather than on the next pull also drops the references to both units while the
    // record waits in the pool.
    Clear();
}

void AttackInfo::Clear() {
    srcUnit.Reset();
    tgtUnit.Reset();
    isRange = false;
    damage = 0;
    critical = 0.0f;
    lucky2 = 0.0f;
    magicDamage = 0;
    isActiveSkill = false;
    totalDmg = 0;
    isFinish = false;
    isArea = false;
    isDouble = false;
    isSkill = false;
    isSkillFinish = false;
    isDot = false;
    // The one flag whose resting value is true. A field added to the class needs a line here and
    // in operator=, or a reused record carries over the last hit's value.
    isOnHit = true;
    skillName = {};
    damageType.clear();
    startPos.Reset();
}

AttackInfoHandle AttackInfo::Pulled() {
    std::unique_ptr<AttackInfo> record = AttackInfoPool().Pull();
    // The record leaves its unique_ptr, and from here the count alone decides its life; the handle
    // raises it from 0 to 1.
    return AttackInfoHandle(record.release());
}

// The name argument is not stored: skillName is a view, and the string passed here may be a
// temporary. ShootArrow sets the name itself from the card row.
AttackInfoHandle AttackInfo::Create(const engine::BigInteger& dmg, const engine::BigInteger& fixMdmg, float /*penetArm*/,
                                    float /*penetReg*/, float criticalFactor, float lucky2Factor,
                                    const std::string& /*skillName*/) {
    AttackInfoHandle handle = Pulled();
    handle->damage = dmg;
    handle->magicDamage = fixMdmg;
    handle->critical = criticalFactor;
    handle->lucky2 = lucky2Factor;
    return handle;
}

AttackInfoHandle AttackInfo::Create(const engine::BigInteger& dmg, float /*penetArm*/, float /*penetReg*/,
                                    float criticalFactor) {
    // The fields not written here, such as magicDamage and lucky2, keep their cleared values.
    AttackInfoHandle handle = Pulled();
    handle->damage = dmg;
    handle->critical = criticalFactor;
    return handle;
}

AttackInfoHandle AttackInfo::Create(HeroStateControl* /*sUnit*/, HeroStateControl* /*tUnit*/, bool /*useAOE*/) {
    return Pulled();
}

AttackInfoHandle AttackInfo::Create(HeroAbillity* /*ability*/, HeroStateControl* /*tUnit*/, bool /*useAOE*/) {
    return Pulled();
}

AttackInfoHandle AttackInfo::CreateCopy(const AttackInfo& source) {
    // The assignment that follows copies fields only, so the new record keeps its count of 1
    // however many holders the source has.
    AttackInfoHandle handle = Pulled();
    *handle = source;
    return handle;
}
