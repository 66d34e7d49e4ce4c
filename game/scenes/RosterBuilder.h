#pragma once

#include "game/foundation/data/CharactorHeroData.h"

class LegionManager;

// Makes the roster's part of the lobby:
//
//   UnitTemplates/<KEY>   one inactive template per hero-table row, in table order, with
//                         HeroInfo (unitStringKey = KEY) and HeroAbillity; listed in the
//                         roster's heroInfos
//   PlayerHeros           parent of the player's squads on the battlefield
//   EnemyHeros            parent of the enemy squads
//
// and gives the roster its stand-in pictures (one per unit type, grade and tribe), grade
// colours and level-up sound.
class RosterBuilder {
public:
    static void Build(LegionManager* legion, const CharactorHero& heroes);
};
