/*
 * Keeps two separate reactions on the thrower: a counter that turns enough qualifying hits into a
 * timed burst of buffs, and a small heal on basic hits. OnGameStart settles the thunder buff's
 * name before it subscribes the handlers, since the burst reads it through a pointer.
 */
#include "game/skills/PassiveOrcThrow.h"

#include "game/combat/HeroStateControl.h"
#include "game/combat/UnitStatsType.h"
#include "game/skills/PassiveSteps.h"
#include "game/skills/SkillSteps.h"

namespace {

// The card of the heal per basic hit.
constexpr const char* kHealCard = "Passive_OrcThrow3";
constexpr float kVisualSeconds = 5.0f;

}  // namespace

void PassiveOrcThrow::OnGameStart() {
    if (!PassiveSteps::Gate(*this) || !PassiveSteps::HeroParts(*this)) return;
    thunderBuff_ = &PassiveSteps::UpgradeBuffName(*this, 2);
    Listen(&HeroStateControl::OnEventCriticalHit, &PassiveOrcThrow::RespondToEventOnCriHit);
    Listen(&HeroStateControl::OnEventBasicHit, &PassiveOrcThrow::RespondToEventOnBaseHit);
}

void PassiveOrcThrow::RespondToEventOnCriHit(AttackInfo& /*totalDmg*/) {
    HeroAbillity* hero = srcUnit.get();
    if (!hero) return;
    ++criticalCount;
    // With value4 at 4, hits one to four stop here and the fifth goes on, after which the count
    // starts again from zero.
    if (static_cast<float>(criticalCount) <= cardData->value4) return;
    // Without a visual template the sound is skipped too, but the burst still comes.
    if (targetEffect) {
        PassiveSteps::Sound(*this);
        SkillSteps::VisualAt(targetEffect, hero, kVisualSeconds);
    }
    criticalCount = 0;
    Acted();
    const float duration = cardValue1 + cardData->value2;
    PassiveSteps::Buff(*this, hero, duration, UnitStatsType::AttackSpeed, cardValue3 + cardData->perlevel1);
    if (cardValue2 > 0.0f) {
        PassiveSteps::NamedBuff(hero, *thunderBuff_, duration, UnitStatsType::ThunderPer, cardValue2, true);
    }
}

void PassiveOrcThrow::RespondToEventOnBaseHit(AttackInfo& /*totalDmg*/) {
    const float heal = SkillSteps::CardValue(kHealCard);
    // No heal on the card means no Acted either.
    if (heal <= 0.0f || !srcUnit) return;
    Acted();
    PassiveSteps::Heal(srcUnit.get(), heal);
}
