#pragma once

#include <vector>

#include "engine/co/Co.h"
#include "game/skills/PassiveEffect.h"

// A passive that acts once a battle, after a delay: its sequence waits, then runs Act, with no
// pass guard (it acts while the effect object exists, whatever the game state). A class names
// its delay and writes its action.
class OneShotPassive : public PassiveEffect {
public:
    void OnGameStart() override;
    // The action itself, without the wait.
    virtual void Act() = 0;

protected:
    // The wait before the action, taken when the battle starts (a draw is drawn then).
    virtual float Delay() = 0;

    std::vector<HeroAbillity*> found_;  // the units of the one action

private:
    engine::Co StartRo();
};
