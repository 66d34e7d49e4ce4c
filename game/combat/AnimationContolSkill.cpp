// Skill hits of the animation controller: the animated skill's timing and global cool-down,
// and the skill's hit that the clip's "SkillFinish" event (or the trigger, for a skill
// without animation) delivers: a skill shot with its double and mana burst, a zone, or a
// melee skill hit.
//
// A skill hit allocates nothing once the pools are warm: rows and registry records are
// read by reference, the names the sequences and hit records carry are views of the card
// row's own name, and the sequences take the record by pointer to the registry's entry.
#include <string_view>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/co/WaitForSeconds.h"
#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "engine/physics/LayerMask.h"
#include "game/cards/CardInfo.h"
#include "game/cards/CardManager.h"
#include "game/combat/AOEDamage.h"
#include "game/combat/AnimManager.h"
#include "game/combat/AnimationContol.h"
#include "game/combat/AttackAnimStruct.h"
#include "game/combat/AttackInfo.h"
#include "game/combat/ClassAttack.h"
#include "game/combat/HeroAbillity.h"
#include "game/combat/HeroBuffAbillity.h"
#include "game/combat/HeroShootObj.h"
#include "game/combat/HeroStateControl.h"
#include "game/combat/UnitStatsType.h"
#include "game/foundation/data/CardData.h"
#include "game/foundation/Utility.h"
#include "game/run/DetectInfo.h"
#include "game/run/TargetFinder.h"
#include "game/shell/PlayerInfoUpdater.h"
#include "game/skills/ActiveEffect.h"

using engine::BigInteger;

namespace {

constexpr float kSkillSpeed = 1.5f;        // a skill clip plays this much faster
constexpr float kDoubleShotDelay = 0.15f;  // a double skill shot, and each shot of the burst
constexpr std::string_view kTargetNone = "TargetNone";

bool OnUnitLayer(const engine::GameObject* go) {
    return go && (go->layer == engine::LayerMask::NameToLayer("PlayerCharacter") ||
                  go->layer == engine::LayerMask::NameToLayer("EnemyCharacter"));
}

HeroStateControl* UnitOf(engine::GameObject* go) { return go ? go->GetComponent<HeroStateControl>() : nullptr; }

bool IsDyingUnit(engine::GameObject* go) {
    const HeroStateControl* unit = UnitOf(go);
    return unit && unit->isDying;
}

const CardData* SkillRow(std::string_view name) {
    const CardManager* cards = CardManager::instance.get();
    return cards ? cards->GetCardData(name) : nullptr;
}

}  // namespace

engine::Co AnimationContol::Skill(const AttackAnimStruct* animStruct) {
    ranAttackSpeed = AttackInterval();
    if (const HeroStateControl* state = stateControl.get(); state && state->isStun) co_return;
    if (animStruct && classAttack) {
        classAttack->hitEffect = animStruct->hitEffect;
        classAttack->slashEffect = animStruct->slashEffect;
        GenAnimEffect(classAttack->slashEffect, false, true, 3.0f);
    }
    float t = 0.0f;
    if (engine::Animator* player = _StatePlayer.get()) {
        player->SetCurrentStateSpeed(kSkillSpeed);
        t = player->currentStateLength() / kSkillSpeed;
    }
    isGlobalCoolDown = false;
    StartCoroutine(GlobalCoolDown(t));
    // Both waits end in the same step; this sequence was started first and resumes first, so
    // its StopAttack only clears the cool-down flag and what the skill's hit started runs on.
    co_await engine::WaitForSeconds(t);
    StopAttack();
}

engine::Co AnimationContol::GlobalCoolDown(float time) {
    isGlobalCoolDown = true;
    co_await engine::WaitForSeconds(time);
    isGlobalCoolDown = false;
}

bool AnimationContol::ActiveSkill(const CardInfo& curSkill, bool isAnim, bool isGlobal) {
    // A dying unit fires nothing (its button may still show it for a step).
    if (IsDying() || IsStunnedOrFrozen()) return false;
    const CardData* row = SkillRow(curSkill.cardName);
    if (isAnim) {
        if (isGlobal && isGlobalCoolDown) return false;
        HeroStateControl* own = stateControl.get();
        if (!row || !own) return false;
        if (row->valueway != kTargetNone) {
            own->DetectTarget(true, 50.0f);
            if (!own->target) return false;
            if (IsDyingUnit(own->target.get())) {
                own->DetectTarget(true, 50.0f);
                if (!own->target || IsDyingUnit(own->target.get())) return false;
            }
        }
        if (curSkill.cardName.empty()) return false;
        ClassAttack* attack = classAttack.get();
        if (!attack || !attack->PlayCardAnim(curSkill)) return false;
        isAttacking = true;
        if (const AnimManager* registry = AnimManager::instance.get()) {
            const auto record = registry->animDic.find(row->valuestring);
            if (record != registry->animDic.end()) {
                StopAllCoroutines();
                isGlobalCoolDown = false;
                StartCoroutine(Skill(&record->second));
            }
        }
    } else {
        if (curSkill.cardName.empty()) return false;
        static const CardData kNoRow{};
        Skill(row ? *row : kNoRow, curSkill);
        if (row) SkillFinish(row->valuestring);
    }
    // The skill has started either way; a free use leaves the button's cooldown unspent.
    const int r = engine::Random::Range(0, 100);
    const HeroAbillity* ability = heroAbillity.get();
    return !(ability && ability->stateCalulated.GetValue(UnitStatsType::NonUseSkillPer) > static_cast<float>(r));
}

