#pragma once

#include <vector>

#include "engine/co/Co.h"
#include "game/skills/Potion.h"

class HeroAbillity;

// The skeleton potion: raises skeleton squads ("SummonArcher" or "SummonSkeletonSword",
// drawn evenly each time) on free player cells, 0.2 s apart. The army it raises grows with
// the unit-type upgrades and shrinks with the player's own squad units on the field.
class PotionSkeleton : public Potion {
public:
    static constexpr int kMaxTotal = 30;
    static constexpr int kSquadGrade = 3;

    void ActiveEffectAtStart() override;

    // The grades summoned in all: min(30, max(0, upgrades − own + 3)), where upgrades is the
    // sum of (level − 1) over the unit-type upgrade levels and own counts the player's
    // living squad units that are neither summons nor item summons.
    static int Total(int upgrades, int own);
    // Σ (level − 1) over the saved unit-type upgrade levels (0 without a save or a list).
    static int UpgradeSum();
    // The player's living "UNIT" units that are not item summons and not of the tribe "Summon".
    int OwnUnits();

private:
    engine::Co Raise();
    // Draws a key and asks for one squad of that grade when the key has a template (a full
    // board then makes nothing); answers whether it asked.
    bool Summon(int grade);

    std::vector<HeroAbillity*> living_;  // reused, for one step only
};
