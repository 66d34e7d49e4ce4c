/*
 * Repairs the castle in ten timed steps, in a coroutine that writes straight to the HUD object's
 * HP and then refreshes it.
 */
#include "game/skills/PotionCastleHp.h"

#include "engine/co/WaitForSeconds.h"
#include "engine/core/GameObject.h"
#include "game/shell/PlayerInfoUpdater.h"
#include "game/skills/PotionSteps.h"

namespace {
constexpr float kLinger = 3.0f;  // the object stays this long after the last repair
}

// Whole division: a maximum of 1005 gives 100, so ten repairs add 1000, and a maximum below 10
// gives 0.
engine::BigInteger PotionCastleHp::Step(const engine::BigInteger& maxCastleHP) { return maxCastleHP / 10; }

void PotionCastleHp::ActiveEffectAtStart() { StartCoroutine(Heals()); }

engine::Co PotionCastleHp::Heals() {
    co_await engine::WaitForSeconds(PotionSteps::kFirstWait);
    PotionSteps::PlaySound(*this);
    if (!PotionSteps::InPlay()) {
        engine::Destroy(gameObject(), kLinger);
        co_return;
    }
    const PlayerInfoUpdater* atStart = PlayerInfoUpdater::instance.get();
    // Fixed once, so all ten repairs are equal even if the maximum changes meanwhile.
    const engine::BigInteger step = atStart ? Step(atStart->maxPlayerCastleHP) : engine::BigInteger(0);
    for (int i = 0; i < kHeals; ++i) {
        if (i > 0) co_await engine::WaitForSeconds(kHealGap);
        // Fetched again after each pause, because the HUD may have gone during it.
        PlayerInfoUpdater* hud = PlayerInfoUpdater::instance.get();
        if (!hud || !PotionSteps::InPlay()) continue;
        hud->curPlayerCastleHP += step;
        if (hud->curPlayerCastleHP > hud->maxPlayerCastleHP) hud->curPlayerCastleHP = hud->maxPlayerCastleHP;
        hud->UpdateState();
    }
    engine::Destroy(gameObject(), kLinger);
}
