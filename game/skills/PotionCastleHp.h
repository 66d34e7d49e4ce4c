#pragma once

#include "engine/co/Co.h"
#include "engine/text/BigInteger.h"
#include "game/skills/Potion.h"

// The castle potion: ten repairs 0.3 s apart, the first at once, each a tenth of the
// castle's maximum HP, capped at the maximum; a repair outside play or without the HUD is
// skipped but counted. Its object goes 3 s after the last.
class PotionCastleHp : public Potion {
public:
    static constexpr int kHeals = 10;
    static constexpr float kHealGap = 0.3f;

    void ActiveEffectAtStart() override;

    // A tenth of the maximum, whole; exact however large the castle.
    static engine::BigInteger Step(const engine::BigInteger& maxCastleHP);

private:
    engine::Co Heals();
};
