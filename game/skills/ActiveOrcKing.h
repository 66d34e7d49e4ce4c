#pragma once

#include "game/skills/ActiveEffect.h"

// The orc king's war cry: every living swordsman and shield bearer attacks faster for a while,
// hits harder with the third upgrade, and gains tornado chance when the king's fourth passive
// is held.
class ActiveOrcKing : public ActiveEffect {
public:
    void ActiveEffectAtStart() override;
};
