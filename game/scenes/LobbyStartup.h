#pragma once

#include "engine/core/Transform.h"

class GoogleDataManager;
class LegionManager;
class SaveManager;

// Adds the lobby's start-up objects to the "Lobby" scene under construction and wires the
// save manager to them: the game manager with the chapter label, the tutorial manager
// with one overlay per tutorial row, the loading popup, the go-to-title popup and the
// logout control of the settings panel.
//
//   Managers/ZrGameManager, Managers/TutorialManager
//   <canvas>/StageUI, TutorialPanel/<step key>..., PopupInto, Panel_Loading
//   <canvas>/Panels/PanelSetting/BtnLogout
class LobbyStartup {
public:
    static void Build(SaveManager* save, GoogleDataManager* hub, LegionManager* legion, engine::Transform* canvas);
};
