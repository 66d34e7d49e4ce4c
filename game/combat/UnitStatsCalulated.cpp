#include "game/combat/UnitStatsCalulated.h"

void UnitStatsCalulated::Init() {
    statsDic.fill(0.0f);
    statsBuffDic.fill(0.0f);
    statsAdBuffDic.fill(0.0f);
    statsDic[Index(UnitStatsType::CriticalPer)] = 10.0f;
    statsDic[Index(UnitStatsType::CriticalDmg)] = 100.0f;
}

float UnitStatsCalulated::GetValue(UnitStatsType key) const {
    const size_t i = Index(key);
    if (i >= statsDic.size()) return 0.0f;
    return statsDic[i] + statsBuffDic[i] + statsAdBuffDic[i];
}
