#pragma once

#include <string>
#include <utility>

#include "engine/core/Copyable.h"
#include "engine/core/OrderedMap.h"
#include "game/combat/Buff.h"

// A unit's running buffs by name. Added to every unit when its battle starts.
class BuffManager : public engine::Copyable<BuffManager> {
public:
    engine::OrderedMap<std::string, Buff> buffs;

    // The "Slow" buff as (Duration − StartTime, amount); (0, 0) without one.
    std::pair<float, float> IsSlow() const;
};
