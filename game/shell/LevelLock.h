#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

// A lock on a lobby button that opens at an account level.
class LevelLock : public engine::Behaviour {
public:
    bool isLockHide = false;                  // hide the button itself while locked
    int lockLv = 0;                           // the account level that unlocks the button
    engine::Ref<engine::GameObject> lockPanel;  // the lock overlay
    engine::Ref<engine::GameObject> btnPanel;   // the button's object (carries the lobby button)
    engine::Ref<engine::Text> lvText;

    // Shows "Lv." and the lock level; below it the overlay is shown and the button
    // disabled (and hidden with isLockHide), otherwise the reverse.
    void UpdateLock();
};
