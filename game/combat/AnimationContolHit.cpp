// Hit delivery of the animation controller: the hit records of basic and finishing blows,
// handed to the victim at once (melee), to a shot that carries them (ranged) or to a zone
// that spreads them; castle blocks lose fixed amounts instead.
#include <string>
#include <vector>

#include "engine/anim/AnimationEvent.h"
#include "engine/anim/Animator.h"
#include "engine/co/WaitForSeconds.h"
#include "engine/core/Random.h"
#include "engine/physics/LayerMask.h"
#include "game/cards/CardManager.h"
#include "game/combat/AOEDamage.h"
#include "game/combat/AnimManager.h"
#include "game/combat/AnimationContol.h"
#include "game/combat/AttackInfo.h"
#include "game/combat/ClassAttack.h"
#include "game/combat/EnemyType.h"
#include "game/combat/HeroAbillity.h"
#include "game/combat/HeroBuffAbillity.h"
#include "game/combat/HeroShootObj.h"
#include "game/combat/HeroStateControl.h"
#include "game/economy/QuestManager.h"
#include "game/foundation/Utility.h"
#include "game/run/CasleBlock.h"
#include "game/run/DetectInfo.h"
#include "game/run/TargetFinder.h"
#include "game/shell/AudioManager.h"

using engine::BigInteger;

namespace {

// A null object answers false, so callers can pass a target without testing it first.
bool OnLayer(const engine::GameObject* go, std::string_view a, std::string_view b) {
    return go && (go->layer == engine::LayerMask::NameToLayer(a) || go->layer == engine::LayerMask::NameToLayer(b));
}

bool OnUnitLayer(const engine::GameObject* go) { return OnLayer(go, "PlayerCharacter", "EnemyCharacter"); }

// Answers false without a card manager. The row found for the name is read at once, so it must not
// be null; an empty cardname on it counts as not owning the card.
bool OwnsCard(std::string_view name) {
    return CardManager::instance && !CardManager::instance->GetEquipedCardDataByWay(name).first->cardname.empty();
}

}  // namespace

// Binds the clip event names to methods of this component. It needs the player to exist already,
// because without one it returns and no hit event reaches this code. Each token is stored beside
// its event name in eventTokens_.
void AnimationContol::RegisterHitEventHandlers() {
    engine::Animator* player = _StatePlayer.get();
    if (!player) return;
    const engine::Ref<AnimationContol> self = this;
    auto on = [&](const std::string& name, void (*body)(AnimationContol&, const engine::AnimationEvent&)) {
        const int token = player->AddEventHandler(name, [self, body](const engine::AnimationEvent& e) {
            // The handler goes through a Ref and tests it on each event, since the animator holds
            // the handler independently of this component and could still raise the event after
            // the component is gone.
            if (AnimationContol* control = self.get()) body(*control, e);
        });
        eventTokens_.emplace_back(name, token);
    };
    on("Hit", [](AnimationContol& c, const engine::AnimationEvent& e) { c.Hit(e.floatParameter); });
    on("FinishHit", [](AnimationContol& c, const engine::AnimationEvent& e) { c.FinishHit(e.floatParameter); });
    on("Slash", [](AnimationContol& c, const engine::AnimationEvent&) { c.Slash(); });
    on("Shoot", [](AnimationContol& c, const engine::AnimationEvent& e) { c.Shoot(e.stringParameter); });
    on("ResetFinish", [](AnimationContol& c, const engine::AnimationEvent&) { c.ResetFinish(); });
    on("OnHit", [](AnimationContol& c, const engine::AnimationEvent&) { c.OnHit(); });
    on("OnSkillHit", [](AnimationContol& c, const engine::AnimationEvent&) { c.OnSkillHit(); });
    on(std::string(SkillFinishEventName),
       [](AnimationContol& c, const engine::AnimationEvent& e) { c.SkillFinish(e.stringParameter); });
}

