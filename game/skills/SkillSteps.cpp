/*
 * Lets skill effects pick units, build hits, arm zones, spawn visuals and name buffs without
 * repeating the lookups behind them. Steps that need a unit's buff manager or animation controller
 * reach it through the unit's HeroStateControl, and a missing link ends them with 0, null or an
 * empty handle. The shared managers are fetched anew on each call. A hit from SkillHit can go
 * straight to ArmZone, which takes the handle over.
 */
#include "game/skills/SkillSteps.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/math/Quaternion.h"
#include "game/cards/CardManager.h"
#include "game/combat/AOEDamage.h"
#include "game/combat/AnimationContol.h"
#include "game/combat/BuffManager.h"
#include "game/combat/CharactorManager.h"
#include "game/combat/EffectObject.h"
#include "game/combat/EffectSpawn.h"
#include "game/combat/GenShootEffectType.h"
#include "game/combat/HeroAbillity.h"
#include "game/combat/HeroStateControl.h"
#include "game/run/TargetFinder.h"
#include "game/shell/OverlayHP.h"
#include "game/skills/ActiveEffect.h"

namespace SkillSteps {

// A unit without a HeroStateControl counts as not living, so code that gets its units through this
// test may use heroStateControl without checking it again.
bool IsLiving(const HeroAbillity* unit) {
    if (!unit) return false;
    const HeroStateControl* state = unit->heroStateControl.get();
    return state && !state->isDying;
}

int LivingUnits(bool isPlayer, std::vector<HeroAbillity*>& out) {
    // Cleared before the manager check, so a return of 0 leaves no units from an earlier call in
    // the list.
    out.clear();
    CharactorManager* manager = CharactorManager::instance.get();
    if (!manager) return 0;
    for (const engine::Ref<HeroAbillity>& entry : manager->GetHeroList(isPlayer)) {
        HeroAbillity* unit = entry.get();
        if (IsLiving(unit)) out.push_back(unit);
    }
    return static_cast<int>(out.size());
}

int StatBuff(HeroAbillity* unit, const std::string& name, float duration, UnitStatsType stat, float amount,
             bool isIcon, const engine::Sprite* icon) {
    // Each link falls back to null, so the one check on buffs covers a missing unit, state or buff
    // manager.
    HeroStateControl* state = unit ? unit->heroStateControl.get() : nullptr;
    BuffManager* buffs = state ? state->buffManager.get() : nullptr;
    if (!buffs) return 0;
    return buffs->AddStatsBuff(name, std::max(duration, 0.0f), stat, amount, 0.0f, isIcon, false, false, icon);
}

AttackInfoHandle SkillHit(HeroAbillity* src, float factor, std::string_view skillName) {
    HeroStateControl* state = src ? src->heroStateControl.get() : nullptr;
    AnimationContol* anim = state ? state->animationContol.get() : nullptr;
    if (!anim) return {};
    AttackInfoHandle hit = anim->CreateAttackInfo(factor, 0.0f, nullptr, state, true, false);
    // An empty handle goes back as it is, because the lines below write through it.
    if (!hit) return hit;
    hit->isSkill = true;
    hit->isOnHit = false;
    hit->skillName = skillName;
    return hit;
}

AttackInfoHandle SkillHit(const ActiveEffect& effect, float factor) {
    // An effect without a card row still gets its hit, only with an empty skill name.
    const std::string_view name = effect.cardData ? std::string_view(effect.cardData->cardname) : std::string_view();
    return SkillHit(effect.srcUnit.get(), factor, name);
}

void ArmZone(AOEDamage& zone, AttackInfoHandle hit, const HeroAbillity* src) {
    zone.attackInfo = std::move(hit);
    const HeroStateControl* state = src ? src->heroStateControl.get() : nullptr;
    // A source that is null or has no state counts as the player side.
    zone.isPlayer = state ? state->isPlayer : true;
}

engine::GameObject* VisualAt(const engine::Template* tpl, const engine::Vector3& position, float seconds) {
    return EffectSpawn::Spawn(tpl, position, engine::Quaternion::identity(), nullptr, seconds);
}

engine::GameObject* VisualAt(const engine::Template* tpl, HeroAbillity* unit, float seconds, bool parented) {
    if (!tpl || !unit) return nullptr;
    engine::Transform& at = unit->transform();
    // Without a parent the copy stays where the unit stood at the spawn; parented, it moves along
    // with the unit.
    return EffectSpawn::Spawn(tpl, at.position(), engine::Quaternion::identity(), parented ? &at : nullptr, seconds);
}

engine::GameObject* SpawnAt(HeroAbillity* src, const engine::Template* tpl, GenShootEffectType anchor) {
    if (!tpl) return nullptr;
    HeroStateControl* state = src ? src->heroStateControl.get() : nullptr;
    AnimationContol* anim = state ? state->animationContol.get() : nullptr;
    if (!anim) return nullptr;
    EffectObject entry;
    entry.effect = tpl;
    entry.genPos = anchor;
    return anim->GenAnimEffect(entry, false, false, 3.0f);
}

engine::GameObject* SpawnAtOrigin(const ActiveEffect& effect) {
    return SpawnAt(effect.srcUnit.get(), effect.targetEffect, GenShootEffectType::Origin);
}

DetectInfo NearInfo(float range) {
    return DetectInfo(std::max(range, 0.0f), false, true, false, true, true, FINDFIRST::NONE);
}

int EnemiesNear(engine::GameObject* around, float range, std::vector<engine::GameObject*>& out) {
    out.clear();
    TargetFinder* finder = TargetFinder::instance.get();
    if (!finder || !around) return 0;
    return finder->DetectRange(NearInfo(range), around, true, out);
}

const std::string& UpgradeBuffName(const CardInfo& held, std::string_view skillName, int n,
                                   const std::array<std::string_view, 3>& suffixes) {
    // This result refers to the record's own string, so it lasts no longer than the record and
    // changes when the record is refilled.
    if (!held.cardName.empty()) return held.cardName;
    // Stray values of n are pulled into range: 0 gives index 0, 2 gives 1 and 7 gives 2.
    const int i = std::clamp(n, 1, 3) - 1;
    return UpgradeCards::Names(skillName, suffixes)[static_cast<size_t>(i)];
}

const std::string& UpgradeBuffName(const ActiveEffect& effect, int n) {
    // Picks the same card as the clamp in the other overload, 0 going to cardInfo1 and 7 to
    // cardInfo3, so the record and the generated name belong together.
    const CardInfo& held = n <= 1 ? effect.cardInfo1 : n == 2 ? effect.cardInfo2 : effect.cardInfo3;
    return UpgradeBuffName(held, effect.skillName, n);
}

float CardValue(std::string_view cardName) {
    const CardManager* cards = CardManager::instance.get();
    return cards ? cards->GetCardInfoValue(cardName) : -1.0f;
}

void LoseHP(HeroAbillity* unit, const engine::BigInteger& amount) {
    if (!unit) return;
    // Subtracted before the bar is touched, since UpdateSH is given the new curHP. The loss stands
    // even when the unit has no bar to refresh.
    unit->curHP -= amount;
    HeroStateControl* state = unit->heroStateControl.get();
    if (OverlayHP* bar = state ? state->overLay.get() : nullptr) bar->UpdateSH(unit->curHP, unit->GetHealth(), unit->curSH);
}

}  // namespace SkillSteps
