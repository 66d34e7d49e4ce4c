/*
 * Drives a repeating pass that raises shadow totems and, with the second upgrade, buffs the army's
 * mages. The coroutine paces both, while the totems reach Strike through the callback given to the
 * base constructor. The buff names are settled before the coroutine starts, as BuffMages reads
 * them through pointers.
 */
#include "game/skills/PassiveOrcWarlock.h"

#include "engine/co/WaitForSeconds.h"
#include "game/combat/HeroAbillity.h"
#include "game/combat/HeroStateControl.h"
#include "game/combat/UNIYTYPE.h"
#include "game/combat/UnitStatsType.h"
#include "game/skills/PassiveSteps.h"
#include "game/skills/SkillSteps.h"

void PassiveOrcWarlock::OnGameStart() {
    if (!PassiveSteps::Gate(*this) || !PassiveSteps::HeroParts(*this)) return;
    attackSpeedBuff_ = &PassiveSteps::UpgradeBuffName(*this, 2);
    shadowBuff_ = &PassiveSteps::UpgradeBuffName(*this, 3);
    StartSequence(OnGameStartCoroutine());
}

engine::Co PassiveOrcWarlock::OnGameStartCoroutine() {
    co_await engine::WaitForSeconds(kFirstWait);
    while (PassiveSteps::Guard(*this)) {
        // The first argument follows the level of the unit type; in the second the upgrade is
        // subtracted, so value3 3 and cardValue1 1 hand 2 to Period.
        RaiseTotems(PassiveSteps::UnitTypeLevel(cardData->valuetype),
                    PassiveSteps::Period(*this, cardData->value3 - cardValue1));
        if (cardValue2 > 0.0f) BuffMages();
        co_await engine::WaitForSeconds(PassiveSteps::Period(*this, cardData->value4));
    }
}

void PassiveOrcWarlock::BuffMages() {
    bool buffed = false;
    PassiveSteps::LiveList(true, units_);
    for (HeroAbillity* unit : units_) {
        if (unit->unitType != UNIYTYPE::MAGE) continue;
        buffed = true;
        PassiveSteps::NamedBuff(unit, *attackSpeedBuff_, cardData->value2, UnitStatsType::AttackSpeed,
                             cardValue2 + cardData->perlevel1, true);
        // Both keys are tested behind the mage check above, so a unit with a matching key but
        // another type gets neither buff.
        if (cardValue3 > 0.0f && (unit->unitKeyString == "SummonDemon" || unit->unitKeyString == "OrcWarlock")) {
            PassiveSteps::NamedBuff(unit, *shadowBuff_, cardData->value2, UnitStatsType::ShadowPerNormal, cardValue3, true);
        }
        SkillSteps::VisualAt(targetEffect, unit, kVisualSeconds);
    }
    // Acted runs once per pass however many mages were buffed, and not at all when there were
    // none.
    if (buffed) Acted();
}

void PassiveOrcWarlock::Strike(PassiveEffect& effect, HeroStateControl& totem) {
    static std::vector<HeroAbillity*> near;  // every totem's pass, one after another
    if (PassiveSteps::EnemiesAround(totem.heroAbillity.get(), kStrikeRange, near) == 0) return;
    // front() is valid because the empty case returned above; the order EnemiesAround leaves in
    // the list decides who is struck.
    HeroStateControl* enemy = near.front()->heroStateControl.get();
    if (!enemy) return;
    static_cast<PassiveOrcWarlock&>(effect).Acted();
    enemy->Shadow(&totem);
}
