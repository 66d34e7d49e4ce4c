#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/Ref.h"

class HeroAbillity;

// The live units of a battle, by side and by unit key. It holds references only: the
// scene owns the units, and a list may hold dead or destroyed ones, which readers skip.
class CharactorManager : public engine::Behaviour {
public:
    using UnitList = std::vector<engine::Ref<HeroAbillity>>;

    static inline engine::Ref<CharactorManager> instance;  // the first to wake keeps it

    UnitList playerHeroList;
    UnitList enemyHeroList;
    engine::OrderedMap<std::string, UnitList> playerHeroDic;
    engine::OrderedMap<std::string, UnitList> enemyHeroDic;

    // Empties all four.
    void InitList();
    // Registers a live unit on its side (a player "Farmer" or "Miner" is not); a unit
    // registered twice is listed twice.
    void AddToList(HeroAbillity* tempUnit, bool isPlayer);
    UnitList& GetHeroList(bool isPlayer) { return isPlayer ? playerHeroList : enemyHeroList; }
    // The grade of the hero template the roster keeps under that number; 0, logged, when
    // it keeps none.
    int GetGrade(int heroIdx) const;

protected:
    void Awake() override {
        if (!instance) instance = this;
    }
};
