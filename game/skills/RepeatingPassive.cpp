/*
 * Drives a passive by a timer: OnGameStart passes the gate and starts a sequence that waits,
 * checks the guard, runs the derived class's Pass and waits again.
 */
#include "game/skills/RepeatingPassive.h"

#include "engine/co/WaitForSeconds.h"
#include "game/skills/EffectFields.h"
#include "game/skills/PassiveSteps.h"

void RepeatingPassive::ReadTemplate(const EffectFields& fields) {
    PassiveEffect::ReadTemplate(fields);
    fields.Template("targetEffect2", targetEffect2);
}

void RepeatingPassive::OnGameStart() {
    if (!PassiveSteps::Gate(*this)) return;
    StartSequence(OnGameStartCoroutine());
}

// With a value4 of 6, Period asks for 6 s, HalfPeriod for 3 s, and Random draws between 3.6 and
// 8.4 s.
float RepeatingPassive::FirstWaitSeconds() {
    switch (firstWait_) {
        case FirstWait::Random:
            return PassiveSteps::RandomFirstWait(*this, cardData->value4);
        case FirstWait::Period:
            return PassiveSteps::Period(*this, cardData->value4);
        case FirstWait::HalfPeriod:
            return PassiveSteps::Period(*this, cardData->value4 * 0.5f);
        case FirstWait::Fixed:
            break;
    }
    return PassiveSteps::Period(*this, fixedFirstWait_);
}

engine::Co RepeatingPassive::OnGameStartCoroutine() {
    co_await engine::WaitForSeconds(FirstWaitSeconds());
    // Tested after each wait and right before Pass, so a pass never runs on a state checked before
    // the pause.
    while (PassiveSteps::Guard(*this)) {
        Pass();
        co_await engine::WaitForSeconds(PassiveSteps::Period(*this, cardData->value4));
    }
}
