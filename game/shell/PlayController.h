#pragma once

#include <string>
#include <string_view>

#include "engine/co/Co.h"
#include "engine/core/Ref.h"
#include "game/shell/CtrBase.h"
#include "game/shell/LoadingPanel.h"
#include "game/foundation/framework/uikit/Singleton.h"

// Knows the current scene controller and loads another scene behind the loading overlay.
class PlayController : public Singleton<PlayController> {
public:
    bool isLoadScene = false;
    engine::Ref<LoadingPanel> loading;  // made from "Panel_Loading" on first use

    CtrBase* CurrentCtr() const { return _currentCtr.get(); }
    void CurrentCtr(CtrBase* ctr) { _currentCtr = ctr; }

    // Switches all UI input on or off through the scene object "EventSystem".
    void IsTouch(bool value);
    // Loads `sceneName` in place of the current scene; ignored while a load runs.
    void LoadScene(const std::string& sceneName);

private:
    engine::Co LoadSceneSequence(std::string sceneName);

    engine::Ref<CtrBase> _currentCtr;
    engine::Ref<engine::GameObject> eventSystem_;  // kept: a hidden object cannot be found by name
};
