/*
 * Starts a sequence at battle start that waits for the subclass's delay and then acts.
 */
#include "game/skills/OneShotPassive.h"

#include "engine/co/WaitForSeconds.h"
#include "game/skills/PassiveSteps.h"

void OneShotPassive::OnGameStart() {
    if (!PassiveSteps::Gate(*this)) return;
    StartSequence(StartRo());
}

engine::Co OneShotPassive::StartRo() {
    co_await engine::WaitForSeconds(Delay());
    Act();
}
