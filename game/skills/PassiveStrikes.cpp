/*
 * Two ways for a passive to hurt many enemies: a coroutine that keeps striking random picks, and a
 * single sweep over a whole list. Both take the caller's function for the effect on one enemy and
 * fill a vector the caller lends. The coroutine waits between strikes, so it holds Refs and tests
 * each pick again before striking it; the sweep runs without a pause and works on raw pointers.
 */
#include "game/skills/PassiveStrikes.h"

#include "engine/co/WaitForSeconds.h"
#include "engine/core/Random.h"
#include "game/combat/CharactorManager.h"
#include "game/combat/HeroAbillity.h"
#include "game/combat/HeroStateControl.h"
#include "game/skills/PassiveEffect.h"
#include "game/skills/PassiveSteps.h"
#include "game/skills/SkillSteps.h"

namespace PassiveStrikes {

namespace {

constexpr float kIdleWait = 1.0f;
constexpr float kStrikeGap = 0.2f;
constexpr float kAllVisualTime = 7.0f;
constexpr float kAllHitFactor = 0.5f;
constexpr float kAllMagic = 20.0f;

// The enemies of the live list that are there and not dying, into `out`.
void LivingEnemies(std::vector<engine::Ref<HeroAbillity>>& out) {
    // Emptied before the manager is asked for, so a missing manager leaves no picks of an earlier
    // pass behind.
    out.clear();
    CharactorManager* manager = CharactorManager::instance.get();
    if (!manager) return;
    for (const engine::Ref<HeroAbillity>& entry : manager->enemyHeroList) {
        HeroAbillity* unit = entry.get();
        if (!unit) continue;
        const HeroStateControl* state = unit->heroStateControl.get();
        if (state && state->isDying) continue;
        out.push_back(entry);
    }
}

}  // namespace

// `effect` and `picks` are held by reference across every wait, so both must outlive the
// coroutine, and nothing else may refill `picks` while it runs.
engine::Co RandomStrikes(PassiveEffect& effect, std::vector<engine::Ref<HeroAbillity>>& picks, Strike strike) {
    const float period = PassiveSteps::Period(effect, effect.cardData->value4);
    co_await engine::WaitForSeconds(period);
    while (true) {
        // Looked up afresh on each pass, as the source may have gone during the wait.
        HeroAbillity* src = effect.srcUnit.get();
        HeroStateControl* state = src ? src->heroStateControl.get() : nullptr;
        if (!state) co_return;
        if (!state->target) {
            co_await engine::WaitForSeconds(kIdleWait);
            continue;
        }
        LivingEnemies(picks);
        if (picks.empty()) {
            co_await engine::WaitForSeconds(kIdleWait);
            continue;
        }
        bool struck = false;
        const float count = effect.cardData->value1;
        // The count is compared as a float, so a fraction rounds up: 2.5 gives three draws (0, 1,
        // 2), while 0 or less gives none.
        for (int i = 0; static_cast<float>(i) < count; ++i) {
            const int at = engine::Random::Range(0, static_cast<int>(picks.size()));
            HeroAbillity* enemy = picks[static_cast<size_t>(at)].get();
            if (!SkillSteps::IsLiving(enemy)) continue;
            // `acts` rises once per pass, at its first strike, however many follow.
            if (!struck) ++effect.acts;
            struck = true;
            strike(effect, *enemy->heroStateControl);
            co_await engine::WaitForSeconds(kStrikeGap);
        }
        co_await engine::WaitForSeconds(period);
    }
}

bool StrikeAllEnemies(PassiveEffect& effect, AfterHit after, std::vector<HeroAbillity*>& enemies) {
    PassiveSteps::Visual(effect.targetEffect, effect.srcUnit.get(), kAllVisualTime, PassiveSteps::Attach::Free);
    AttackInfoHandle hit = PassiveSteps::Hit(effect, kAllHitFactor, kAllMagic);
    // The visual is already out by now, so it shows even when no hit can be built.
    if (!hit) return false;
    hit->isRange = true;
    hit->isArea = true;
    const float seconds = effect.cardData->value4;
    PassiveSteps::LiveList(false, enemies);
    for (HeroAbillity* enemy : enemies) {
        // An earlier victim's death may have taken this one with it.
        if (!SkillSteps::IsLiving(enemy)) continue;
        HeroStateControl& state = *enemy->heroStateControl;
        state.GetDamage(hit);
        // A unit this hit killed gets no stun or freeze over its death.
        if (!state.isDying) after(state, seconds);
    }
    // True even when the list held nobody to hit.
    return true;
}

}  // namespace PassiveStrikes
