/*
 * Keeps opened panels on a stack and, when Escape goes down, closes the newest one still active:
 * by its callback if it has one, else through its PanelBase, else by plain deactivation.
 */
#include "game/shell/BackBtnManager.h"

#include "engine/ui/Input.h"
#include "engine/ui/KeyCode.h"
#include "game/shell/PanelBase.h"

void BackBtnManager::AddPanel(engine::GameObject* panel) { panelStatck.push_back(PanelNode{panel, nullptr}); }

void BackBtnManager::AddPanel(engine::GameObject* panel, CallbackDelegate callback) {
    panelStatck.push_back(PanelNode{panel, std::move(callback)});
}

void BackBtnManager::Update() {
    if (engine::Input::GetKeyDown(engine::KeyCode::Escape)) OnBackKey();
}

void BackBtnManager::OnBackKey() {
    // Panels closed some other way (or destroyed) are forgotten; the rest keep their order.
    std::erase_if(panelStatck, [](const PanelNode& node) { return !node.panel || !node.panel->activeSelf(); });
    if (panelStatck.empty()) return;
    // The node is moved out and popped before anything is closed, so a callback that adds panels
    // or presses back again cannot disturb the node in hand.
    PanelNode node = std::move(panelStatck.back());
    panelStatck.pop_back();
    if (node.callbackDelegate) {
        node.callbackDelegate();
    } else if (auto* panel = node.panel->GetComponent<PanelBase>()) {
        panel->Close();
    } else {
        node.panel->SetActive(false);
    }
}
