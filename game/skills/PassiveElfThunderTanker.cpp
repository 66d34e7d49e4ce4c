#include "game/skills/PassiveElfThunderTanker.h"

#include "engine/co/WaitForSeconds.h"
#include "game/combat/UnitStatsType.h"
#include "game/skills/EffectFields.h"
#include "game/skills/PassiveSteps.h"

namespace {

constexpr float kFirstWait = 5.0f;
constexpr float kGlowTime = 5.0f;
constexpr float kRadius = 7.0f;

}  // namespace

void PassiveElfThunderTanker::ReadTemplate(const EffectFields& fields) {
    PassiveEffect::ReadTemplate(fields);
    fields.Template("targetEffect2", targetEffect2);
}

void PassiveElfThunderTanker::OnGameStart() {
    if (!PassiveSteps::Gate(*this) || !PassiveSteps::HeroParts(*this)) return;
    StartSequence(OnGameStartCoroutine());
}

engine::Co PassiveElfThunderTanker::OnGameStartCoroutine() {
    co_await engine::WaitForSeconds(kFirstWait);
    const std::string& blockName = PassiveSteps::UpgradeBuffName(*this, 2);
    while (PassiveSteps::Guard(*this)) {
        PassiveSteps::Visual(targetEffect2, srcUnit.get(), kGlowTime, PassiveSteps::Attach::Attached);
        if (PassiveSteps::Allies(*this, kRadius + cardValue3, allies_) > 0) {
            Acted();
            PassiveSteps::Sound(*this);
        }
        for (HeroAbillity* ally : allies_) {
            PassiveSteps::Visual(targetEffect, ally, kGlowTime, PassiveSteps::Attach::Attached);
            PassiveSteps::Buff(*this, ally, cardData->value2, UnitStatsType::ArmorAdd,
                               cardValue1 + cardData->perlevel1);
            if (cardValue2 > 0.0f) {
                PassiveSteps::NamedBuff(ally, blockName, cardData->value2, UnitStatsType::Block, cardValue2, false);
            }
        }
        co_await engine::WaitForSeconds(PassiveSteps::Period(*this, cardData->value4));
    }
}
