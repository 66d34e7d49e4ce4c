/*
 * Steps the main loop from the title scene until the lobby holds a loaded save, then prints how
 * the guest got in and what the player has. Run calls EnterLobby first; on its way EnterLobby
 * leaves the title's version and the kind of login in two function-local statics, which Run reads
 * once the wait is over. Report only reads the save, so it can be called at other times too.
 */
#include "game/scenes/HeadlessGuest.h"

#include <cmath>
#include <cstdio>

#include "engine/core/GameObject.h"
#include "engine/core/Loop.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Input.h"
#include "engine/ui/RectTransform.h"
#include "game/foundation/Intro.h"
#include "game/foundation/SaveManager.h"
#include "engine/core/FindObjects.h"
#include "game/run/ZrGameManager.h"

namespace {

std::string& Version() {
    static std::string version;
    return version;
}

// How the guest got in: through the button, or the stored login of an earlier run.
bool& PressedGuest() {
    static bool pressed = false;
    return pressed;
}

// The save must be loaded as well as the scene active, since Report reads the player's record
// straight after.
bool LobbyReady() {
    SaveManager* save = SaveManager::instance.get();
    return save && save->isLoaded && ZrGameManager::instance &&
           engine::SceneManager::GetActiveScene().name() == "Lobby";
}

}  // namespace

const std::string& HeadlessGuest::titleVersion() { return Version(); }

bool HeadlessGuest::EnterLobby(float frameTime, float maxSeconds) {
    // Rounded up, so the wait is never cut short: 30 s at 0.25 s a frame gives 120 frames, 1 s at
    // 0.3 s gives 4. The frame time must be above zero.
    const int frames = static_cast<int>(std::ceil(maxSeconds / frameTime));
    bool pressed = false;
    // The static outlives the call: without the reset, a stored login after an earlier button
    // press would be reported as the button.
    PressedGuest() = false;
    for (int i = 0; i < frames; ++i) {
        if (LobbyReady()) {
            // One more frame: the lobby's start steps run before its first update.
            engine::Loop::Step(frameTime);
            return true;
        }
        if (Intro* intro = engine::FindObjectOfType<Intro>()) {
            // Copied while the title is up, because Run prints it after the scene has changed. An
            // empty label is skipped, so it cannot wipe a version already seen.
            if (intro->ver && !intro->ver->text.empty()) Version() = intro->ver->text;
        }
        engine::GameObject* guest = engine::GameObject::Find("IntroCanvas/LoginPanel/ButtonPanel/BtnGuest");
        // Tried again each frame until the button is found and has a screen centre; from then on
        // the flag keeps it to a single click.
        if (guest && !pressed) {
            if (auto centre = engine::RectTransform::ScreenCenterOf(guest)) {
                engine::Input::SimulateClick(*centre);
                pressed = PressedGuest() = true;
            }
        }
        engine::Loop::Step(frameTime);
    }
    // The last step of the loop may have brought the lobby up, after that frame's check was
    // already done.
    return LobbyReady();
}

std::string HeadlessGuest::Report() {
    SaveManager* save = SaveManager::instance.get();
    if (!save) return "No player state.";
    const SaveManager::UserDataPlayer& u = save->userDataPlayer;
    char line[512];
    // The record's names differ from the printed ones: diamond is shown as Gem, gem as Ruby, stone
    // as Steel. Chapter and stage count from 0 in the save, so curSelectMode 0 with curStage 4
    // prints as chapter 1, stage 5.
    std::snprintf(line, sizeof line,
                  "Player level %d | Gold %s, Gem %d, Ruby %d, Steel %d, stat points %d | chapter %d, stage %d | "
                  "lives %d",
                  u.userLv, u.gold.ToString().c_str(), u.diamond, u.gem, u.stone, u.remainScroll, u.curSelectMode + 1,
                  u.curStage + 1, u.playerHP);
    return line;
}

int HeadlessGuest::Run(float frameTime) {
    const bool entered = EnterLobby(frameTime);
    if (!Version().empty()) std::printf("Title: %s\n", Version().c_str());
    if (!entered) {
        std::printf("The lobby did not come up.\n");
        return 1;
    }
    SaveManager* save = SaveManager::instance.get();
    // Every save marks the record as opened before: a fresh record is a new game.
    const std::string game = save && !save->userDataPlayer.isFirstOpen
                                 ? "the game saved at " + save->userDataPlayer.dateTime.ToIso8601() + " goes on"
                                 : "a new game";
    std::printf("Guest login (%s): %s\n", PressedGuest() ? "guest button" : "stored login", game.c_str());
    // A save that could not be used is not lost: say where it is.
    if (save) {
        for (const auto& kept : save->store().keptAside()) {
            std::printf("A save file that could not be used in full is kept as %s\n", kept.string().c_str());
        }
    }
    std::printf("Lobby: %s\n", Report().c_str());
    return 0;
}
