#include "game/skills/PassivePriest4.h"

#include "engine/co/WaitForSeconds.h"
#include "game/combat/UnitStatsType.h"
#include "game/skills/EffectFields.h"
#include "game/skills/PassiveSteps.h"

void PassivePriest4::ReadTemplate(const EffectFields& fields) {
    PassiveEffect::ReadTemplate(fields);
    fields.Template("targetEffect2", targetEffect2);
}

void PassivePriest4::OnGameStart() {
    if (!PassiveSteps::Gate(*this) || !PassiveSteps::HeroParts(*this)) return;
    StartSequence(OnGameStartCoroutine());
}

engine::Co PassivePriest4::OnGameStartCoroutine() {
    co_await engine::WaitForSeconds(kFirstWait);
    PassiveSteps::Sound(*this);  // once a battle
    const float period = PassiveSteps::Period(*this, cardData->value4);
    const float time = cardData->value2;
    // The upgrades in their order, each with its stat.
    const struct {
        float amount;
        const std::string& name;
        UnitStatsType stat;
    } upgrades[] = {
        {cardValue1, PassiveSteps::UpgradeBuffName(*this, 1), UnitStatsType::AttackSpeed},
        {cardValue2, PassiveSteps::UpgradeBuffName(*this, 2), UnitStatsType::CriticalPer},
        {cardValue3, PassiveSteps::UpgradeBuffName(*this, 3), UnitStatsType::LuckyPer},
    };
    while (PassiveSteps::Guard(*this)) {
        Acted();
        PassiveSteps::Visual(targetEffect2, srcUnit.get(), 5.0f, PassiveSteps::Attach::Attached);
        PassiveSteps::Allies(*this, kRadius, allies_);
        for (HeroAbillity* unit : allies_) {
            PassiveSteps::Visual(targetEffect, unit, 5.0f, PassiveSteps::Attach::Attached);
            PassiveSteps::Buff(*this, unit, time, UnitStatsType::DamageAdd, cardData->perlevel1);
            for (const auto& up : upgrades) {
                if (up.amount > 0.0f) PassiveSteps::NamedBuff(unit, up.name, time, up.stat, up.amount, false);
            }
        }
        co_await engine::WaitForSeconds(period);
    }
}
