#pragma once

#include <vector>

#include "engine/co/Co.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class PanelMeter;

// The run-over popup. When a lost battle takes the run's last life it plays the lose
// sequence (the lives going out, the lose description, the reset reward shown and
// granted) and then starts the new run. The chapter-clear popup and the after-load step
// enter at the new-run step.
class PopupReset : public engine::Behaviour {
public:
    // Set by the scene builder.
    engine::Ref<engine::GameObject> playerHPSlotLose;           // the lives row of the first steps
    std::vector<engine::Ref<engine::GameObject>> playerHpList;  // the life icons, each with an image
    engine::Ref<engine::GameObject> loseDescPanel;
    engine::Ref<engine::GameObject> loseRewardPanel;  // receives the reward icons
    engine::Ref<engine::GameObject> rewardPanel;
    engine::Ref<engine::GameObject> closeBtn;
    // TODO(PanelHeroInfo): panelHero, the in-run hero info panel, closed on open.
    engine::Ref<PanelMeter> panelMeter;  // the damage meter panel, closed on open
    engine::Ref<engine::GameObject> adButton;  // kept hidden by this popup
    engine::Ref<engine::GameObject> popupItemSelect;  // the keep-item selection
    engine::Ref<engine::GameObject> equipBtn;         // the selection's confirm button
    // TODO(PopupItem): popupItem, the read-only item popup, hidden on open.

    int maxSelectItem = 3;  // items a new run may keep
    int curSteel = 0;       // the chapter-clear Steel an ad can double; set by the chapter-clear popup

    // Hides what belongs to later steps, shows the popup and starts the lose sequence.
    void Open();
    // The lose sequence: about nine seconds of game time, then the new run.
    engine::Co CorLosePanel();
    // The keep-item decision and the new-run reset.
    void ResetAndStartNew();
    // Hides the popup.
    void Close();

private:
    // Shows the first 3 + PlayerHPAdd life icons, the first `lit` of them lit, the rest dimmed.
    void ShowLives(int lit);
    bool shortLivesLogged_ = false;
};
