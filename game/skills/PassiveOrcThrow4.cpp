/*
 * Turns a kill into a timed frenzy made of two parts: named buffs handed to the buff system with a
 * duration, and a move speed bonus that the speed coroutine adds and takes back itself. Both parts
 * get the same time, so they are meant to run side by side.
 */
#include "game/skills/PassiveOrcThrow4.h"

#include "engine/co/WaitForSeconds.h"
#include "game/combat/BuffManager.h"
#include "game/combat/HeroBuffAbillity.h"
#include "game/combat/HeroStateControl.h"
#include "game/combat/UnitStatsType.h"
#include "game/skills/PassiveSteps.h"
#include "game/skills/SkillSteps.h"

void PassiveOrcThrow4::OnGameStart() {
    if (!PassiveSteps::Gate(*this) || !PassiveSteps::HeroParts(*this)) return;
    // Upgrades count from 1 and the array from 0, so the first upgrade's name lands in slot 0.
    for (int n = 1; n <= 3; ++n) upgradeBuff_[n - 1] = &PassiveSteps::UpgradeBuffName(*this, n);
    Listen(&HeroStateControl::OnEventKill, &PassiveOrcThrow4::RespondToEventOnCriHit);
}

void PassiveOrcThrow4::RespondToEventOnCriHit(AttackInfo& /*totalDmg*/) {
    HeroAbillity* hero = srcUnit.get();
    HeroStateControl* state = hero ? hero->heroStateControl.get() : nullptr;
    if (!state) return;
    // A frenzy still running blocks a new one.
    if (const BuffManager* buffs = state->buffManager.get(); buffs && buffs->IsBuffName(cardData->cardname).second > 0.0f) {
        return;
    }
    if (targetEffect) {
        PassiveSteps::Sound(*this);
        SkillSteps::VisualAt(targetEffect, hero, kVisualSeconds);
    }
    Acted();
    const float time = cardData->value2;
    StartCoroutine(speed(time, state));
    PassiveSteps::Buff(*this, hero, time, UnitStatsType::DamageAdd, cardData->perlevel1);
    if (cardValue1 > 0.0f) PassiveSteps::NamedBuff(hero, *upgradeBuff_[0], time, UnitStatsType::DamageAdd, cardValue1, false);
    if (cardValue2 > 0.0f) PassiveSteps::NamedBuff(hero, *upgradeBuff_[1], time, UnitStatsType::CriticalDmg, cardValue2, false);
    if (cardValue3 > 0.0f) PassiveSteps::NamedBuff(hero, *upgradeBuff_[2], time, UnitStatsType::ThunderPer, cardValue3, false);
}

// The target is taken as a Ref by value, so the coroutine keeps its own handle and not a raw
// pointer.
engine::Co PassiveOrcThrow4::speed(float time, engine::Ref<HeroStateControl> target) {
    HeroAbillity* unit = target ? target->heroAbillity.get() : nullptr;
    engine::Ref<HeroBuffAbillity> buffs = unit ? unit->buffAbillity : engine::Ref<HeroBuffAbillity>();
    if (!buffs) co_return;
    buffs->moveSpeed += kMoveSpeed;
    co_await engine::WaitForSeconds(time);
    // The same constant is subtracted instead of restoring a saved speed, so changes made during
    // the wait survive: 5 becomes 7, another +1 makes 8, and 6 remains. The Ref is tested again
    // because the component may have gone meanwhile.
    if (buffs) buffs->moveSpeed -= kMoveSpeed;
}
