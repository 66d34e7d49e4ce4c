// The damage side of a unit: the hit pipeline, the attacker's on-hit reactions and procs,
// crowd control, shields, the under-half reaction and the floating numbers.
#include <algorithm>
#include <cmath>
#include <exception>
#include <string_view>
#include <vector>

#include "engine/anim/Ease.h"
#include "engine/co/WaitForSeconds.h"
#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/ScratchList.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "game/cards/CardManager.h"
#include "game/combat/AOEDamage.h"
#include "game/combat/AnimManager.h"
#include "game/combat/AnimationContol.h"
#include "game/combat/EffectObject.h"
#include "game/combat/EffectPool.h"
#include "game/combat/HeroAbillity.h"
#include "game/combat/HeroBuffAbillity.h"
#include "game/combat/HeroShootObj.h"
#include "game/combat/HitCounter.h"
#include "game/combat/HeroStateControl.h"
#include "game/foundation/GoogleDataManager.h"
#include "game/foundation/HighNumber.h"
#include "game/foundation/Utility.h"
#include "game/foundation/data/CardData.h"
#include "game/run/DetectInfo.h"
#include "game/run/MeterManager.h"
#include "game/run/TargetFinder.h"
#include "game/run/ZrGameManager.h"
#include "game/shell/AudioManager.h"
#include "game/shell/OverlayHP.h"
#include "game/shell/UIOverlayState.h"

namespace {

using engine::BigInteger;
using ST = UnitStatsType;

// Without a game manager this is false, so units take no damage before one exists.
bool InPlay() {
    const ZrGameManager* game = ZrGameManager::instance.get();
    return game && game->gameState == ZrGameManager::GAME_STATE::GAME_STATE_PLAY;
}

// Height is left out, so a unit standing on raised ground counts as no farther away than one on
// the flat.
float GroundDistance(const engine::Vector3& a, const engine::Vector3& b) {
    const float dx = a.x - b.x;
    const float dz = a.z - b.z;
    return std::sqrt(dx * dx + dz * dz);
}

// A General float; 0 with a log line when the data lacks it.
float GeneralFloat(const char* key) {
    const GoogleDataManager* data = GoogleDataManager::instance.get();
    if (!data) return 0.0f;
    try {
        return data->GetGeneralValue<float>(key);
    } catch (const std::exception& e) {
        engine::Debug::LogError(std::string("General value missing: ") + e.what());
        return 0.0f;
    }
}

// Without an AnimManager this gives an empty EffectObject, which callers detect with HasEffect().
EffectObject FindEffect(const char* key) {
    const AnimManager* manager = AnimManager::instance.get();
    return manager ? manager->FindEffectObject(key) : EffectObject{};
}

// A pooled copy of tpl at pos, given back after seconds.
void SpawnFor(const engine::Template* tpl, const engine::Vector3& pos, float seconds,
              engine::Transform* parent = nullptr) {
    // A null or invalid template is ignored, so callers can pass a Resources::Load result
    // unchecked.
    if (!tpl || !tpl->valid()) return;
    EffectPool* pool = EffectPool::Get();
    if (!pool) return;
    const EffectPool::Handle handle = pool->Spawn(tpl, pos, engine::Quaternion::identity(), parent);
    if (handle) pool->ReturnAfter(handle, seconds);
}

bool HasTag(const AttackInfo& info, std::string_view tag) {
    return std::find(info.damageType.begin(), info.damageType.end(), tag) != info.damageType.end();
}

BigInteger Scaled(const BigInteger& value, float factor) { return Utility::MultiWithFloat(value, factor); }

// Tags the buffers of the near-damage queries, reused from hit to hit.
struct NearQuery {};

}  // namespace

void HeroStateControl::GetDamage(const AttackInfoHandle& info) {
    if (info) GetDamage(*info);
}

