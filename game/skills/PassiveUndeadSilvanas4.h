#pragma once

#include "engine/co/Co.h"
#include "game/skills/PassiveEffect.h"

// The dark ranger's archers: from 3 s on, every `value4` s while she stands, a squad of
// `valuetype` while fewer than `value1` + the first upgrade of them have a living body,
// veterans (grade 2) on the second upgrade's chance. `acts` counts the passes under the cap
// (a squad, or none for want of a free cell).
class PassiveUndeadSilvanas4 : public PassiveEffect {
public:
    static constexpr float kFirstWait = 3.0f;

    void OnGameStart() override;

private:
    engine::Co OnGameStartCoroutine();

    bool warnedNoUnit_ = false;  // the missing template is logged once a battle
};
