#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"

// Makes popups from templates under its own transform.
class PopupManager : public engine::Behaviour {
public:
    enum PopupType : int { Win = 0, Lose = 1, LevelUp = 2 };

    static inline engine::Ref<PopupManager> instance;  // the last to wake wins

    std::vector<engine::Template> popupList;  // by PopupType

    // A new copy of the popup, opened through its panel when it is one, else shown.
    engine::GameObject* Popup(PopupType type);

protected:
    void Awake() override { instance = this; }
};