// Builds a record from the unit's current stats, with zero damage, power and penetration when
// there is no ability component. With damage 200, power 50, adFactor 1.5 and apFactor 2, a normal
// hit carries 300 physical and 100 magic; the same call with isSkill carries 0 physical and 400
// magic.
AttackInfoHandle AnimationContol::CreateAttackInfo(float adFactor, float apFactor, engine::GameObject* target,
                                                   HeroStateControl* src, bool isSkill, bool isSkillFinish) {
    HeroAbillity* ability = heroAbillity.get();
    const BigInteger damage = ability ? ability->GetDamage() : BigInteger(0);
    const BigInteger power = ability ? ability->GetAbilPower() : BigInteger(0);
    const float penet = ability ? ability->GetPenet() : 0.0f;
    const float penetReg = ability ? ability->GetPanetReg() : 0.0f;
    AttackInfoHandle r = AttackInfo::Create(Utility::MultiWithFloat(damage, adFactor),
                                            Utility::MultiWithFloat(power, apFactor), penet, penetReg, 0.0f, 0.0f, "");
    r->isSkillFinish = isSkillFinish;
    // The first argument is the finishing-blow flag, and it is false here whatever kind of blow is
    // being built. LaunchShot rolls both values again with its own flag.
    r->critical = ability ? ability->CriticalDamage(false, isSkill, false) : 0.0f;
    r->lucky2 = ability ? ability->Lucky2Damage(false, isSkill, false) : 0.0f;
    r->magicDamage = Utility::MultiWithFloat(power, apFactor);
    if (isSkill) {
        // A skill hit carries all of it as magic damage.
        r->magicDamage += Utility::MultiWithFloat(damage, adFactor);
        r->damage = 0;
    }
    r->isSkill = isSkill;
    r->tgtUnit = target;
    r->srcUnit = src;
    return r;
}

// Delivers the record straight to the victim. The blow is dropped unless the unit's present target
// is still the one stored in hitTarget, so callers must set hitTarget before calling; this also
// covers a target switch during the wait in DoubleAttack.
void AnimationContol::HitBegin(float adFactor, float apFactor, bool isFinish, bool isSkill, bool isSkillFinish,
                               bool isDouble) {
    HeroStateControl* own = stateControl.get();
    engine::GameObject* aim = own ? own->target.get() : nullptr;
    if (!aim || hitTarget.get() != aim) return;
    if (classAttack) {
        if (classAttack->attackHitSound) AudioManager::PlaySound(classAttack->attackHitSound, engine::Vector3::zero(), 0);
        if (classAttack->hitEffect.HasEffect()) GenAnimEffect(classAttack->hitEffect, false, false, 3.0f);
    }
    // The sound and hit effect above have already played by now, so they also appear for a target
    // that takes no damage here, such as a castle block or a dying unit.
    if (!OnUnitLayer(aim)) return;
    HeroStateControl* victim = aim->GetComponent<HeroStateControl>();
    if (!victim || victim->isDying) return;
    AttackInfoHandle r = CreateAttackInfo(adFactor, apFactor, aim, own, isSkill, false);
    r->isArea = false;
    r->isFinish = isFinish;
    r->isSkillFinish = isSkillFinish;
    r->isDouble = isDouble;
    r->isSkill = isSkill;
    victim->GetDamage(r);
}

// The factors are fixed when the coroutine starts, but the target is looked up again by HitBegin
// after the wait. For a finishing blow the notice goes out first, so it is given even if HitBegin
// then drops the blow.
engine::Co AnimationContol::DoubleAttack(float adFactor, float apFactor, bool isFinish, bool isSkill,
                                         bool isSkillFinish) {
    co_await engine::WaitForSeconds(0.1f);
    if (isFinish) OnHitFinish();
    HitBegin(adFactor, apFactor, isFinish, isSkill, isSkillFinish, true);
}

