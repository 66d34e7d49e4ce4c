#pragma once

#include <vector>

#include "engine/co/Co.h"
#include "game/skills/PassiveEffect.h"

namespace engine {
class Template;
}

// A passive that acts in passes on a timer: after its first wait, one pass, then one every
// `value4` seconds (never below the 0.1 s floor) for as long as guard G holds (the play state,
// the unit there and not dying); the first pass that finds G false ends it for the battle.
// A class names its first wait and writes its pass:
//
//   PassiveEffectCritical() : RepeatingPassive(FirstWait::Random) {}
//   void Pass() override { Acted(); PassiveSteps::Visual(targetEffect2, ...); ... }
class RepeatingPassive : public PassiveEffect {
public:
    // When the first pass comes.
    enum class FirstWait {
        Random,      // value4 × a draw in [0.6, 1.4], drawn once
        Period,      // value4
        HalfPeriod,  // value4 × 0.5
        Fixed,       // a number of seconds of the class's own
    };

    // The second visual of the classes that show one (unset for the others).
    const engine::Template* targetEffect2 = nullptr;  // set in the template

    void OnGameStart() override;
    // Reads "targetEffect2" besides the base's fields.
    void ReadTemplate(const EffectFields& fields) override;

protected:
    explicit RepeatingPassive(FirstWait firstWait, float fixedFirstWait = 0.0f)
        : firstWait_(firstWait), fixedFirstWait_(fixedFirstWait) {}

    // One pass that guard G let through.
    virtual void Pass() = 0;

    std::vector<HeroAbillity*> found_;  // the pass's query, reused

private:
    engine::Co OnGameStartCoroutine();
    float FirstWaitSeconds();

    FirstWait firstWait_;
    float fixedFirstWait_;
};