// The hit runs in a fixed order: reach check, dodge, on-hit procs, attacker bonuses, critical,
// block, the victim's reductions, then shield and health. The record is passed by reference and
// changed on the way, and the events hand that same record to their handlers. Procs can call back
// into this method for the same unit before the outer hit has been applied.
void HeroStateControl::GetDamage(AttackInfo& info) {
    const AttackInfoHandle keep(&info);  // the record outlives whatever a handler lets go of
    if (isDying || !InPlay()) return;
    // Handlers and procs run below, so later steps ask this reference again and test the result
    // instead of relying on src.
    const engine::Ref<HeroStateControl> srcRef = info.srcUnit;
    HeroStateControl* src = srcRef.get();
    if (!src) return;
    HeroAbillity* ability = heroAbillity.get();
    if (!ability) return;

    // A blow from beyond the attacker's reach does not land.
    if (!info.isRange && !info.isArea) {
        // An attacker without an ability has reach 0, so its blow lands only from under 0.5 away.
        // With a range of 2, a blow from 2.4 lands and one from 2.5 does not.
        const float range = src->heroAbillity ? src->heroAbillity->GetRange() : 0.0f;
        if (GroundDistance(transform().position(), src->transform().position()) >= range + 0.5f) return;
    }

    // This comes before the dodge roll, so even a dodged blow shows its hit effects.
    Shake(info);

    BigInteger d = info.damage;
    BigInteger m = info.magicDamage;
    BigInteger total;
    if (info.isDot) {
        // A damage-over-time tick skips dodge, procs, critical, block and armour: 30 physical and
        // 20 magic cost exactly 50.
        total = d + m;
    } else {
        // A dodge ends the hit here, before any proc, event, hit count or mana gain.
        if (Dodge()) return;
        if (AnimationContol* anim = animationContol.get()) anim->TakeDamage();
        // The procs run before BonusFactor, so a stun or freeze started by this hit already counts
        // towards its own bonus. They can also hurt or kill this unit through a nested GetDamage.
        OnHit(info);

        const bool playerAttacker = srcRef && srcRef->isPlayer;
        if (playerAttacker && !info.isArea && srcRef->heroAbillity) {
            // The factor multiplies both parts of the hit; zero or less means that it does not
            // apply.
            const float f = srcRef->heroAbillity->HeadShotDamage(info.isFinish, info.isSkill);
            if (f > 0.0f) {
                d = Scaled(d, f);
                m = Scaled(m, f);
            }
        }
        float b = playerAttacker ? BonusFactor(info, *srcRef.get()) : 1.0f;
        // A critical value is a multiplier and 0 means none: a bonus factor of 1.2 with a critical
        // of 2 gives 2.4.
        if (info.critical > 0.0f) {
            b *= info.critical;
            if (criticalEffect.valid() && HasCollider()) SpawnFor(&criticalEffect, ColliderCenter(), 2.0f);
        }
        if (Block()) b *= 0.5f + ability->stateCalulated.GetValue(ST::BlockPer) * 0.01f;
        d = Scaled(d, b);
        m = Scaled(m, b);
        // The reductions change d and m in place and come last, so the flat armour inside them is
        // taken from the fully multiplied hit.
        ReduceDamage(info, d, m, !info.isRange);
        total = d + m;
    }

    // This is stored before the event so that handlers can read the reduced amount. Health is
    // later taken from the local total, so a handler that changes totalDmg affects only the meter.
    info.totalDmg = total;
    HitCounter::CountHit();
    OnEventHit.Invoke(info);

    HeroStateControl* attacker = srcRef.get();
    const bool selfHit = attacker == this;  // a DoT tick carries its victim as source
    // Only player damage to non-player units is metered, and overkill counts in full: a hit of 500
    // on a unit with 100 health adds 500.
    if (attacker && attacker->isPlayer && !isPlayer) {
        if (MeterManager* meter = MeterManager::instance.get()) {
            static const std::string kNoName;  // both arms name a kept text: no copy per hit
            const std::string& name = attacker->heroAbillity ? attacker->heroAbillity->unitName : kNoName;
            meter->AddDamage(name, info.totalDmg);
        }
    }

    // Equality kills: 80 health and 20 shield do not survive a hit of 100. Health and shield are
    // read here, after the procs and events, so what nested hits took is already gone.
    if (ability->curHP + ability->curSH <= total) {
        if (attacker && attacker->isPlayer && !selfHit) {
            if (info.isOnHit) attacker->Blood(total);
            const float perKill = attacker->heroAbillity ? attacker->heroAbillity->stateCalulated.GetValue(ST::HealPerkill) : 0.0f;
            if (perKill > 0.0f) attacker->Heal(BigInteger(perKill));
        }
        ability->curHP = 0;
        ability->curSH = 0;
        if (isDying) return;  // a nested hit has killed the unit already
        if (OverlayHP* bar = overLay.get()) bar->UpdateHP(0.0f);
        // The flag is set before the death events and Die(), so a hit that a handler deals to this
        // unit is turned away at the top of GetDamage.
        isDying = true;
        HitCounter::CountKill(isPlayer);
        const engine::Vector3 deathPos = ColliderCenter() + engine::Vector3(0.0f, 1.0f, 0.0f);
        for (const engine::Template& effect : dieEffectList) {
            if (!effect.valid()) continue;
            if (dieSound) AudioManager::PlaySound(dieSound, engine::Vector3(), 0);
            SpawnFor(&effect, deathPos, 2.0f);
        }
        DamageOverlay(info, d, m, true);
        OnEventDie.Invoke(info);
        // A unit that dies to its own record, as with a DoT tick, raises no kill event.
        if (HeroStateControl* killer = srcRef.get(); killer && killer != this) killer->OnEventKill.Invoke(info);
        Die();
    } else {
        // The shield is used up before health: with 30 shield and 100 health, a hit of 50 leaves
        // no shield and 80 health. The overflow has to be worked out before curSH is cleared.
        if (ability->curSH > 0 && ability->curSH >= total) {
            ability->curSH -= total;
        } else if (ability->curSH > 0) {
            ability->curHP -= total - ability->curSH;
            ability->curSH = 0;
        } else {
            ability->curHP -= total;
        }
        // The flag is set before the reaction runs, so a nested hit from a handler cannot start it
        // a second time. The test is strict: with a maxHP of 200, 100 health does not trigger it
        // and 99 does.
        if (!under50 && ability->curHP < Scaled(ability->maxHP, 0.5f)) {
            under50 = true;
            Under50();
            OnEventUnder50.Invoke(info);
        }
        if (OverlayHP* bar = overLay.get()) bar->UpdateSH(ability->curHP, ability->GetHealth(), ability->curSH);
        // Proc hits have isOnHit off, so they give the attacker no healing here.
        if (HeroStateControl* hitter = srcRef.get(); hitter && info.isOnHit && hitter != this) hitter->Blood(total);
        DamageOverlay(info, d, m, false);
    }
    AddMana(info);
    AudioManager::OnHit();
}

