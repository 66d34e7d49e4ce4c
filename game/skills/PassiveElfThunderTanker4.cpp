/*
 * Two mechanisms run side by side from battle start. A listener counts thunder events and, past a
 * threshold, gives the hero a timed attack speed buff; a loop strikes randomly drawn enemies with
 * ranged hits that add thunder counts. The loop takes its list of candidates once a pass and keeps
 * it as handles across the waits between strikes.
 */
#include "game/skills/PassiveElfThunderTanker4.h"

#include "engine/co/WaitForSeconds.h"
#include "engine/core/Random.h"
#include "game/combat/HeroAbillity.h"
#include "game/combat/HeroStateControl.h"
#include "game/combat/UnitStatsType.h"
#include "game/skills/EffectFields.h"
#include "game/skills/PassiveSteps.h"
#include "game/skills/SkillSteps.h"

namespace {

constexpr float kNoTargetWait = 1.0f;
constexpr float kStrikeGap = 0.2f;

}  // namespace

void PassiveElfThunderTanker4::ReadTemplate(const EffectFields& fields) {
    PassiveEffect::ReadTemplate(fields);
    fields.Template("targetEffect2", targetEffect2);
}

void PassiveElfThunderTanker4::OnGameStart() {
    if (!PassiveSteps::Gate(*this) || !PassiveSteps::HeroParts(*this)) return;
    Listen(&HeroStateControl::OnEventThunderCount, &PassiveElfThunderTanker4::OnThunderCountAdd);
    StartSequence(OnGameStartCoroutine());
}

void PassiveElfThunderTanker4::OnThunderCountAdd(AttackInfo& /*totalDmg*/) {
    // With `perlevel1` 5 the first five counts end here and the sixth sets off the charge.
    if (static_cast<float>(++thunderCount) <= cardData->perlevel1) return;
    thunderCount = 0;
    HeroAbillity* src = srcUnit.get();
    const float duration = cardValue3 + cardData->perlevel3;
    // The template gates only the sound and the glow; the buffs below come without it too.
    if (targetEffect2) {
        PassiveSteps::Sound(*this);
        PassiveSteps::Visual(targetEffect2, src, duration, PassiveSteps::Attach::Attached);
    }
    Acted();
    PassiveSteps::Buff(*this, src, duration, UnitStatsType::AttackSpeed, cardData->perlevel2);
    // Under a name of its own (its upgrade card's): a second stat under the first buff's name
    // would re-type that buff and leave the attack speed on for the rest of the battle.
    if (cardValue1 > 0.0f) {
        PassiveSteps::NamedBuff(src, PassiveSteps::UpgradeBuffName(*this, 1), duration, UnitStatsType::ThunderPer,
                                cardValue1, true);
    }
}

engine::Co PassiveElfThunderTanker4::OnGameStartCoroutine() {
    co_await engine::WaitForSeconds(PassiveSteps::Period(*this, cardData->value4));
    while (true) {
        if (!PassiveSteps::Hero(*this)) co_return;
        // The test for an empty list also guards the draw below, which needs at least one
        // candidate.
        if (!PassiveSteps::HasTarget(*this) || PassiveSteps::LiveList(false, living_) == 0) {
            co_await engine::WaitForSeconds(kNoTargetWait);
            continue;
        }
        // Handles, as the strikes wait between them and a candidate may go meanwhile.
        targets_.clear();
        for (HeroAbillity* unit : living_) targets_.emplace_back(unit);
        Acted();
        const float strikes = cardData->value2 + cardValue2;
        const int count = static_cast<int>(targets_.size());
        // The bound stays a float, so a fraction adds a strike: 3.5 lets k run from 0 to 3, four
        // strikes.
        for (int k = 0; static_cast<float>(k) < strikes; ++k) {
            // Drawn anew for each strike, so one enemy may be struck several times in a pass.
            HeroAbillity* picked = targets_[static_cast<size_t>(engine::Random::Range(0, count))].get();
            // A candidate that died or went since the list was made uses up its strike, without a
            // hit and without the wait.
            if (!SkillSteps::IsLiving(picked)) continue;
            AttackInfoHandle hit = PassiveSteps::Hit(*this, cardData->adfactor);
            // No hit can be built for the hero now, so the rest of the pass is dropped; the period
            // wait below still follows.
            if (!hit) break;
            hit->isRange = true;
            HeroStateControl* victim = picked->heroStateControl.get();
            victim->AddThunderCount(*hit);
            victim->GetDamage(hit);
            co_await engine::WaitForSeconds(kStrikeGap);
        }
        co_await engine::WaitForSeconds(PassiveSteps::Period(*this, cardData->value4));
    }
}
