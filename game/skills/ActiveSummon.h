#pragma once

#include <vector>

#include "engine/co/Co.h"
#include "game/skills/ActiveEffect.h"

namespace engine {
class GameObject;
}

// The skeleton warrior's poison cloud: the effect's object grows by upgrade 2's multiplier,
// then five pulses a second apart poison every living enemy within 10 × that multiplier.
class ActiveSummon : public ActiveEffect {
public:
    static constexpr int kPulses = 5;
    static constexpr float kPulseGap = 1.0f;
    static constexpr float kBaseRange = 10.0f;

    void ActiveEffectAtStart() override;

private:
    engine::Co Pulses();
    // One pulse: false when the cloud has nothing more to do (no source, out of play).
    bool Pulse();

    std::vector<engine::GameObject*> found_;  // reused per pulse
};
