#pragma once

#include <string>

#include "engine/core/EnumTable.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/text/BigInteger.h"
#include "game/combat/UnitStatsType.h"

// One running buff or debuff of a unit, kept by name in its buff manager.
class Buff {
public:
    ENGINE_NESTED_ENUM(BuffType, BuffValue = 0, BuffCount = 1, BuffTime = 2, BuffStats = 3, BuffDot = 4)

    std::string Name;
    float Duration = 0.0f;   // seconds from StartTime
    float StartTime = 0.0f;  // game clock when made or last refreshed
    UnitStatsType statsType = UnitStatsType::Damage;
    int count = 0;
    engine::BigInteger value1;  // damage per tick of a damage-over-time buff
    float value2 = 0.0f;        // the buff's amount
    float value3 = 0.0f;
    BuffType buffType = BuffType::BuffValue;
    engine::Ref<engine::GameObject> buffIcon;
};
