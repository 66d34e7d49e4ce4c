#pragma once

#include <vector>

#include "engine/co/Co.h"
#include "engine/core/Ref.h"

class HeroAbillity;
class HeroStateControl;
class PassiveEffect;

// What the storm passives share: the strike loop on random enemies (thunder, void) and the
// one strike on every enemy (blizzard, quake).
namespace PassiveStrikes {

// Strikes one enemy for the effect.
using Strike = void (*)(PassiveEffect& effect, HeroStateControl& enemy);

// The loop of the random strikes: after `value4` seconds, each pass ends the loop once the
// source is gone, waits 1 s while it has no target or no enemy lives, and otherwise picks
// `value1` enemies at random from a fresh list of the living ones (the same one may come
// twice); a pick still alive is struck and 0.2 s follow, a dead one is passed over at once.
// Then `value4` seconds to the next pass. Neither the game state nor a dying source ends it.
// `picks` is the effect's own list, reused every pass.
engine::Co RandomStrikes(PassiveEffect& effect, std::vector<engine::Ref<HeroAbillity>>& picks, Strike strike);

// The one strike on every living enemy: a visual free at the source for 7 s, then one hit
// (half the source's damage, magic 20, ranged, area) to each, followed by `after` on each
// enemy still standing. Answers whether it struck (false without a source to strike from).
using AfterHit = void (*)(HeroStateControl& enemy, float seconds);
bool StrikeAllEnemies(PassiveEffect& effect, AfterHit after, std::vector<HeroAbillity*>& enemies);

}  // namespace PassiveStrikes
