#pragma once

#include "game/skills/ActiveEffect.h"

// The in-run castle repair: the castle gains a share of its current HP (`value1` percent),
// capped at its maximum. A picked card spawns it with no unit behind it, so it acts without
// a source.
class CastleHP : public ActiveEffect {
public:
    void ActiveEffectAtStart() override;

protected:
    bool ActsWithoutSource() const override { return true; }
};
