#pragma once

#include <string>

#include "engine/core/Copyable.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "game/combat/AttackInfo.h"

class HeroAbillity;
class HeroStateControl;

// A unit's debuff procs, its thunder counter, its stun and freeze markers and its flat
// move-speed modifier.
class HeroBuffAbillity : public engine::Copyable<HeroBuffAbillity> {
public:
    bool stunEffectPosCustom = false;  // template: place the stun marker at stunEffectPos
    engine::Vector3 stunEffectPos;
    float moveSpeed = 0.0f;  // added to the computed move speed; skill effects add and take back
    engine::Ref<HeroStateControl> stateControl;
    engine::Ref<HeroAbillity> heroAbillity;
    int thunderCount = 0;
    engine::Ref<engine::GameObject> stunObjectInstance;
    engine::Ref<engine::GameObject> frozenObjectInstance;

    HeroBuffAbillity() = default;
    // A copy takes its own siblings when it wakes and has no markers.
    HeroBuffAbillity(const HeroBuffAbillity& other);

    // Called when the unit's battle starts.
    void Init() { moveSpeed = 0.0f; }
    // Counts a thunder proc; true on every ("Thunder" + 1)-th call.
    bool ThunderCount();
    // The stun marker over the unit (hidden, not destroyed, when the stun ends).
    void ActiveStunEffect(bool active);
    // The freeze marker on the unit, hidden again after time seconds.
    void ActiveFrozenEffect(bool active, float time);

    // Fixed answers of the attack hooks.
    float ThreeHit(float value) const { return value; }
    float MagicThreeHit(const std::string& /*type*/, float /*value*/) const { return 0.0f; }
    float GetNormalAttackAddDmg(const std::string& /*type*/) const { return 1.0f; }
    float NormalAttackAddDmg(const std::string& /*type*/) const { return 0.0f; }
    float FinishFire(const std::string& /*type*/, engine::GameObject* /*target*/) const { return 0.0f; }

    // ---- Debuffs from hits and the skill effects of owned cards ----
    // "Burn", "Slow", "FrozenDmg" or "HealBan" on this unit from src; nothing without a source.
    void SetDebuff(const std::string& type, float v, HeroAbillity* src, float dmgFactor);
    // Spawns the skill effect of the owned card `type`; always answers no record.
    AttackInfoHandle GenSkillEffect(const std::string& type);

protected:
    void Awake() override;

private:
    // Hides the freeze marker after its time.
    engine::Co HideFrozenAfter(float time);
    void HideFrozen();

    // The markers while they are hidden, shown again by the next stun or freeze: a unit
    // stunned or frozen again and again makes each marker once.
    engine::Ref<engine::GameObject> parkedStun_;
    engine::Ref<engine::GameObject> parkedFrozen_;
    engine::Vector3 frozenScale_{1, 1, 1};  // the freeze marker's own scale, before the unit's factor
    engine::Coroutine frozenTimer_;
};