// Handles the basic-hit event. A unit target gets the slash, the sound and then either a shot or a
// melee blow; a castle block gets a shot or a fixed loss. Nothing happens without a target or
// against a dying unit.
void AnimationContol::Hit(float value) {
    HeroStateControl* own = stateControl.get();
    engine::GameObject* aim = own ? own->target.get() : nullptr;
    if (!aim) return;
    hitTarget = aim;

    if (HeroStateControl* victim = aim->GetComponent<HeroStateControl>()) {
        if (victim->isDying) return;
        if (basicShashEffect && basicShashEffect->valid()) {
            EffectObject slash;
            slash.effect = basicShashEffect;
            slash.genPos = GenShootEffectType::Origin;
            if (engine::GameObject* copy = GenAnimEffect(slash, false, false, 3.0f)) {
                copy->transform().LookAt(aim->transform().position());
                if (auto* zone = copy->GetComponent<AOEDamage>()) {
                    const bool player = own->isPlayer;
                    // A player's zone scales physical damage by the event value, so 0.5 gives
                    // half, and a value of 0 or less gives the zone no record from here. Other
                    // units ignore the value and use a factor of 1.
                    if (!player || value > 0) {
                        zone->attackInfo = CreateAttackInfo(player ? value : 1.0f, 0, aim, own, false, false);
                        zone->attackInfo->isSkill = false;
                        zone->attackInfo->isOnHit = false;
                        zone->isPlayer = player;
                    }
                }
            }
        }
        if (hitSound) AudioManager::PlaySound(hitSound, engine::Vector3::zero(), 0);
        // The effect found under hitEffectKey decides between shot and melee. Without an animation
        // manager an empty EffectObject is used instead.
        const EffectObject e = AnimManager::instance ? AnimManager::instance->FindEffectObject(hitEffectKey) : EffectObject{};
        if (e.HasEffect()) {
            if (!OnUnitLayer(aim)) return;
            AttackInfoHandle r = ShootArrow(e, BigInteger(0), BigInteger(0), victim, false, false, false, false, false, true);
            if (r) OnEventBasicHitStart.Invoke(*r);
            // For a shot, the double value only decides whether a second one follows; the second
            // carries the shooter's full damage again. In the melee branch below, the value also
            // scales the second blow: 0.5 with an event value of 1 gives a physical factor of 0.5.
            const float d = heroAbillity ? heroAbillity->DoubleDamage(false, false) : 0.0f;
            if (d > 0) {
                StartCoroutine(DoubleAttackShoot(0.1f, e, BigInteger(0), BigInteger(0), engine::Ref<HeroStateControl>(victim),
                                                 false, false, false, false));
            }
        } else {
            HitBegin(1, 0, false, false, false, false);
            const float d = heroAbillity ? heroAbillity->DoubleDamage(false, false) : 0.0f;
            if (d > 0) StartCoroutine(DoubleAttack(d * value, 0, false, false, false));
        }
        return;
    }

    // Reached only when the target has no HeroStateControl, because the unit branch above always
    // returns.
    if (CasleBlock* block = aim->GetComponent<CasleBlock>()) {
        const EffectObject e = AnimManager::instance ? AnimManager::instance->FindEffectObject(hitEffectKey) : EffectObject{};
        if (e.HasEffect()) {
            if (!OnLayer(aim, "PlayerCastle", "EnemyCastle")) return;
            ShootArrowCastle(e, BigInteger(0), BigInteger(0), block, false, false, false, false, false);
        } else {
            // The loss depends on the attacker's type alone: 3 for EPIC, 5 for STAGEBOSS and 1 for
            // the others. Stats, criticals and the event value play no part.
            const EnemyType type = own->enemyType;
            block->GetDamage(type == EnemyType::EPIC ? 3.0f : type == EnemyType::STAGEBOSS ? 5.0f : 1.0f);
        }
    }
}