// Each part is divided by its own defence, then scaled by the percentage reduction, and finally
// lowered by the flat ArmorAdd. Both amounts are changed in place. A missing source counts as zero
// penetration.
void HeroStateControl::ReduceDamage(AttackInfo& info, BigInteger& damage, BigInteger& magicDamage, bool isNear) {
    const HeroAbillity* v = heroAbillity.get();
    if (!v) return;
    const HeroStateControl* src = info.srcUnit.get();
    const HeroAbillity* a = src ? src->heroAbillity.get() : nullptr;
    const float penet = a ? a->stateCalulated.GetValue(ST::Penet) : 0.0f;
    const float magicPenet = a ? a->stateCalulated.GetValue(ST::MagicPenet) : 0.0f;

    // Negative armour or more than full penetration must not flip or blow up the factor.
    const float armor = v->stateCalulated.GetValue(ST::Armor) + v->stateCalulated.GetValue(isNear ? ST::NearGetDmg : ST::FarGetDmg);
    // Penetration removes a percentage of the armour: 50 armour against 20 penetration gives 50 -
    // 10 + 100 = 140, a factor of about 0.71. An armour of -100 would make the divisor zero, hence
    // the floor of 1.
    const float armorDen = std::max(1.0f, armor - (penet / 100.0f) * armor + 100.0f);
    damage = Scaled(damage, 100.0f / armorDen);
    const float regist = v->stateCalulated.GetValue(ST::Regist);
    // Magic follows the same curve, but without the near and far terms that are added to armour.
    const float registDen = std::max(1.0f, regist - regist * (magicPenet / 100.0f) + 100.0f);
    magicDamage = Scaled(magicDamage, 100.0f / registDen);

    float r = v->stateCalulated.GetValue(ST::ReduceDmg);
    // These are the victim's own stats, which raise its reduction while its health is low. With
    // SmallHPEnemyDmgPer at 10 the extra applies below 40% of GetHealth().
    if (v->curHP < Scaled(v->GetHealth(), 0.3f + v->stateCalulated.GetValue(ST::SmallHPEnemyDmgPer) * 0.01f)) {
        r += v->stateCalulated.GetValue(ST::SmallHPEnemyDmg);
    }
    // A reduction of 100 or more brings the hit to zero instead of turning it into healing. A
    // negative sum raises the damage: -20 gives a factor of 1.2.
    const float f = std::max(0.0f, 1.0f - r * 0.01f);
    damage = Scaled(damage, f);
    magicDamage = Scaled(magicDamage, f);

    // The flat value comes off each part separately: 10 against 50 physical and 5 magic leaves 40
    // and 0. Without the clamps the magic part would be -5 and would lower the total of the two.
    const BigInteger armorAdd(v->stateCalulated.GetValue(ST::ArmorAdd));
    damage -= armorAdd;
    magicDamage -= armorAdd;
    if (damage < 0) damage = 0;
    if (magicDamage < 0) magicDamage = 0;
}

namespace {
// A roll of the victim's dodge or block stat s: 1 − 100 / (s + 100).
bool RollAvoid(float s) { return s > 0.0f && engine::Random::Range(0.0f, 1.0f) < 1.0f - 100.0f / (s + 100.0f); }
}  // namespace

// The chance grows with the stat but never reaches certainty: 25 avoids one hit in five, 100
// avoids half and 300 three quarters. A stat of zero or less never avoids a hit.
bool HeroStateControl::Dodge() {
    const HeroAbillity* ability = heroAbillity.get();
    return ability && RollAvoid(ability->GetDodge());
}

// This uses the same curve as Dodge with its own stat and its own roll. The caller only scales the
// hit on success, so a blocked hit still lands.
bool HeroStateControl::Block() {
    const HeroAbillity* ability = heroAbillity.get();
    return ability && RollAvoid(ability->GetBlock());
}

// The healing is the flat GetBlood() value, so a hit of 10 restores as much as a hit of 1000.
void HeroStateControl::Blood(const BigInteger& /*dmg*/) {
    const HeroAbillity* ability = heroAbillity.get();
    if (!ability) return;
    const float b = ability->GetBlood();
    if (b > 0.0f) Heal(BigInteger(b));
}

