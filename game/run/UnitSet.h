#pragma once

#include "engine/core/Copyable.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "game/combat/SLOTTYPE.h"
#include "game/run/GridSlot.h"
#include "game/run/Unit.h"

class HeroInfo;
class OverlayLv;

// The root of a squad on its centre cell; its children are the squad's bodies.
class UnitSet : public engine::Copyable<UnitSet> {
public:
    engine::Ref<GridSlot> centerGrid;
    Unit cur;                              // what the squad was made from
    engine::Ref<engine::GameObject> prefeb;  // the template of its bodies
    bool isPlayer = false;
    engine::Ref<HeroInfo> curHeroInfo;     // the template's squad description
    int unitIdx = 0;                       // the squad's number in the roster's placements
    SLOTTYPE slotType = SLOTTYPE::ALL;
    engine::Ref<OverlayLv> overLv;         // the squad's level badge, when it has one
    bool isPrev = false;                   // the see-through copy shown while dragging
    bool isSpawn = false;

    // Builds the squad again on curGrid, its bodies jumping there from oldPos.
    void Repostion(GridSlot* curGrid, const engine::Vector3& oldPos);
};