// Handles the finishing-blow event: it settles on a living unit, works out the physical and magic
// factors, then delivers through a zone or a melee blow, as the class's finishing row dictates.
void AnimationContol::FinishHit(float value) {
    HeroStateControl* own = stateControl.get();
    if (!own) return;
    float f = value;
    if (!own->target) own->DetectTarget(true, -1);
    engine::GameObject* aim = own->target.get();
    if (!aim) return;
    hitTarget = aim;
    HeroStateControl* victim = aim->GetComponent<HeroStateControl>();
    // A dying target is replaced by a new detection, tried once. hitTarget is updated with it,
    // because HitBegin compares the two.
    if (victim && victim->isDying) {
        own->DetectTarget(true, -1);
        aim = own->target.get();
        hitTarget = aim;
        if (!aim) return;
        victim = aim->GetComponent<HeroStateControl>();
    }
    if (!victim) return;  // a castle block gets no finishing blow

    if (OwnsCard("RogueAssasin0") && TargetFinder::instance) {
        static std::vector<engine::GameObject*> found;  // reused: finishing blows come often
        const DetectInfo query(100, true, true, false, true, true, FINDFIRST::NONE);
        if (TargetFinder::instance->DetectRange(query, Unit(), own->isPlayer, found) > 0) own->target = found.front();
    }
    // With this card, a negative event value marks a skill finish and its size becomes the factor:
    // -1.5 gives f = 1.5 with skillFinish true.
    const bool skillFinish = OwnsCard("ClassDagger0") && value < 0;
    if (skillFinish) f = -value;

    HeroBuffAbillity* buffs = heroBuffAbillity.get();
    if (own->isPlayer) {
        OnHitFinish();
        if (buffs) {
            // ThreeHit takes the factor and returns its replacement, so the card bonus on the next
            // line multiplies the already adjusted value. Only player units get these two steps;
            // the magic factor below is worked out for any unit with a buff component.
            f = buffs->ThreeHit(f);
            f *= buffs->GetNormalAttackAddDmg("ClassSword0_7");
        }
    }
    float ap = 0;
    if (buffs) {
        ap = buffs->MagicThreeHit("SFWM5", ap);
        ap = buffs->MagicThreeHit("MSWM4", ap);
    }

    if (!classAttack) return;
    const std::vector<std::string>& finishes = classAttack->GetCurFinishList();
    if (finishes.empty()) return;  // a class without finishing rows
    const AttackAnimStruct a = classAttack->GetAttackAnim(finishes.front());
    // Stored on the class rather than used once, so a later Slash event shows this finishing slash
    // too until the field is set again.
    classAttack->slashEffect = a.slashEffect;
    if (classAttack->slashEffect.HasEffect()) GenAnimEffect(classAttack->slashEffect, false, true, 3.0f);

    if (a.aoeEffect.HasEffect()) {
        auto arm = [&](engine::GameObject* z) {
            AOEDamage* zone = z ? z->GetComponent<AOEDamage>() : nullptr;
            if (!zone) return;
            // The record is built with isSkill false, which keeps the damage physical, and flagged
            // as a skill only afterwards. Passing true here would move the damage into the magic
            // field.
            zone->attackInfo = CreateAttackInfo(f, 0, hitTarget.get(), own, false, skillFinish);
            zone->attackInfo->isSkill = true;
            zone->isPlayer = own->isPlayer;
        };
        engine::GameObject* z = GenAnimEffect(a.aoeEffect, false, false, 3.0f);
        // Without a zone component on the spawned copy, the blow ends here with neither damage nor
        // a double.
        if (!z || !z->GetComponent<AOEDamage>()) return;
        arm(z);
        const float d = heroAbillity ? heroAbillity->DoubleDamage(true, false) : 0.0f;
        // The double spawns a second zone at the same factor f; the size of d does not matter.
        if (d > 0) arm(GenAnimEffect(a.aoeEffect, false, false, 3.0f));
        return;
    }
    if (a.shootObj.HasEffect()) return;  // a shooting class's finishing clip delivers nothing here

    HitBegin(f, ap, true, false, skillFinish, false);
    const float d = heroAbillity ? heroAbillity->DoubleDamage(true, false) : 0.0f;
    // Both factors shrink or grow with d: f = 2, ap = 0.5 and d = 0.5 give a second blow of 1 and
    // 0.25.
    if (d > 0) StartCoroutine(DoubleAttack(d * f, d * ap, true, false, skillFinish));
}

// Called by FinishHit and again by DoubleAttack, so a doubled melee finishing blow checks the
// quest twice. Units other than the player's are ignored.
void AnimationContol::OnHitFinish() {
    if (stateControl && stateControl->isPlayer && QuestManager::instance) QuestManager::instance->CheckQuest("FinishBlow");
}

void AnimationContol::OnBasicAttack(AttackInfo& totalDmg) { OnEventBasicHitStart.Invoke(totalDmg); }

