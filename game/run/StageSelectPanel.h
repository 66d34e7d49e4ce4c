#pragma once

#include "engine/core/Ref.h"
#include "game/shell/PanelBase.h"

// The chapter select, the lobby's stage panel: the player starts a new run at a chapter
// already unlocked. A run that ends shows it (the new-run reset); its start control begins
// the chosen chapter, which resets the run keeping every owned item, and closes the panel.
class StageSelectPanel : public PanelBase {
public:
    static inline engine::Ref<StageSelectPanel> instance;  // the first to wake keeps it

    // Each time the panel is enabled: the tutorial check and the lobby's currency bar.
    void InitPanel();
    // Starts chapter `stage` (from 0) as a new run and closes the panel.
    void OnClickStage(int stage);
    // Show and hide the panel object.
    void OpenPanel();
    void ClosePanel();

protected:
    void Awake() override {
        if (!instance) instance = this;
    }
    void OnEnable() override { InitPanel(); }
    void Start() override {}
};
