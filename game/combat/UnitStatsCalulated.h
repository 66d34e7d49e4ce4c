#pragma once

#include <array>
#include <string_view>

#include "engine/text/BigInteger.h"
#include "game/combat/UnitStateBase.h"
#include "game/combat/UnitStatsType.h"

// A unit's computed stats: three layers of per-stat values (base from cards and
// equipment, timed buffs, a third layer) and the values derived from attributes.
// Each layer holds every stat, indexed by the stat's number.
struct UnitStatsCalulated {
    using StatLayer = std::array<float, kUnitStatsTypeCount>;
    using LevelList = std::array<int, kUnitStatsTypeCount>;

    StatLayer statsDic{};
    StatLayer statsBuffDic{};
    StatLayer statsAdBuffDic{};
    engine::BigInteger damage;
    engine::BigInteger maxHP;
    engine::BigInteger maginDmg;  // nothing computes it: stays 0
    float moveSpeed = 0.0f;
    float attackRange = 0.0f;
    float detectRange = 0.0f;

    // A fresh record: every stat 0 except CriticalPer 10 and CriticalDmg 100.
    UnitStatsCalulated() { Init(); }

    // Every stat of every layer at 0, then the base critical chance 10 and bonus 100.
    // Damage, HP and the three floats keep their values.
    void Init();
    // The same for the base and third layers only: a stat rebuild keeps the timed buffs
    // that are still running.
    void InitKeepBuffs();

    // The stat summed over the three layers.
    float GetValue(UnitStatsType key) const;

    // Sets the stat's timed-buff value, or adds to it with isAdd.
    void StatsBuff(UnitStatsType stats, float value, bool isAdd);
    // The stat's timed-buff value back to 0.
    void RemoveBuff(UnitStatsType stats);
    // "All" zeroes the whole timed-buff layer; a stat name zeroes that stat; any other
    // text changes nothing.
    void RemoveBuff(std::string_view stats);

    // Derives damage, HP, move speed and ranges from the attributes and the base layer,
    // then adds DEX to the base AttackSpeed and WIS to the base CoolDown. A player unit
    // scales by its DamageMul and HPMul; an enemy by its Damage and HP levels.
    void CalculateStats(const LevelList& upgradeList, const UnitStateBase& unitState, bool isPlayer);

    static constexpr size_t Index(UnitStatsType key) { return static_cast<size_t>(key); }
    float Base(UnitStatsType key) const { return statsDic[Index(key)]; }
};
