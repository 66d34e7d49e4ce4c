#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "game/roster/UnitGradeType.h"

// Identity and stats of a unit. The roster fills a template's identity from the hero
// table; the stat side joins with the combat model.
class HeroAbillity : public engine::Behaviour {
public:
    std::string unitKeyString;
    std::string unitName;
    std::string unitSlotType;  // "HERO", "UNIT", or another kind for enemies
    UnitGradeType heroTypeGrade = UnitGradeType::Normal;
    int startGrade = 0;
};
