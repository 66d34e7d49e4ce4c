#include "game/skills/ActiveElfThunderTanker.h"

#include "engine/co/WaitForSeconds.h"
#include "engine/core/Random.h"
#include "game/combat/HeroAbillity.h"
#include "game/combat/HeroStateControl.h"
#include "game/foundation/ExtensionMethods.h"
#include "game/skills/ActiveActs.h"
#include "game/skills/SkillSteps.h"

namespace {

// The target of a strike when it is still there and alive.
HeroStateControl* Struck(const engine::Ref<HeroAbillity>& target) {
    HeroAbillity* unit = target.get();
    return SkillSteps::IsLiving(unit) ? unit->heroStateControl.get() : nullptr;
}

void Strike(HeroStateControl& unit, AttackInfo& hit) {
    unit.AddThunderCount(hit);
    unit.GetDamage(hit);
}

}  // namespace

void ActiveElfThunderTanker::ActiveEffectAtStart() {
    ActiveActs::Raise(ActiveActs::Class::ActiveElfThunderTanker);
    StartCoroutine(Strikes());
}

engine::Co ActiveElfThunderTanker::Strikes() {
    if (!srcUnit) co_return;
    static std::vector<HeroAbillity*> living;  // reused; copied into handles before any wait
    SkillSteps::LivingUnits(false, living);
    if (living.empty()) co_return;
    targets_.clear();
    for (HeroAbillity* unit : living) targets_.emplace_back(unit);
    ExtensionMethods::Shuffle(targets_);

    const int count = static_cast<int>(targets_.size());
    const float strikes = cardData->value2 + cardValue2;
    for (int i = 0; static_cast<float>(i) < strikes; ++i) {
        const engine::Ref<HeroAbillity> target = targets_[static_cast<size_t>(engine::Random::Range(0, count))];
        HeroStateControl* unit = Struck(target);
        if (!unit) continue;  // gone or dying: this strike is used up at once
        const AttackInfoHandle hit = SkillSteps::SkillHit(*this, cardData->adfactor * cardPerValue3);
        if (!hit) co_return;
        hit->isRange = true;
        Strike(*unit, *hit);
        const float r = engine::Random::Range(0.0f, 100.0f);
        if (cardValue1 > r) {
            co_await engine::WaitForSeconds(0.1f);
            // The first strike may have killed it, or it went meanwhile: then no second one.
            if (HeroStateControl* again = Struck(target)) Strike(*again, *hit);
        }
        co_await engine::WaitForSeconds(0.2f);
    }
}