// This runs on the victim, while the chances and strengths come from the attacker's stats. Records
// with isOnHit off leave at once, which keeps the proc hits made below from starting procs of
// their own.
void HeroStateControl::OnHit(AttackInfo& info) {
    const engine::Ref<HeroStateControl> srcRef = info.srcUnit;
    HeroStateControl* s = srcRef.get();
    if (!s || !s->heroAbillity || s->isDying || !info.isOnHit) return;

    // A plain attack raises the basic event, while a skill or area hit raises the normal one. An
    // active skill raises neither, yet it still reaches OnEventCriticalHit, which does not depend
    // on info.critical.
    if (info.isSkill || info.isArea || info.isActiveSkill || info.isDot) {
        if (!info.isDot && !info.isActiveSkill) s->OnEventNormalHit.Invoke(info);
    } else {
        info.damage += s->heroAbillity->GetDamagePerHp();
        s->OnEventBasicHit.Invoke(info);
    }
    if (!info.isDot) s->OnEventCriticalHit.Invoke(info);

    // The handlers above may have removed the attacker, so it is fetched again before its stats
    // are read.
    s = srcRef.get();
    HeroAbillity* a = s ? s->heroAbillity.get() : nullptr;
    if (!a) return;
    // The stat is a percentage chance, so 25 fires about one time in four and anything above 100
    // fires every time. Each call makes a new roll.
    const auto fires = [a](ST stat) { return a->stateCalulated.GetValue(stat) >= engine::Random::Range(0.0f, 100.0f); };
    HeroBuffAbillity* buffs = heroBuffAbillity.get();
    // This strengthens the damage-over-time part of both slow and freeze: a PSNDmg of 50 gives
    // 1.5.
    const float psn = 1.0f + a->stateCalulated.GetValue(ST::PSNDmg) * 0.01f;

    if (fires(ST::Burn) && buffs) buffs->SetDebuff("Burn", 20.0f, a, 0.0f);
    // Area hits skip these procs, so one blow across a crowd does not start a separate thunder,
    // holy, tornado or shadow proc for each unit it strikes.
    if (!info.isArea) {
        if (fires(ST::ThunderPer)) AddThunderCount(info);
        if (fires(ST::HolyPer)) Holy(s);
        if (fires(ST::TornaldoPer)) Tornaldo(s);
        if (fires(ST::ShadowPerNormal)) Shadow(s);
    }
    if (fires(ST::SlowPer) && buffs) {
        buffs->SetDebuff("Slow", a->stateCalulated.GetValue(ST::Slow), a, a->stateCalulated.GetValue(ST::SlowDotDmg) * 0.01f * psn);
    }
    // Freezing is rolled only if the stun roll failed. What counts is this roll, so a stun that
    // Stun() then refuses still rules out the freeze.
    const bool stunned = fires(ST::StunPer);
    // A StunTime of 50 turns the 2 seconds into 3, before the victim's own crowd control
    // reduction.
    if (stunned) Stun(2.0f * (1.0f + a->stateCalulated.GetValue(ST::StunTime) * 0.01f), false);
    if (!stunned && fires(ST::FrozenPer)) {
        Frozen(2.0f * (1.0f + a->stateCalulated.GetValue(ST::FrozenTime) * 0.01f), false);
        const float dot = a->stateCalulated.GetValue(ST::FrozenDotDmg);
        // The hit may aim at nothing (a zone's record between passes): then no frozen damage.
        if (dot > 0.0f && info.tgtUnit) {
            if (auto* targetBuffs = info.tgtUnit->GetComponent<HeroBuffAbillity>()) {
                targetBuffs->SetDebuff("FrozenDmg", 1.0f, a, dot * psn);
            }
        }
    }
    if (fires(ST::NuckBack)) Knockback(0.3f, 3.0f);
}

void HeroStateControl::OnSkillHit(AttackInfo& /*info*/) {
    // Its only actions were the buff side's fire hook, which does nothing.
}

// Builds the record for a secondary hit that deals magic damage only. The target may be null when
// the caller applies the hit directly or hands it to a zone.
AttackInfoHandle HeroStateControl::ProcHit(HeroStateControl& src, engine::GameObject* target, float magic) {
    AttackInfoHandle hit;
    if (AnimationContol* anim = src.animationContol.get()) {
        hit = anim->CreateAttackInfo(0, 0, target, &src, true, false);
    } else {
        // A source without a model (a totem, a test body) makes the same record by hand.
        hit = AttackInfo::Create(BigInteger(0), 0.0f, 0.0f, 0.0f);
        hit->srcUnit = &src;
        hit->tgtUnit = target;
        hit->isSkill = true;
        hit->isSkillFinish = false;
    }
    // This must stay off: OnHit would otherwise roll new procs for this hit and could recurse
    // through GetDamage without end. It also keeps procs from healing the attacker through Blood.
    hit->isOnHit = false;
    hit->damage = 0;
    hit->magicDamage = BigInteger(magic);
    return hit;
}

