#include "game/skills/PassiveOrcKing4.h"

#include "engine/co/WaitForSeconds.h"
#include "game/combat/HeroAbillity.h"
#include "game/combat/HeroStateControl.h"
#include "game/skills/PassiveSteps.h"

void PassiveOrcKing4::OnGameStart() {
    if (!PassiveSteps::Gate(*this) || !PassiveSteps::HeroParts(*this)) return;
    StartSequence(OnGameStartCoroutine());
}

engine::Co PassiveOrcKing4::OnGameStartCoroutine() {
    co_await engine::WaitForSeconds(kFirstWait);
    while (PassiveSteps::Guard(*this)) {
        PassiveSteps::Sound(*this);
        if (PassiveSteps::Totems(cardData->valuetype, 1, warned_, totems_) > 0) Acted();
        const float life = PassiveSteps::TotemLife(*this);
        const float interval = PassiveSteps::Period(*this, cardData->perlevel2 - cardValue2);
        for (HeroStateControl* totem : totems_) {
            StartCoroutine(Die(life, totem));
            StartCoroutine(TotemAttack(interval, totem));
        }
        co_await engine::WaitForSeconds(PassiveSteps::Period(*this, cardData->value4));
    }
}

engine::Co PassiveOrcKing4::Die(float time, engine::Ref<HeroStateControl> target) {
    co_await PassiveSteps::TotemDie(*this, time, target);
}

engine::Co PassiveOrcKing4::TotemAttack(float time, engine::Ref<HeroStateControl> target) {
    co_await PassiveSteps::TotemAttack(*this, time, target, PassiveSteps::TotemStart::AtOnce, &HealAround);
}

void PassiveOrcKing4::HealAround(PassiveEffect& effect, HeroStateControl& totem) {
    static std::vector<HeroAbillity*> near;  // every totem's pass, one after another
    auto& self = static_cast<PassiveOrcKing4&>(effect);
    if (PassiveSteps::AlliesAround(totem.heroAbillity.get(), kHealRange, near) == 0) return;
    self.Acted();
    const float amount = self.cardValue3 + self.cardData->perlevel1;
    for (HeroAbillity* unit : near) PassiveSteps::Heal(unit, amount);
}
