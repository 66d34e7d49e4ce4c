#pragma once

#include "engine/co/Co.h"
#include "game/combat/UnitStatsType.h"

class Potion;

// What several potions share: their sound, and the walk along the player's unit list that
// serves each unit with the potion's visuals and a stat buff.
namespace PotionSteps {

// The wait every potion makes before it acts.
inline constexpr float kFirstWait = 0.1f;
// The pause between two units of a walk.
inline constexpr float kUnitGap = 0.2f;

// The potion's `skillSound` on the middle pool at the origin, when it has one.
void PlaySound(const Potion& potion);

// Whether the battle is on.
bool InPlay();

// After the first wait, walks the player's unit list by index, read again at every step:
// each unit with a runtime that is not dying gets the sound, `targetEffect` and
// `targetEffect2` at it for 3 s and the stat buff under the row's card name for the row's
// `perlevel1` seconds, with its icon; a 0.2 s pause follows every unit with a runtime,
// dying or not. Without a card row the units get the visuals and no buff (logged once).
engine::Co BuffWalk(Potion& potion, UnitStatsType stat, float amount);

}  // namespace PotionSteps
