#pragma once

#include "engine/co/Co.h"
#include "game/skills/ActiveEffect.h"

// The demon hunter's transformation: for a while the hero grows, wears its demon form on its
// back and fights with its upgrades' buffs; then it shrinks back.
class ActiveElfDemonHunter : public ActiveEffect {
public:
    const engine::Template* targetEffect2 = nullptr;  // the demon form worn on the back
    bool isChanging = false;                          // true while the hero is transformed

    void ActiveEffectAtStart() override;
    void ReadTemplate(const EffectFields& fields) override;

protected:
    // Removed before the transformation ended (back to its pool or destroyed): the hero
    // shrinks back at once instead of staying transformed.
    void OnDisable() override;

private:
    engine::Co ChangeBack(float t);
    void EndChange();

    bool owesChangeBack_ = false;
};
