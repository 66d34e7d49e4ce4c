#pragma once

#include <string>

#include "engine/core/Copyable.h"

// The clip names of a unit model, read by the roster's model switcher.
class UnitModel : public engine::Copyable<UnitModel> {
public:
    std::string unitModelName;
    std::string _ClipIdle;
    std::string _ClipMove;
    std::string _ClipBack;
    std::string _ClipDie;
    std::string _ClipHit;
    std::string _ClipAttack;
    std::string hitEffectKey;
};
