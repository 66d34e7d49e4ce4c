#pragma once

#include "game/skills/ActiveEffect.h"

// The orc warlock's pact: while fewer golems stand than the skill allows, squad units are
// sacrificed and a golem is raised that grows with each one sacrificed.
class ActiveOrcWarlock : public ActiveEffect {
public:
    void ActiveEffectAtStart() override;
};
