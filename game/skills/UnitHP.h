#pragma once

#include <vector>

#include "game/skills/ActiveEffect.h"

// The in-run army heal: every living player unit heals `value1` percent of its base maximum
// HP. A picked card spawns it with no unit behind it, so it acts without a source.
class UnitHP : public ActiveEffect {
public:
    void ActiveEffectAtStart() override;

protected:
    bool ActsWithoutSource() const override { return true; }

private:
    std::vector<HeroAbillity*> units_;  // reused per cast
};
