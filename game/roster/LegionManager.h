#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/Ref.h"
#include "game/combat/HeroInfo.h"
#include "game/combat/UnitStatsCalulated.h"
#include "game/combat/UNIYTYPE.h"
#include "engine/text/BigInteger.h"
#include "game/foundation/data/CharactorHeroData.h"
#include "game/foundation/data/PlayerCardTypeData.h"

class HeroAbillity;

// The roster: hero and unit templates by key, and the seed of the saved hero records.
class LegionManager : public engine::Behaviour {
public:
    static inline engine::Ref<LegionManager> instance;  // the first to wake keeps it

    const PlayerCardType* playerCardType = nullptr;  // the account-level table, set in the scene
    std::vector<engine::Ref<HeroInfo>> heroInfos;  // every unit template, set in the scene
    // Templates by unit key, in the order of heroInfos.
    engine::OrderedMap<std::string, engine::Ref<engine::GameObject>> unitDB;
    // Unit-type name ("SWORD", "ARCHER", "SHIELD", "MAGE") to the unit key that stands for
    // that type in portraits and icons; set to the four defaults when the manager wakes.
    engine::OrderedMap<std::string, std::string> curUnitType;
    // The collection bonus and the run buffs, per stat; every player unit adds both to its
    // base stats at each rebuild.
    UnitStatsCalulated::StatLayer haveList{};
    UnitStatsCalulated::StatLayer buffList{};

    // Fills unitDB from heroInfos; runs once.
    void Init();
    // Gives every template that has a row its identity from the hero table.
    void ReadCharactorHeroData(const std::vector<CharactorHeroData>& unitdata);
    // Applies one row to the template of `key`; null when there is no such template.
    HeroAbillity* InitUnitData(const std::string& key, const CharactorHeroData& data);
    // Replaces the saved hero records with one new record per hero and unit template,
    // then rebuilds the hero draw list.
    void LoadCharactorHeroData();
    // The weighted hero draw list: each hero key once per whole step of its grade's
    // weight ("RandomHeroPer"); not shuffled.
    void MakeRandomList();
    std::vector<std::string> randomList;
    // Stores the grid cell in the saved record of that unit; nothing when there is none.
    void SaveUnitPos(const std::string& key, int idx);

    // Gives a hero unlocked in this run experience and raises its run level for every
    // need passed; each level gained adds a pending level card to the hero's offer
    // slot when the hero is in the hero list. True when a level was gained.
    bool AddExpHero(const std::string& heroIdx, int addExp);
    // The account experience needed to leave level `forceLv` (the player's level when
    // 0 or less). A level the table lacks, or a need that is not a number, is logged
    // and reads as 0.
    engine::BigInteger GetCurExp(int forceLv) const;
    // The first squad unit ("UNIT" slot) of that type standing on the player's grid, or null.
    HeroAbillity* FindUnitByType(UNIYTYPE type) const;

protected:
    void Awake() override;

private:
    bool bInit = false;
};