bool AnimationContol::Skill(const CardData& /*card*/, const CardInfo& cardInfo) {
    if (HeroBuffAbillity* buffs = heroBuffAbillity.get()) buffs->GenSkillEffect(cardInfo.cardName);
    return false;
}

void AnimationContol::SkillBuffPre() {
    if (HeroBuffAbillity* buffs = heroBuffAbillity.get()) buffs->NormalAttackAddDmg("ClassSword0_7");
}

void AnimationContol::SkillFinish(std::string_view key) {
    HeroStateControl* own = stateControl.get();
    HeroAbillity* ability = heroAbillity.get();
    if (!own || !ability) return;

    // 1. The heal comes first, whatever follows.
    const float healPer = ability->stateCalulated.GetValue(UnitStatsType::HealPerSkill);
    if (healPer > 0) own->Heal(Utility::MultiWithFloat(ability->maxHP, healPer / 100.0f));

    // 2-3. The row and the target.
    const CardData* row = SkillRow(key);
    if (!row) return;
    if (row->valueway == kTargetNone) {
        own->DetectTarget(true, 50);
    } else if (key != "Active_ElfDemonHunter") {
        if (!own->target) {
            own->DetectTarget(true, -1);
            if (!own->target) return;
        } else if (IsDyingUnit(own->target.get())) {
            own->DetectTarget(true, -1);
        }
    }
    if (own->target) hitTarget = own->target;

    // 4-5. The buff hook and the skill's record (a lookup never inserts).
    SkillBuffPre();
    const AnimManager* registry = AnimManager::instance.get();
    if (!registry) return;
    const auto found = registry->animDic.find(row->valuestring);
    if (found == registry->animDic.end()) return;
    const AttackAnimStruct& a = found->second;
    // The name the hit carries from here on is the row's own.
    const std::string_view name = row->cardname;

    // 6. The buff effect.
    GenAnimEffect(a.buffEffect, false, false, 3.0f);

    if (a.shootObj.HasEffect()) {
        // 7. A skill shot, its double and the mana burst.
        if (!own->target) return;
        if (name == "Active_ElfArcher" && TargetFinder::instance) {
            static std::vector<engine::GameObject*> far;  // reused: no allocation per skill
            const DetectInfo query(100, true, true, false, true, true, FINDFIRST::NONE);
            if (TargetFinder::instance->DetectRange(query, Unit(), own->isPlayer, far) > 0) own->target = far.front();
        }
        engine::GameObject* aim = own->target.get();
        if (OnUnitLayer(aim)) {
            HeroStateControl* victim = UnitOf(aim);
            const BigInteger amount = ability->GetDamage() + ability->GetAbilPower();
            ShootArrow(name, a, amount, BigInteger(0), victim, false, false, true, false, false);
            if (ability->DoubleDamage(false, true) > 0) {
                StartCoroutine(DoubleAttackShoot(name, kDoubleShotDelay, &a, amount, BigInteger(0),
                                                 engine::Ref<HeroStateControl>(victim), false, false, true, false));
            }
            if (name == "ClassBow1") {
                const int n = static_cast<int>(ability->curMP);
                StartCoroutine(DoubleAttackShootDelay(name, kDoubleShotDelay, kDoubleShotDelay, n + 1, &a,
                                                      BigInteger(0), amount, engine::Ref<HeroStateControl>(victim),
                                                      false, false, true));
                ability->UseMane(static_cast<float>(n));
            }
        }
    } else {
        // 8. A zone armed with a skill hit (no HUD refresh), or a melee skill hit.
        if (a.aoeEffect.HasEffect()) {
            engine::GameObject* z = GenAnimEffect(a.aoeEffect, false, false, 3.0f);
            if (AOEDamage* zone = z ? z->GetComponent<AOEDamage>() : nullptr) {
                zone->attackInfo = CreateAttackInfo(1, 1, hitTarget.get(), own, true, false);
                zone->attackInfo->isSkill = true;
                zone->isPlayer = own->isPlayer;
                return;
            }
        }
        HitBegin(1, 1, false, true, false, false);
        const float d = ability->DoubleDamage(false, true);
        if (d > 0) StartCoroutine(DoubleAttack(d, 1, false, true, false));
    }

    // 9. The HUD.
    if (PlayerInfoUpdater* hud = PlayerInfoUpdater::instance.get()) hud->UpdateState();
}