// Each call deals the small count damage, then lets the buff side decide whether the large strike
// follows. The count advances even when there is no count effect to show.
void HeroStateControl::AddThunderCount(AttackInfo& info) {
    const engine::Ref<HeroStateControl> srcRef = info.srcUnit;
    const EffectObject count = FindEffect("ThunderCount");
    if (count.HasEffect()) {
        if (AnimationContol* anim = animationContol.get()) anim->GenAnimEffect(count, false, false, 3.0f);
        if (HeroStateControl* s = srcRef.get()) GetDamage(ProcHit(*s, nullptr, GeneralFloat("ThunderCount")));
    }
    HeroBuffAbillity* buffs = heroBuffAbillity.get();
    const bool strike = buffs && buffs->ThunderCount();
    // The source is fetched again because the nested GetDamage above may have run handlers. The
    // event is raised for each count, whether or not a strike follows.
    if (HeroStateControl* s = srcRef.get()) s->OnEventThunderCount.Invoke(info);
    if (!strike) return;
    const EffectObject thunder = FindEffect("Thunder");
    AnimationContol* anim = animationContol.get();
    // The strike's damage depends on its effect: if the effect cannot be placed, no damage is
    // dealt.
    if (!thunder.HasEffect() || !anim || !anim->GenAnimEffect(thunder, false, false, 3.0f)) return;
    if (HeroStateControl* s = srcRef.get()) {
        const float add = s->heroAbillity ? s->heroAbillity->stateCalulated.GetValue(ST::ThunderDmgAdd) : 0.0f;
        GetDamage(ProcHit(*s, nullptr, GeneralFloat("Thunder") + add));
    }
}

// The effect is played by the attacker's model, while the damage and the stun fall on this unit.
// If the effect cannot be placed, the damage is skipped but the stun is still rolled.
void HeroStateControl::Holy(HeroStateControl* srcUnit) {
    if (!srcUnit) return;
    const engine::Ref<HeroStateControl> srcRef = srcUnit;
    const EffectObject holy = FindEffect("Holy");
    if (!holy.HasEffect()) return;
    AnimationContol* anim = srcUnit->animationContol.get();
    if (anim && anim->GenAnimEffect(holy, false, false, 3.0f)) {
        GetDamage(ProcHit(*srcUnit, nullptr, GeneralFloat("Holy")));
    }
    HeroStateControl* s = srcRef.get();
    const float light = s && s->heroAbillity ? s->heroAbillity->stateCalulated.GetValue(ST::LightPer) : 0.0f;
    if (engine::Random::Range(0.0f, 100.0f) < light) Stun(1.0f, false);
}

// No damage is dealt here. The record names this unit as target and travels with the effect's
// HeroShootObj, so an effect without that component delivers nothing.
void HeroStateControl::Shadow(HeroStateControl* srcUnit) {
    if (!srcUnit) return;
    const EffectObject shadow = FindEffect("Shadow");
    if (!shadow.HasEffect()) return;
    AnimationContol* anim = animationContol.get();
    engine::GameObject* effect = anim ? anim->GenAnimEffect(shadow, false, false, 3.0f) : nullptr;
    const AttackInfoHandle hit = ProcHit(*srcUnit, gameObject(), GeneralFloat("Shadow"));
    if (!effect) return;
    // The shot flies from where the effect was placed and delivers the hit.
    if (HeroShootObj* shot = effect->GetComponent<HeroShootObj>()) shot->InitShoot(hit, &effect->transform());
}

// The attacker's model places the tornado and its AOEDamage zone carries the record, so this unit
// takes no direct damage here.
void HeroStateControl::Tornaldo(HeroStateControl* srcUnit) {
    if (!srcUnit) return;
    const EffectObject tornado = FindEffect("Tornaldo");
    if (!tornado.HasEffect()) return;
    AnimationContol* anim = srcUnit->animationContol.get();
    engine::GameObject* effect = anim ? anim->GenAnimEffect(tornado, false, false, 3.0f) : nullptr;
    if (!effect) return;
    const AttackInfoHandle hit = ProcHit(*srcUnit, nullptr, GeneralFloat("Tornaldo"));
    // The turn needs the attacker's target; without one the tornado keeps its placement.
    if (engine::GameObject* target = srcUnit->target.get()) {
        const engine::Vector3 to = target->transform().position();
        engine::Vector3 dir = to - srcUnit->transform().position();
        dir.y = 0.0f;
        const float len = std::sqrt(dir.x * dir.x + dir.z * dir.z);
        // An attacker standing on its target gives a length near zero, and dividing by it would
        // blow up the direction.
        if (len > 1e-5f) dir = dir * (1.0f / len);
        // The point aimed at lies one unit beyond the target: with the attacker at x 0 and the
        // target at x 5, the tornado looks towards x 6.
        effect->transform().LookAt(engine::Vector3(to.x + dir.x, to.y, to.z + dir.z));
    }
    const float knock = srcUnit->heroAbillity ? srcUnit->heroAbillity->stateCalulated.GetValue(ST::TornaldoNuckback) : 0.0f;
    const float thunder = srcUnit->heroAbillity ? srcUnit->heroAbillity->stateCalulated.GetValue(ST::TornaldoThunder) : 0.0f;
    const bool isNuckBack = engine::Random::Range(0.0f, 100.0f) < knock;
    const bool isThunder = engine::Random::Range(0.0f, 100.0f) < thunder;
    if (AOEDamage* zone = effect->GetComponent<AOEDamage>()) {
        zone->attackInfo = hit;
        zone->isPlayer = srcUnit->isPlayer;
        // A failed roll leaves the zone's own setting alone instead of clearing it.
        if (isNuckBack) zone->isNuckBack = true;
        if (isThunder) zone->isThunder = true;
    }
}

