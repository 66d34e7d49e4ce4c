/*
 * Keeps a unit's stats as three layers that are summed on reading, and derives its damage, health,
 * speed and ranges from attributes. A rebuild runs in order: InitKeepBuffs clears the base and
 * third layers, the base values are filled in, then CalculateStats reads them. Timed buffs live in
 * their own layer, so they survive a rebuild.
 */
#include "game/combat/UnitStatsCalulated.h"

#include "engine/core/EnumTable.h"
#include "game/foundation/Utility.h"

void UnitStatsCalulated::Init() {
    statsBuffDic.fill(0.0f);
    InitKeepBuffs();
}

void UnitStatsCalulated::InitKeepBuffs() {
    statsDic.fill(0.0f);
    statsAdBuffDic.fill(0.0f);
    statsDic[Index(UnitStatsType::CriticalPer)] = 10.0f;
    statsDic[Index(UnitStatsType::CriticalDmg)] = 100.0f;
}

float UnitStatsCalulated::GetValue(UnitStatsType key) const {
    const size_t i = Index(key);
    // A key outside the layers reads as 0 instead of running past the arrays.
    if (i >= statsDic.size()) return 0.0f;
    return statsDic[i] + statsBuffDic[i] + statsAdBuffDic[i];
}

void UnitStatsCalulated::StatsBuff(UnitStatsType stats, float value, bool isAdd) {
    const size_t i = Index(stats);
    if (i >= statsBuffDic.size()) return;
    // Without isAdd a new buff replaces the old value; with it, 10 and then 5 give 15.
    statsBuffDic[i] = isAdd ? statsBuffDic[i] + value : value;
}

void UnitStatsCalulated::RemoveBuff(UnitStatsType stats) {
    const size_t i = Index(stats);
    // Clears the stat's whole buff sum, including amounts added by other buffs.
    if (i < statsBuffDic.size()) statsBuffDic[i] = 0.0f;
}

void UnitStatsCalulated::RemoveBuff(std::string_view stats) {
    if (stats == "All") {
        statsBuffDic.fill(0.0f);
        return;
    }
    if (auto stat = engine::EnumFromName<UnitStatsType>(stats)) RemoveBuff(*stat);
}

void UnitStatsCalulated::CalculateStats(const LevelList& upgradeList, const UnitStateBase& unitState, bool isPlayer) {
    const engine::BigInteger str(unitState.STR);
    const engine::BigInteger con(unitState.CON);
    if (isPlayer) {
        // Percent to factor: STR 50 with DamageMul 20 gives 50 * 1.2 = 60.
        damage = Utility::MultiWithFloat(str, 1.0f + Base(UnitStatsType::DamageMul) * 0.01f);
        maxHP = Utility::MultiWithFloat(con, 1.0f + Base(UnitStatsType::HPMul) * 0.01f);
    } else {
        const float damageLevel = static_cast<float>(upgradeList[Index(UnitStatsType::Damage)]);
        const float hpLevel = static_cast<float>(upgradeList[Index(UnitStatsType::HP)]);
        damage = Utility::MultiWithFloat(str, 1.0f + damageLevel * 0.01f);
        maxHP = Utility::MultiWithFloat(con, 1.0f + hpLevel * 0.01f);
    }
    moveSpeed = unitState.moveSpeed + Base(UnitStatsType::MoveSpeed);
    const float range = Base(UnitStatsType::Range);
    detectRange = unitState.detectRange + range;
    attackRange = unitState.attackRange + range;
    // These two add in place, so a second call without InitKeepBuffs between would count DEX and
    // WIS twice.
    statsDic[Index(UnitStatsType::AttackSpeed)] += unitState.DEX;
    statsDic[Index(UnitStatsType::CoolDown)] += unitState.WIS;
}
