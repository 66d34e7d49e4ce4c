#pragma once

#include <vector>

#include "engine/co/Co.h"
#include "game/skills/PassiveEffect.h"

// The skeleton warrior's last stand: when the hero first drops below half its health, ten
// pulses 0.5 s apart hurt the enemies within 10 (wider with the third upgrade) and heal the
// hero for each enemy struck.
class PassiveSkeletonWarrior4 : public PassiveEffect {
public:
    static constexpr int kPulses = 10;
    static constexpr float kPulseGap = 0.5f;
    static constexpr float kRadius = 10.0f;

    bool isGen = false;  // set in the template; a wave starts only while it is false

    void OnGameStart() override;
    void ReadTemplate(const EffectFields& fields) override;

    // On the hero's half-health event.
    void RespondToEventOnBaseHit(AttackInfo& totalDmg);

    // One pulse: the enemies struck.
    int Pulse();

private:
    engine::Co HealWave();

    std::vector<HeroAbillity*> enemies_;  // the pulse's query, reused
};
