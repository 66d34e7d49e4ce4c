#pragma once

#include <utility>
#include <vector>

#include "game/combat/CharactorManager.h"
#include "game/skills/AimingHeroPassive.h"

// The priest's mending: every value4 s the most wounded of the player's units (one, more with
// the second upgrade) heal the hero's damage × adfactor (more with the first upgrade); the
// third upgrade speeds up their attacks for a while. The battle's unit list is left sorted by
// health for everyone who reads it.
class PassivePriest : public AimingHeroPassive {
public:
    static constexpr float kAttackSpeedTime = 7.0f;

    // Sorts the list in place, lowest HP fraction first, equal fractions in their order;
    // entries that are gone, dying, without a runtime or without health (max HP 0 or below)
    // after the others, in their order. `keys` is the sort's reused storage.
    static void SortByHealth(CharactorManager::UnitList& list, std::vector<std::pair<int, float>>& keys);

private:
    float PeriodSeconds() const override;
    // The sound, on the waiting passes too.
    void PassStart() override;
    float Pass(float period) override;
    // One healing pass over the sorted list; whether anyone was healed.
    bool Mend(CharactorManager::UnitList& list);

    std::vector<std::pair<int, float>> keys_;
};
