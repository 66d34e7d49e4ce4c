#pragma once

#include <string>

#include "engine/core/Behaviour.h"

// The template record of a unit. The spawn side (squads, body offsets, portraits)
// joins with the battlefield.
class HeroInfo : public engine::Behaviour {
public:
    std::string unitStringKey;  // also the translation term of the unit's name
    int unitLv = 0;
    int heroEnhGrade = 0;
    int forceCount = -1;
};