// Unless forced, units that are not NORMAL shrug off about 70% of stuns.
void HeroStateControl::Stun(float time, bool force) {
    if (!force && enemyType != EnemyType::NORMAL && engine::Random::Range(0, 100) < 70) return;
    if (AnimationContol* anim = animationContol.get()) anim->Stun(true);
    if (HeroBuffAbillity* buffs = heroBuffAbillity.get()) buffs->ActiveStunEffect(true);
    isStun = true;
    const float c = heroAbillity ? heroAbillity->GetReduceCC() : 0.0f;
    // The end is an absolute game time: 2 seconds with a reduction of 25 ends 1.5 seconds from
    // now. A new stun replaces the earlier end time and does not add to it.
    stunLastTime = engine::Time::time + time * (1.0f - c * 0.01f);
}

// Works like Stun, but units that are not NORMAL resist about 90% of unforced freezes, and a dying
// unit is never frozen.
void HeroStateControl::Frozen(float time, bool force) {
    if (isDying) return;
    if (!force && enemyType != EnemyType::NORMAL && engine::Random::Range(0, 100) < 90) return;
    if (AnimationContol* anim = animationContol.get()) anim->Frozen(true);
    if (HeroBuffAbillity* buffs = heroBuffAbillity.get()) buffs->ActiveFrozenEffect(true, time);
    isFrozen = true;
    const float c = heroAbillity ? heroAbillity->GetReduceCC() : 0.0f;
    frozenLastTime = engine::Time::time + time * (1.0f - c * 0.01f);
}

void HeroStateControl::Knockback(float time, float distance) {
    if (enemyType != EnemyType::NORMAL && engine::Random::Range(0, 100) < 70) return;
    if (AnimationContol* anim = animationContol.get()) anim->Knockback(time, distance, engine::Ease::OutSine);
}

// Unlike the overload without a direction, this one makes no resistance roll, so it also moves
// units that are not NORMAL.
void HeroStateControl::Knockback(float time, float distance, const engine::Vector3& direction) {
    if (AnimationContol* anim = animationContol.get()) {
        anim->Knockback(time, distance, direction, engine::Ease::OutSine);
    }
}

// Adds a shield, or removes one when the amount is negative, after scaling it by the Barrior stat.
// The result is capped at current health capacity: with 100 health, 80 shield plus 50 gives 100.
void HeroStateControl::Shield(const BigInteger& shield) {
    HeroAbillity* ability = heroAbillity.get();
    if (!ability) return;
    const BigInteger a = Scaled(shield, ability->GetPercentValue(ST::Barrior));
    ability->curSH += a;
    // Damage may already have used part of a shield that now expires: if 50 was granted and 30
    // absorbed, taking 50 back would leave -30.
    if (a < 0 && ability->curSH < 0) ability->curSH = 0;
    const BigInteger health = ability->GetHealth();
    if (ability->curSH > health) ability->curSH = health;
    if (OverlayHP* bar = overLay.get()) bar->UpdateSH(ability->curHP, health, ability->curSH);
}

void HeroStateControl::ShieldTime(const BigInteger& shield, float time) {
    const float inc = heroAbillity ? heroAbillity->GetShieldTimeInc() : 1.0f;
    StartCoroutine("SubShield", SubShield(shield, time + inc));
}

// The amount is taken by value because the coroutine still needs it after the wait, when a
// caller's temporary would be gone.
engine::Co HeroStateControl::SubShield(BigInteger shield, float time) {
    Shield(shield);
    co_await engine::WaitForSeconds(time);
    Shield(-shield);
}

void HeroStateControl::BreakShield() {
    if (HeroAbillity* ability = heroAbillity.get()) ability->curSH = 0;
    // If the wait kept running, its expiry would later take the old amount out of a newer shield.
    StopCoroutine("SubShield");
}

