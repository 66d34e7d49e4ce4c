// The four standard debuffs a hit leaves on a unit, and the skill effects of owned cards.
#include "engine/text/BigInteger.h"
#include "game/cards/CardManager.h"
#include "game/combat/AnimManager.h"
#include "game/combat/AnimationContol.h"
#include "game/combat/BuffManager.h"
#include "game/combat/EffectObject.h"
#include "game/combat/HeroAbillity.h"
#include "game/combat/HeroBuffAbillity.h"
#include "game/combat/HeroStateControl.h"
#include "game/foundation/Utility.h"
#include "game/skills/ActiveEffect.h"

namespace {
// Shared by all four types, which differ in damage and amount but not in duration.
constexpr float kDebuffTime = 3.0f;
}  // namespace

void HeroBuffAbillity::SetDebuff(const std::string& type, float v, HeroAbillity* src, float dmgFactor) {
    if (!src) return;
    // Falls back to a lookup when the reference is still empty, as it is before Awake; the result
    // is not stored.
    HeroStateControl* state = stateControl ? stateControl.get() : GetComponent<HeroStateControl>();
    BuffManager* buffs = state ? state->buffManager.get() : nullptr;
    if (!buffs) return;
    engine::BigInteger damage;
    float amount = 0.0f;
    if (type == "Burn") {
        // Written as a negation so that NaN is turned away along with 0 and negative values.
        if (!(v > 0.0f)) return;
        // Burn takes its damage from the source's FireDotDmg and ignores dmgFactor. With BurnDmg
        // 10 and v 5 the amount is 15.
        damage = engine::BigInteger(src->stateCalulated.GetValue(UnitStatsType::FireDotDmg));
        amount = src->stateCalulated.GetValue(UnitStatsType::BurnDmg) + v;
    } else if (type == "Slow") {
        // Slow has a built-in 30: a v of 0 still slows by 30, and only -30 or less does nothing.
        if (!(v + 30.0f > 0.0f)) return;
        damage = Utility::MultiWithFloat(src->GetDamage(), dmgFactor);
        amount = v + 30.0f;
    } else if (type == "FrozenDmg") {
        // Here dmgFactor is the damage itself, not a multiplier of the source's damage, and v is
        // passed on unchecked.
        damage = engine::BigInteger(dmgFactor);
        amount = v;
    } else if (type == "HealBan") {
        if (!(v > 0.0f)) return;
        damage = Utility::MultiWithFloat(src->GetDamage(), dmgFactor);
        amount = v;
    } else {
        return;
    }
    buffs->AddDotBuff(type, kDebuffTime, damage, amount, 0.0f, true, false, true, nullptr);
}

// The work is the spawned effect; the empty handle comes back on success as well as on each early
// exit.
AttackInfoHandle HeroBuffAbillity::GenSkillEffect(const std::string& type) {
    HeroStateControl* state = stateControl.get();
    if (!state || state->isDying || !state->isPlayer) return {};
    const CardManager* cards = CardManager::instance.get();
    const AnimManager* anims = AnimManager::instance.get();
    if (!cards || !anims) return {};
    const CardData* row = cards->GetEquipedCardDataByWay(type).first;
    const CardInfo* held = cards->FindSkillCardInfo(type);
    const EffectObject effect = anims->CreateAttackAnimStructData(type);
    if (!effect.HasEffect()) return {};
    AnimationContol* anim = state->animationContol.get();
    engine::GameObject* spawned = anim ? anim->GenAnimEffect(effect, false, false, 3.0f) : nullptr;
    if (!spawned) return {};
    // An effect without this component stays spawned but receives no card data or source unit.
    if (auto* active = spawned->GetComponent<ActiveEffect>()) {
        active->skillName = type;
        if (held) {
            active->cardInfo = *held;
        } else {
            // Replaces whatever card the component held when no owned card of this type is found.
            active->cardInfo = CardInfo{};
        }
        active->cardData = row;
        active->srcUnit = heroAbillity.get();
    }
    return {};
}
