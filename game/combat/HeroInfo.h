#pragma once

#include <string>

#include "engine/core/Copyable.h"

// The template record of a unit. The spawn side (squads, body offsets, portraits)
// joins with the battlefield.
class HeroInfo : public engine::Copyable<HeroInfo> {
public:
    std::string unitStringKey;  // also the translation term of the unit's name
    int unitLv = 0;
    int heroEnhGrade = 0;
    int forceCount = -1;
};
