/*
 * Keeps two views of each side's units, a flat list and a dictionary grouped by unit key, which
 * are filled and emptied together.
 */
#include "game/combat/CharactorManager.h"

#include "engine/core/Debug.h"
#include "game/combat/HeroAbillity.h"
#include "game/combat/HeroInfo.h"
#include "game/roster/LegionManager.h"

void CharactorManager::InitList() {
    playerHeroList.clear();
    enemyHeroList.clear();
    playerHeroDic.clear();
    enemyHeroDic.clear();
}

void CharactorManager::AddToList(HeroAbillity* tempUnit, bool isPlayer) {
    if (!tempUnit) return;
    // Only the player's side filters by name; an enemy "Farmer" is still listed.
    if (isPlayer && (tempUnit->unitName == "Farmer" || tempUnit->unitName == "Miner")) return;
    GetHeroList(isPlayer).emplace_back(tempUnit);
    (isPlayer ? playerHeroDic : enemyHeroDic)[tempUnit->unitKeyString].emplace_back(tempUnit);
}

int CharactorManager::GetGrade(int heroIdx) const {
    const auto& byNumber = LegionManager::UnitDBKeyHero();
    auto it = byNumber.find(heroIdx);
    // An unknown number, an empty roster entry and a template without HeroInfo all end as null
    // here and share the fallback below.
    const HeroInfo* info = it != byNumber.end() && it->second ? it->second->GetComponent<HeroInfo>() : nullptr;
    if (!info) {
        engine::Debug::LogWarning("The roster keeps no hero under number " + std::to_string(heroIdx) +
                                  ": its grade reads as 0.");
        return 0;
    }
    return info->heroEnhGrade;
}
