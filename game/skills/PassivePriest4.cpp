/*
 * Runs the repeating aura: one opening wait and sound, then a pass per period until the guard
 * fails. Each pass refills the unit list with Gather, and Bless then works through it, so that
 * order matters.
 */
#include "game/skills/PassivePriest4.h"

#include "engine/co/WaitForSeconds.h"
#include "game/combat/UnitStatsType.h"
#include "game/skills/PassiveSteps.h"

engine::Co PassivePriest4::OnGameStartCoroutine() {
    co_await engine::WaitForSeconds(kFirstWait);
    PassiveSteps::Sound(*this);  // once a battle
    // Floored once before the loop, so every later wait uses this same value.
    const float period = PassiveSteps::Period(*this, cardData->value4);
    // The upgrades in their order, each with its stat.
    const Upgrade upgrades[] = {
        {cardValue1, PassiveSteps::UpgradeBuffName(*this, 1), UnitStatsType::AttackSpeed},
        {cardValue2, PassiveSteps::UpgradeBuffName(*this, 2), UnitStatsType::CriticalPer},
        {cardValue3, PassiveSteps::UpgradeBuffName(*this, 3), UnitStatsType::LuckyPer},
    };
    while (PassiveSteps::Guard(*this)) {
        Acted();
        Gather(kRadius);
        Bless(cardData->value2, UnitStatsType::DamageAdd, cardData->perlevel1, upgrades);
        co_await engine::WaitForSeconds(period);
    }
}
