#pragma once

#include "engine/core/Transform.h"

class PointMenu;

// Makes the point menu: its component under `managers` and, on `home`, the row of ten
// level-card buttons (LvCard1 .. LvCard10, one per offer slot, shown while the slot holds
// picks: Icon, Badge/Count, Caption), the column of five chest buttons (Chest1 .. Chest5, shown
// while the slot holds chests: Icon, Count, Caption) and the red dot on the home's hero
// button (BtnHero/RedDot, its count as child 0).
class PointMenuBuilder {
public:
    static PointMenu* Build(engine::Transform* managers, engine::Transform* home);
};
