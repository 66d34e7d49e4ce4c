#include "game/combat/AOEDamage.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/co/WaitForSeconds.h"
#include "engine/core/GameObject.h"
#include "engine/core/Space.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "game/combat/EffectSpawn.h"
#include "game/combat/HeroAbillity.h"
#include "game/combat/HeroBuffAbillity.h"
#include "game/combat/HeroStateControl.h"
#include "game/combat/UnitStatsType.h"
#include "game/foundation/Utility.h"
#include "game/run/DetectInfo.h"
#include "game/run/TargetFinder.h"

namespace {

float Stat(const HeroAbillity* owner, UnitStatsType type) {
    return owner ? owner->stateCalulated.GetValue(type) : 0.0f;
}

// The passes' query lists, shared by every zone: one list per nesting level (a unit struck
// in one pass may start another zone's pass at once), so the list that has held the largest
// crowd any zone met serves them all, however many zone copies there are.
class QueryList {
public:
    QueryList() {
        static auto* lists = new std::vector<std::unique_ptr<std::vector<engine::GameObject*>>>();
        if (lists->size() <= depth_) {
            lists->push_back(std::make_unique<std::vector<engine::GameObject*>>());
            lists->back()->reserve(kCrowd);
        }
        list_ = (*lists)[depth_++].get();
    }
    ~QueryList() { --depth_; }
    QueryList(const QueryList&) = delete;
    QueryList& operator=(const QueryList&) = delete;
    std::vector<engine::GameObject*>& get() { return *list_; }

private:
    static constexpr size_t kCrowd = 64;  // room from the start: a larger crowd grows the list
    static inline size_t depth_ = 0;
    std::vector<engine::GameObject*>* list_ = nullptr;
};

}  // namespace

void AOEDamage::Awake() {
    pristine_ = static_cast<const AOEDamageFields&>(*this);
    hasPristine_ = true;
}

void AOEDamage::OnEnable() {
    if (usedBefore_ && hasPristine_) {
        // A pooled zone used again starts from its template's values; the creator overrides
        // some of them right after.
        static_cast<AOEDamageFields&>(*this) = pristine_;
    }
    usedBefore_ = true;
    checkDic.clear();
    hasBase_ = false;
    StartCoroutine(Gen());
}

void AOEDamage::OnDisable() {
    // A zone back in its pool holds no hit.
    attackInfo.Reset();
}

engine::Co AOEDamage::Gen() {
    co_await engine::WaitForSeconds(0.01f);
    if (isLoop || isLoopDamage) {
        StartCoroutine(GenLoop());
        // A repeating zone goes 1 s after its last pass, whether it was made with isLoop or
        // isLoopDamage (unless its creator removes it first).
        RemoveAfter(loopTime * static_cast<float>(loopCount) + 1.0f);
    } else {
        GenEffect();
        RemoveAfter(lifeTime > 0.0f ? lifeTime : 5.0f);
    }
    HeroStateControl* owner = attackInfo ? attackInfo->srcUnit.get() : nullptr;
    if (owner && owner->heroAbillity) {
        const float k = 1.0f + Stat(owner->heroAbillity.get(), UnitStatsType::AreaSize) * 0.01f;
        if (k > 1.0f) {
            transform().SetLocalScale(transform().localScale() * k);
            range *= k;
        }
    }
}

engine::Co AOEDamage::GenLoop() {
    co_await engine::WaitForSeconds(0.01f);
    for (int i = 0; i < loopCount; ++i) {
        GenEffect();
        co_await engine::WaitForSeconds(loopTime);
    }
}

void AOEDamage::Update() {
    if (moveSpeed > 0.0f) transform().Translate(direction * (moveSpeed * engine::Time::deltaTime), engine::Space::Self);
}

void AOEDamage::RemoveAfter(float seconds) { EffectSpawn::Remove(gameObject(), seconds); }

void AOEDamage::GenEffect() {
    if (!attackInfo) return;
    HeroStateControl* source = attackInfo->srcUnit.get();
    if (!source) return;
    TargetFinder* finder = TargetFinder::instance.get();
    if (!finder) return;

    DetectInfo query(range, false, true, false, true, true, FINDFIRST::NONE);
    query.boxCollider = collider;
    QueryList list;
    std::vector<engine::GameObject*>& hits = list.get();
    finder->DetectRange(query, gameObject(), isPlayer, hits);

    // Every pass starts from the hit as the zone first got it: the factor is applied once
    // per pass and the tags are added once, however many passes there are.
    AttackInfo& info = *attackInfo;
    if (!hasBase_) {
        hasBase_ = true;
        baseDamage_ = info.damage;
        baseMagicDamage_ = info.magicDamage;
        baseTagCount_ = info.damageType.size();
    }
    info.isArea = true;
    info.isOnHit = isOnHit;
    if (info.damageType.size() > baseTagCount_) info.damageType.resize(baseTagCount_);
    for (const std::string& tag : damageType) info.damageType.push_back(tag);
    info.damage = Utility::MultiWithFloat(baseDamage_, damageFactor);
    info.magicDamage = Utility::MultiWithFloat(baseMagicDamage_, damageFactor);

    // The handle keeps the record alive through every target's pipeline.
    const AttackInfoHandle hold = attackInfo;
    int taken = 0;
    for (size_t i = 0; i < hits.size(); ++i) {
        engine::GameObject* found = hits[i];
        if (maxTarget > 0 && taken >= maxTarget) break;
        ++taken;
        if (!found) continue;
        auto* unit = found->GetComponent<HeroStateControl>();
        if (!unit) continue;
        if (checkOneTime) {
            const int id = found->GetInstanceID();
            if (std::find(checkDic.begin(), checkDic.end(), id) != checkDic.end()) continue;
            checkDic.push_back(id);
        }
        if (hitEffect) {
            engine::Vector3 at = found->transform().position();
            if (isCenter) {
                if (auto* body = found->GetComponent<engine::Collider>()) at = body->bounds().center();
            }
            EffectSpawn::Spawn(hitEffect, at, engine::Quaternion::identity(), nullptr, 3.0f);
        }

        HeroStateControl* owner = info.srcUnit.get();
        HeroAbillity* ownerStats = owner ? owner->heroAbillity.get() : nullptr;
        HeroBuffAbillity* debuffs = unit->heroBuffAbillity.get();
        if (isFrost) {
            unit->Frozen(frostTime * (1.0f + Stat(ownerStats, UnitStatsType::FrozenTime) * 0.01f), isFrostForce);
            const float frozenDot = Stat(ownerStats, UnitStatsType::FrozenDotDmg);
            if (frozenDot > 0.0f && debuffs) {
                debuffs->SetDebuff("FrozenDmg", 1.0f, ownerStats,
                                   frozenDot * (1.0f + Stat(ownerStats, UnitStatsType::PSNDmg) * 0.01f));
            }
        }
        if (isStun) unit->Stun(stunTime * (1.0f + Stat(ownerStats, UnitStatsType::StunTime) * 0.01f), isStunForce);
        if (isNuckBack) unit->Knockback(0.3f, 3.0f);
        if (isThunder) unit->AddThunderCount(info);
        if (isSlow && debuffs) debuffs->SetDebuff("Slow", 0.0f, ownerStats, 0.0f);
        if (isFire && debuffs) debuffs->SetDebuff("Burn", 20.0f, ownerStats, static_cast<float>(fireDamage));

        info.tgtUnit = found;
        unit->GetDamage(info);
    }
}