// GetDamage calls this when health first falls below half. It applies only to a living player unit
// whose base card has at least level 1; the second and third cards add the armour and the freeze.
void HeroStateControl::Under50() {
    if (!isPlayer || isDying || !InPlay()) return;
    const CardManager* cards = CardManager::instance.get();
    HeroAbillity* ability = heroAbillity.get();
    if (!cards || !ability) return;
    static constexpr std::string_view kCard = "Passive_UndeadMageHero4";
    if (cards->GetMasteryInfo(kCard).cardLv < 1) return;
    const bool has2 = cards->GetMasteryInfo("Passive_UndeadMageHero4_2").cardLv >= 1;
    const bool has3 = cards->GetMasteryInfo("Passive_UndeadMageHero4_3").cardLv >= 1;
    const float c1 = cards->GetCardInfoValue("Passive_UndeadMageHero4_1");
    const float c2 = cards->GetCardInfoValue("Passive_UndeadMageHero4_2");
    const float c3 = cards->GetCardInfoValue("Passive_UndeadMageHero4_3");
    const CardData* row = cards->GetCardData(kCard);
    const float perLevel = row ? row->perlevel1 : 0.0f;

    // The two values add up to a percentage of maxHP: 20 and 5 restore a quarter of it.
    Heal(Scaled(ability->maxHP, (c1 + perLevel) * 0.01f));
    BuffManager* buffs = buffManager.get();
    if (has2 && buffs) {
        buffs->AddStatsBuff("Passive_UndeadMageHero4_2", 20.0f, ST::ArmorAdd, c2, 0.0f, true, false, false, nullptr);
    }
    if (has3) {
        // The unit freezes itself and gains 100 ReduceDmg, which brings the factor in ReduceDamage
        // down to zero. Damage-over-time ticks bypass that method and still hurt.
        Frozen(c3, false);
        if (buffs) buffs->AddStatsBuff("Passive_UndeadMageHero4_3", c3, ST::ReduceDmg, 100.0f, 0.0f, true, false, false,
                                       nullptr);
    }
    // The effect is parented to the unit so that it follows it.
    SpawnFor(engine::Resources::Load("FrozenPotion"), transform().position(), 1.5f, &transform());
}

// Strikes the units found around this one with a single shared record, which is changed for each
// victim. After the call it still has isArea set and names the last unit struck.
void HeroStateControl::NearDamage(AttackInfo* attackInfo, float range, const engine::Template* hitEffect) {
    if (!attackInfo) return;
    TargetFinder* finder = TargetFinder::instance.get();
    if (!finder) return;
    // Holds the record for the whole loop, since a handler run by one hit could release it before
    // the next.
    const AttackInfoHandle keep(attackInfo);
    // A hit below may reach here again: it borrows a buffer of its own, and this one stays put.
    const engine::ScratchList<engine::GameObject*, NearQuery> found;
    const DetectInfo query(range, false, true, false, true, true, FINDFIRST::NONE);
    finder->DetectRange(query, gameObject(), isPlayer, *found);
    for (engine::GameObject* unit : *found) {
        HeroStateControl* victim = unit ? unit->GetComponent<HeroStateControl>() : nullptr;
        if (!victim) continue;
        if (hitEffect) {
            auto* collider = unit->GetComponent<engine::Collider>();
            const engine::Vector3 at = collider ? collider->bounds().center() : unit->transform().position();
            SpawnFor(hitEffect, at + engine::Vector3(0.0f, 0.0f, -15.0f), 3.0f);
        }
        // This must be set before GetDamage: it lifts the reach check, which would use the
        // source's range instead of this one, and turns off the single-target procs.
        attackInfo->isArea = true;
        // OnHit puts the frozen damage on info.tgtUnit, so a stale target would send it to the
        // wrong unit.
        attackInfo->tgtUnit = unit;
        victim->GetDamage(*attackInfo);
    }
}

void HeroStateControl::DamageOverlay(const AttackInfo& info, const BigInteger& damage, const BigInteger& magicDamage,
                                     bool isKill) {
    const engine::Vector3 center = ColliderCenter();
    if (UIOverlayState* texts = UIOverlayState::instance.get()) {
        if (damage > 0) {
            // The critical colour wins when a hit is also lucky. A critical of exactly 1 changes
            // nothing and keeps the lucky or normal colour.
            const engine::Color& color = info.critical > 1.0f ? texts->criticalColor
                                         : info.lucky2 > 0.0f ? texts->lucky2Color
                                                              : texts->normalColor;
            texts->Show(HighNumber(damage).ToString(), center, color, true);
        }
        if (magicDamage > 0) {
            // The magic number and the kill text sit higher than the physical number, so the three
            // do not cover each other.
            texts->Show(HighNumber(magicDamage).ToString(), center + engine::Vector3(0.0f, 1.5f, 0.0f),
                        texts->magicColor, true);
        }
        if (isKill) texts->Show("Execution", center + engine::Vector3(0.0f, 2.0f, 0.0f), texts->normalColor, true);
    }
    const engine::Vector3 effectPos = center + engine::Vector3(0.0f, 0.0f, -10.0f);
    if ((info.lucky2 > 0.0f || info.critical > 0.0f) && criticalEffect.valid()) SpawnFor(&criticalEffect, effectPos, 2.0f);
    if (isKill) SpawnFor(engine::Resources::Load("Effect/KillEffect"), effectPos, 2.0f);
}

