#pragma once

#include <functional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

// Lets the device's back key close the topmost panel that is still open: panels push
// themselves when they open, and each press closes one of them.
class BackBtnManager : public engine::Behaviour {
public:
    using CallbackDelegate = std::function<void()>;

    struct PanelNode {
        engine::Ref<engine::GameObject> panel;
        CallbackDelegate callbackDelegate;  // empty: close through the panel itself
    };

    static inline engine::Ref<BackBtnManager> instance;  // the first to wake keeps it

    std::vector<PanelNode> panelStatck;  // the top is the back
    bool isMoreGame = false;
    bool isProcess = false;

    void AddPanel(engine::GameObject* panel);
    void AddPanel(engine::GameObject* panel, CallbackDelegate callback);

    // One press of the back key: forgets closed panels, then closes the topmost open one.
    void OnBackKey();

protected:
    void Awake() override {
        if (!instance) instance = this;
    }
    void Update() override;
};
