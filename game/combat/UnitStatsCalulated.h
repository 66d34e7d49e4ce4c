#pragma once

#include <array>

#include "engine/text/BigInteger.h"
#include "game/combat/UnitStatsType.h"

// A unit's computed stats: three layers of per-stat values (base from cards and
// equipment, timed buffs, a third layer) and the values derived from attributes.
// Each layer holds every stat, indexed by the stat's number.
struct UnitStatsCalulated {
    using StatLayer = std::array<float, kUnitStatsTypeCount>;

    StatLayer statsDic{};
    StatLayer statsBuffDic{};
    StatLayer statsAdBuffDic{};
    engine::BigInteger damage;
    engine::BigInteger maxHP;
    engine::BigInteger maginDmg;
    float moveSpeed = 0.0f;
    float attackRange = 0.0f;
    float detectRange = 0.0f;

    // Every stat of every layer at 0, then the base critical chance 10 and bonus 100.
    // Damage, HP and the three floats keep their values.
    void Init();

    // The stat summed over the three layers.
    float GetValue(UnitStatsType key) const;

    static constexpr size_t Index(UnitStatsType key) { return static_cast<size_t>(key); }
};