// Shared by unit and castle shots. The record is returned even when no effect was spawned or the
// copy has no HeroShootObj, so a filled handle does not prove that a shot is in flight.
AttackInfoHandle AnimationContol::LaunchShot(const EffectObject& effectData, engine::GameObject* target, bool isFinish,
                                             bool _isSkill, bool isDouble, bool isSkillFinish, bool isOnHit) {
    engine::GameObject* c = GenAnimEffect(effectData, false, false, 3.0f);
    HeroStateControl* own = stateControl.get();
    AttackInfoHandle r = CreateAttackInfo(1, 0, target, own, _isSkill, false);
    r->isRange = true;
    r->srcUnit = own;
    r->isSkillFinish = isSkillFinish;
    r->tgtUnit = target;
    r->isArea = false;
    r->isFinish = isFinish;
    r->isSkill = _isSkill;
    r->isDouble = isDouble;
    // Replaces the rolls made in CreateAttackInfo, which did not know whether this is a finishing
    // blow.
    if (HeroAbillity* ability = heroAbillity.get()) {
        r->critical = ability->CriticalDamage(isFinish, _isSkill, false);
        r->lucky2 = ability->Lucky2Damage(isFinish, _isSkill, false);
    }
    r->isOnHit = isOnHit;
    // Comes last so that the shot receives a record with all its fields set.
    if (HeroShootObj* shot = c ? c->GetComponent<HeroShootObj>() : nullptr) shot->InitShoot(r, &c->transform());
    return r;
}

AttackInfoHandle AnimationContol::ShootArrow(const EffectObject& effectData, const BigInteger& /*dmg*/,
                                             const BigInteger& /*fixMagicDmg*/, HeroStateControl* target,
                                             bool /*isSkillShot*/, bool isFinish, bool _isSkill, bool isDouble,
                                             bool isSkillFinish, bool isOnHit) {
    // The empty handle tells callers that nothing was fired; they test it before raising
    // OnEventBasicHitStart.
    if (!target || target->isDying || !effectData.HasEffect()) return {};
    return LaunchShot(effectData, target->gameObject(), isFinish, _isSkill, isDouble, isSkillFinish, isOnHit);
}

// Unlike the unit version it drops the record, so a shot at a castle block does not raise
// OnEventBasicHitStart from here.
void AnimationContol::ShootArrowCastle(const EffectObject& effectData, const BigInteger& /*dmg*/,
                                       const BigInteger& /*fixMagicDmg*/, CasleBlock* target, bool /*isSkillShot*/,
                                       bool isFinish, bool _isSkill, bool isDouble, bool isSkillFinish) {
    if (!target || !effectData.HasEffect()) return;
    LaunchShot(effectData, target->gameObject(), isFinish, _isSkill, isDouble, isSkillFinish, true);
}

// The effect and amounts are taken by value because the coroutine outlives the caller's locals.
// The target is a Ref and is tested after the wait, as it may have died or gone in the meantime.
engine::Co AnimationContol::DoubleAttackShoot(float time, EffectObject effect, BigInteger dmg, BigInteger fixMagicDmg,
                                              engine::Ref<HeroStateControl> target, bool /*isSkillShot*/, bool isFinish,
                                              bool isSkill, bool isSkillFinish) {
    co_await engine::WaitForSeconds(time);
    if (!target || target->isDying) co_return;
    AttackInfoHandle r = ShootArrow(effect, dmg, fixMagicDmg, target.get(), false, isFinish, isSkill, true,
                                    isSkillFinish, true);
    if (r) OnEventBasicHitStart.Invoke(*r);
}

void AnimationContol::Slash() {
    if (classAttack && classAttack->slashEffect.HasEffect()) GenAnimEffect(classAttack->slashEffect, false, true, 3.0f);
}

// Draws against the FinishReset stat as a percentage: 25 succeeds about one time in four, and 0
// never does. Success sets attackCount to the size of the attack list, one past its last index, so
// a list of four gives 4.
void AnimationContol::ResetFinish() {
    HeroAbillity* ability = heroAbillity.get();
    if (!ability || !classAttack) return;
    if (engine::Random::Range(0.0f, 100.0f) < ability->stateCalulated.GetValue(UnitStatsType::FinishReset)) {
        attackCount = static_cast<int>(classAttack->GetCurAttackList().size());
    }
}
