#pragma once

#include "engine/core/Transform.h"

class CardManager;
class PanelUnit;

// Makes the lobby's unit-type upgrades: the upgrade manager and the portrait store under
// `managers`, the unit panel under `panels` (hidden) with one slot per unit type, and on
// `home` the button that opens it and the quick upgrades:
//
//   PanelUnit                 PanelUnit; Title, Slots, the stat points and priced controls, BtnClose
//     Slots/<TYPE>            one UpgradeSlot per unit type ("SWORD" .. "MINER"), its own
//                             button on the slot (one step): Icon, IconRaw, Level, Name, Hp,
//                             Damage, AttackSpeed, Range (each with a caption), CostIcon,
//                             Cost, and BtnMax at its right (every step the gold buys)
//     ScrollCount             the unspent stat points; BtnResetStats gives them all back
//     BtnHeroStatsCard, BtnWeaponCard, BtnUnitUpgradeCard
//                             level-card purchases; each priced button has Desc, CostIcon, Cost
//   <home>/BtnQuickUpgrade    opens <home>/SimplePanel: quick slots of the four basic types
//                             ("SWORD" .. "MAGE") and BtnClose
class UnitPanelBuilder {
public:
    static PanelUnit* Build(engine::Transform* managers, engine::Transform* panels, engine::Transform* home,
                            CardManager* cards);
};
