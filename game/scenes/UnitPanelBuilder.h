#pragma once

#include "engine/core/Transform.h"

class CardManager;
class PanelUnit;

// Makes the lobby's unit-type upgrades: the upgrade manager and the portrait store under
// `managers`, the unit panel under `panels` (hidden) with one slot per unit type, and the
// button on `home` that opens it:
//
//   PanelUnit                 PanelUnit; [0] Title, [1] Slots, [2] BtnClose
//     Slots/<TYPE>            one UpgradeSlot per unit type ("SWORD" .. "MINER"), its own
//                             button on the slot: Icon, IconRaw, Name, Level, Hp, Damage,
//                             AttackSpeed, Range, CostIcon, Cost
class UnitPanelBuilder {
public:
    static PanelUnit* Build(engine::Transform* managers, engine::Transform* panels, engine::Transform* home,
                            CardManager* cards);
};
