/*
 * Blesses a random handful of allies one after another and then the hero, in a loop that runs
 * while Guard holds. Each pass gathers the living, takes the hero out, shuffles, and copies the
 * chosen ones into Refs before the first wait. Bless then applies the visuals and buffs to one
 * unit.
 */
#include "game/skills/PassivePaladin4.h"

#include <algorithm>

#include "engine/co/WaitForSeconds.h"
#include "engine/math/Mathf.h"
#include "game/combat/UnitStatsType.h"
#include "game/foundation/ExtensionMethods.h"
#include "game/skills/EffectFields.h"
#include "game/skills/PassiveSteps.h"
#include "game/skills/SkillSteps.h"

void PassivePaladin4::ReadTemplate(const EffectFields& fields) {
    PassiveEffect::ReadTemplate(fields);
    fields.Template("targetEffect2", targetEffect2);
}

void PassivePaladin4::OnGameStart() {
    if (!PassiveSteps::Gate(*this) || !PassiveSteps::HeroParts(*this)) return;
    StartSequence(OnGameStartCoroutine());
}

engine::Co PassivePaladin4::OnGameStartCoroutine() {
    co_await engine::WaitForSeconds(kFirstWait);
    const float period = PassiveSteps::Period(*this, cardData->value4);
    while (PassiveSteps::Guard(*this)) {
        if (PassiveSteps::LiveList(true, living_) == 0) {
            // The wait keeps an empty list from spinning the loop without a pause.
            co_await engine::WaitForSeconds(period);
            continue;
        }
        HeroAbillity* hero = srcUnit.get();
        // The hero is blessed separately at the end, so he must not take up an ally's place.
        living_.erase(std::remove(living_.begin(), living_.end(), hero), living_.end());
        ExtensionMethods::Shuffle(living_);
        PassiveSteps::Sound(*this);
        Acted();
        // Clamped to 0 and the list size so the range below stays valid: cardValue1 1 asks for
        // three allies, but two living ones give 2.
        const int n = std::min(static_cast<int>(living_.size()), std::max(0, engine::Mathf::ToInt(cardValue1 + 2.0f)));
        // Raw pointers could outlive their units across the waits, hence the Refs. chosen_ must
        // not change while the loop below is suspended, since the loop holds iterators into it.
        chosen_.assign(living_.begin(), living_.begin() + n);
        for (const engine::Ref<HeroAbillity>& ally : chosen_) {
            // An ally that fell during the waits is passed over; the wait still runs.
            if (SkillSteps::IsLiving(ally.get())) Bless(ally.get(), false);
            co_await engine::WaitForSeconds(kBetween);
        }
        // This comes on top of the wait after the last ally: with two allies the blessings fall at
        // 0 and 0.2 s, the hero's at 0.6 s.
        co_await engine::WaitForSeconds(kBetween);
        if (SkillSteps::IsLiving(srcUnit.get())) Bless(srcUnit.get(), true);
        co_await engine::WaitForSeconds(period);
    }
}

void PassivePaladin4::Bless(HeroAbillity* unit, bool isHero) {
    const float time = cardData->value2;
    PassiveSteps::Visual(targetEffect, unit, 5.0f, PassiveSteps::Attach::Attached);
    // The back visual gets the buffs' own time, unlike the fixed 5 seconds above.
    PassiveSteps::VisualOnBack(targetEffect2, unit, isHero ? 2.0f : 1.5f, time);
    PassiveSteps::Buff(*this, unit, time, UnitStatsType::DamageAdd, cardData->perlevel1);
    if (cardValue2 > 0.0f) {
        PassiveSteps::NamedBuff(unit, PassiveSteps::UpgradeBuffName(*this, 2), time,
                                isHero ? UnitStatsType::HolyPer : UnitStatsType::StunPer, cardValue2, false);
    }
    if (cardValue3 > 0.0f) {
        PassiveSteps::NamedBuff(unit, PassiveSteps::UpgradeBuffName(*this, 3), time, UnitStatsType::DamageAdd,
                                cardValue3, false);
    }
}
