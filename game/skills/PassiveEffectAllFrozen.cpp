#include "game/skills/PassiveEffectAllFrozen.h"

#include "engine/co/WaitForSeconds.h"
#include "engine/core/Random.h"
#include "game/combat/HeroStateControl.h"
#include "game/skills/PassiveStrikes.h"
#include "game/skills/PassiveSteps.h"

void PassiveEffectAllFrozen::OnGameStart() {
    if (!PassiveSteps::Gate(*this)) return;
    StartSequence(StartRo());
}

engine::Co PassiveEffectAllFrozen::StartRo() {
    co_await engine::WaitForSeconds(engine::Random::Range(kEarliest, kLatest));
    Act();
}

void PassiveEffectAllFrozen::Act() {
    const auto after = [](HeroStateControl& enemy, float seconds) { enemy.Frozen(seconds, true); };
    if (PassiveStrikes::StrikeAllEnemies(*this, after, enemies_)) Acted();
}