// Nothing is moved here: each entry of hitEffectList is played at the unit's centre.
void HeroStateControl::Shake(const AttackInfo& /*info*/) {
    if (hitEffectList.empty()) return;
    const engine::Vector3 center = ColliderCenter();
    for (const engine::Template& effect : hitEffectList) SpawnFor(&effect, center, 2.0f);
}

// Adds up the attacker's percentage bonuses that fit this hit and victim, then returns one factor.
// They add and do not compound: 20, 10 and 5 give 1.35. If either side lacks an ability the factor
// is 1.
float HeroStateControl::BonusFactor(const AttackInfo& info, HeroStateControl& attacker) const {
    const HeroAbillity* a = attacker.heroAbillity.get();
    const HeroAbillity* v = heroAbillity.get();
    if (!a || !v) return 1.0f;
    float sum = 0.0f;
    if (!info.damageType.empty()) {
        // The tags are tested independently, so a hit that carries several collects the bonus of
        // each.
        if (HasTag(info, "Dark")) sum += a->stateCalulated.GetValue(ST::DarkMagic);
        if (HasTag(info, "Jungle")) sum += a->stateCalulated.GetValue(ST::JungleMagic);
        if (HasTag(info, "Elemental")) sum += a->stateCalulated.GetValue(ST::EleMagic);
        if (HasTag(info, "Light")) sum += a->stateCalulated.GetValue(ST::HolyMagic);
        if (HasTag(info, "Death")) sum += a->stateCalulated.GetValue(ST::DeathMagic);
        if (HasTag(info, "Fire")) sum += a->stateCalulated.GetValue(ST::FireSkillDmg);
    }
    sum += a->GetLowHPDamage();
    const BigInteger health = v->GetHealth();
    // The two health windows can overlap. With BigHPDmgPer at 0 and LowHPDmgPer at 10, a victim at
    // 35% health is above 30% and below 40%, so both bonuses apply.
    if (v->curHP > Scaled(health, 0.3f + a->stateCalulated.GetValue(ST::BigHPDmgPer) * 0.01f)) sum += a->stateCalulated.GetValue(ST::BigHPDmg);
    if (v->curHP < Scaled(health, 0.3f + a->stateCalulated.GetValue(ST::LowHPDmgPer) * 0.01f)) sum += a->stateCalulated.GetValue(ST::LowHPDmg);
    if (isStun) sum += a->stateCalulated.GetValue(ST::StunDmg);
    if (isFrozen) sum += a->stateCalulated.GetValue(ST::FrozenDmg);
    if (const BuffManager* buffs = buffManager.get()) {
        if (buffs->IsSlow().second > 0.0f) sum += a->stateCalulated.GetValue(ST::SlowDmg);
        if (buffs->IsPoison().second > 0.0f) sum += a->stateCalulated.GetValue(ST::PSNDmg);
        // Slow and poison only switch on a stat of the attacker, whereas burn adds the value
        // stored in the victim's own buff.
        const float burn = buffs->IsBurn().second;
        if (burn > 0.0f) sum += burn;
    }
    if (info.isArea) sum += a->stateCalulated.GetValue(ST::AreaDmg);
    // This looks at the attacker's shield, not the victim's.
    if (a->curSH > 0) sum += a->stateCalulated.GetValue(ST::BarriorDmg);
    const float dist = GroundDistance(attacker.transform().position(), transform().position());
    // Exactly one of the two applies, and a distance of exactly 10 still counts as near.
    sum += a->stateCalulated.GetValue(dist > 10.0f ? ST::FarDmg : ST::NearDmg);
    if (!info.isFinish && !info.isSkill) sum += a->stateCalulated.GetValue(ST::BasicDmg);
    if (enemyType != EnemyType::NORMAL) sum += a->stateCalulated.GetValue(ST::BossDmg);
    return 1.0f + sum * 0.01f;
}

// A unit without a collider falls back to its position, so effects and numbers still have a place
// to appear.
engine::Vector3 HeroStateControl::ColliderCenter() const {
    if (auto* collider = GetComponent<engine::Collider>()) return collider->bounds().center();
    return transform().position();
}

bool HeroStateControl::HasCollider() const { return GetComponent<engine::Collider>() != nullptr; }

// An event missing from this list would keep its handlers after the call, so a new unit event has
// to be added here too.
void HeroStateControl::ClearUnitEvents() {
    for (engine::Event<AttackInfo&>* event : {&OnEventHit, &OnEventBasicHit, &OnEventNormalHit, &OnEventCriticalHit,
                                              &OnEventThunderCount, &OnEventUnder50, &OnEventDie, &OnEventKill}) {
        event->Clear();
    }
}
