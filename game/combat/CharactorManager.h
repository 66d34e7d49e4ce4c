#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class HeroAbillity;

// The live units of a battle, one list per side.
class CharactorManager : public engine::Behaviour {
public:
    static inline engine::Ref<CharactorManager> instance;  // the first to wake keeps it

    std::vector<engine::Ref<HeroAbillity>> playerHeroList;
    std::vector<engine::Ref<HeroAbillity>> enemyHeroList;

protected:
    void Awake() override {
        if (!instance) instance = this;
    }
};
