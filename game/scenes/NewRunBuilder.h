#pragma once

class LegionManager;
class PopupReset;
class StageSelectPanel;
namespace engine {
class Transform;
}

// The lobby's parts of a new run.
class NewRunBuilder {
public:
    // The keep-item popup of the run-over popup, its own popup on `root` (hidden): the
    // header (Text), the unchosen items' slots (Unchosen), the counter (Count), the chosen
    // items' slots (Chosen) and the confirm control (BtnConfirm); and the item slot template
    // (Frame with Icon inside, Name, Level, Marker; a button on the slot).
    static void BuildItemSelect(PopupReset* popup, engine::Transform* root);

    // The chapter select on the lobby's stage panel: the start control (BtnStart) begins
    // the newest unlocked chapter; the roster's new-run reset shows the panel.
    static void BuildStageSelect(StageSelectPanel* panel, LegionManager* legion);
};