void AnimationContol::ShootArrow(std::string_view skillName, const AttackAnimStruct& animStruct, const BigInteger& dmg,
                                 const BigInteger& fixMagicDmg, HeroStateControl* target, bool /*isSkillShot*/,
                                 bool isFinish, bool _isSkill, bool isDouble, bool isSkillFinish) {
    const CardData* row = SkillRow(skillName);
    if (!row || !target) return;
    if (row->valueway != kTargetNone && target->isDying) return;
    GenAnimEffect(animStruct.shootEffect, false, false, 3.0f);
    if (!animStruct.shootObj.HasEffect()) return;
    engine::GameObject* c = GenAnimEffect(animStruct.shootObj, false, false, 3.0f);
    if (!c) return;

    if (auto* effect = c->GetComponent<ActiveEffect>()) {
        effect->skillName = row->cardname;
        const CardManager* cards = CardManager::instance.get();
        const CardInfo* held = cards ? cards->FindSkillCardInfo(row->cardname) : nullptr;
        if (held) {
            effect->cardInfo = *held;
        } else {
            effect->cardInfo = CardInfo{};
        }
        effect->cardData = row;
        effect->srcUnit = heroAbillity;
    }

    HeroStateControl* own = stateControl.get();
    HeroAbillity* ability = heroAbillity.get();
    const float penet = ability ? ability->GetPenet() : 0.0f;
    const float penetReg = ability ? ability->GetPanetReg() : 0.0f;
    AttackInfoHandle r = AttackInfo::Create(dmg, fixMagicDmg, penet, penetReg, 0.0f, 0.0f, "");
    r->isRange = true;
    r->isSkillFinish = isSkillFinish;
    r->tgtUnit = target->gameObject();
    r->srcUnit = own;
    r->isArea = false;
    r->isFinish = isFinish;
    r->isSkill = _isSkill;
    r->isDouble = isDouble;
    r->critical = ability ? ability->CriticalDamage(isFinish, _isSkill, false) : 0.0f;
    r->lucky2 = ability ? ability->Lucky2Damage(isFinish, _isSkill, false) : 0.0f;
    r->skillName = row->cardname;
    if (HeroShootObj* shot = c->GetComponent<HeroShootObj>()) shot->InitShoot(r, &c->transform());
}

engine::Co AnimationContol::DoubleAttackShoot(std::string_view skillName, float time,
                                              const AttackAnimStruct* animStruct, BigInteger dmg,
                                              BigInteger fixMagicDmg, engine::Ref<HeroStateControl> target,
                                              bool /*isSkillShot*/, bool isFinish, bool isSkill, bool isSkillFinish) {
    co_await engine::WaitForSeconds(time);
    if (!target || target->isDying || !animStruct) co_return;
    if (isFinish) OnHitFinish();
    ShootArrow(skillName, *animStruct, dmg, fixMagicDmg, target.get(), false, isFinish, isSkill, true, isSkillFinish);
}

engine::Co AnimationContol::DoubleAttackShootDelay(std::string_view key, float time, float time2, int count,
                                                   const AttackAnimStruct* animStruct, BigInteger dmg,
                                                   BigInteger fixMagicDmg, engine::Ref<HeroStateControl> /*target*/,
                                                   bool /*isSkillShot*/, bool isFinish, bool isSkill) {
    co_await engine::WaitForSeconds(time);
    for (int i = 0; i < count; ++i) {
        HeroStateControl* own = stateControl.get();
        if (!own || !animStruct) co_return;
        if (!own->target) {
            own->DetectTarget(true, -1);
            if (!own->target) continue;
        } else if (IsDyingUnit(own->target.get())) {
            own->DetectTarget(true, -1);
            if (!own->target) {
                co_await engine::WaitForSeconds(time2);
                continue;
            }
            if (IsDyingUnit(own->target.get())) continue;
        }
        hitTarget = own->target;
        if (isFinish) OnHitFinish();
        ShootArrow(key, *animStruct, dmg, fixMagicDmg, UnitOf(own->target.get()), false, isFinish, isSkill, false,
                   false);
        co_await engine::WaitForSeconds(time2);
    }
}
