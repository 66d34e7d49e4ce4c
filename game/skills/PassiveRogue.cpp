/*
 * Hooks the hero's basic hits and kills, and turns them into poison on the victim or gold for the
 * player. Both handlers hang on the hero's runtime, so nothing is hooked unless the gate and the
 * hero's parts are there. Hits go on to Poison, which scales the damage from the hero's stats at
 * that moment.
 */
#include "game/skills/PassiveRogue.h"

#include "engine/core/GameObject.h"
#include "game/combat/AttackInfo.h"
#include "game/combat/BuffManager.h"
#include "game/combat/HeroAbillity.h"
#include "game/combat/HeroStateControl.h"
#include "game/combat/UnitStatsType.h"
#include "game/foundation/SaveManager.h"
#include "game/foundation/Utility.h"
#include "game/skills/PassiveSteps.h"
#include "game/skills/SkillSteps.h"

void PassiveRogue::OnGameStart() {
    if (!PassiveSteps::Gate(*this) || !PassiveSteps::HeroParts(*this)) return;
    Listen(&HeroStateControl::OnEventBasicHit, &PassiveRogue::RespondToEventOnBaseHit);
    Listen(&HeroStateControl::OnEventKill, &PassiveRogue::RespondToEventOnKill);
}

void PassiveRogue::RespondToEventOnBaseHit(AttackInfo& totalDmg) {
    if (!PassiveSteps::HeroReady(*this)) return;
    engine::GameObject* hit = totalDmg.tgtUnit.get();
    HeroStateControl* victim = hit ? hit->GetComponent<HeroStateControl>() : nullptr;
    // The chance is drawn also when there is nobody to poison.
    if (PassiveSteps::Chance(cardData->perlevel1 + cardValue2) && victim) {
        // A dying victim ends the whole handler here, so the critical hit's poison is skipped too.
        if (victim->isDying) return;
        Poison(*victim);
    }
    // A critical hit poisons again with the second card; a record without a victim poisons nobody.
    if (victim && SkillSteps::CardValue("Passive_Rogue2") > 0.0f && totalDmg.critical > 1.0f) Poison(*victim);
}

void PassiveRogue::RespondToEventOnKill(AttackInfo& /*totalDmg*/) {
    const float gold = SkillSteps::CardValue("Passive_Rogue1");
    if (!PassiveSteps::Chance(kKillGoldChance)) return;
    Acted();
    PassiveSteps::Sound2(*this);
    // Spending a negative amount pays the gold in: a card value of 5 is passed as -5.
    if (SaveManager* save = SaveManager::instance.get()) save->UseGold(-engine::BigInteger(gold), true);
}

void PassiveRogue::Poison(HeroStateControl& victim) {
    BuffManager* buffs = victim.buffManager.get();
    HeroAbillity* hero = srcUnit.get();
    if (!buffs || !hero) return;
    Acted();
    // With cardValue3 at 40 and a stat of 0.2, the factor is (0.4 + 0.2) × 0.15 = 0.09 of the
    // hero's damage.
    const float factor = (cardValue3 / 100.0f + hero->GetPercentValue(UnitStatsType::PSNDmg)) * 0.15f;
    buffs->AddDotBuff(cardData->cardname, kPoisonTime, Utility::MultiWithFloat(hero->GetDamage(), factor), 1.0f,
                      cardData->value3, true, false, false, nullptr);
    // The poison is already applied by now; without a visual only the sound and the effect are
    // left out.
    if (!targetEffect) return;
    PassiveSteps::Sound(*this);
    PassiveSteps::VisualAtBounds(targetEffect, victim.heroAbillity.get());
}
