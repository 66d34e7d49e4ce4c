#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include <memory>

#include "engine/co/Co.h"
#include "engine/core/AsyncOperation.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

class PlayFabLogin;

// The title scene: opens the curtains, shows the version, picks the login path from the
// stored "LoginType" a second later, and once the player is in (signed in or as a
// guest) closes the curtains and loads the lobby.
class Intro : public engine::Behaviour {
public:
    // Set by the scene builder.
    engine::Ref<engine::GameObject> loginPanel;   // hidden while a login runs
    engine::Ref<engine::GameObject> circlePanel;  // the waiting circle while the lobby loads
    engine::Ref<engine::Text> ver;
    engine::Ref<PlayFabLogin> playFabLogin;
    engine::Ref<engine::GameObject> buttonPanel;  // the login buttons
    engine::Ref<engine::AudioSource> sound;
    const engine::AudioClip* startSound = nullptr;
    const engine::AudioClip* doorOpenSound = nullptr;
    const engine::AudioClip* doorCloseSound = nullptr;
    engine::Ref<engine::GameObject> curtainRight;  // animators with the triggers "Open" and "Close"
    engine::Ref<engine::GameObject> curtainLeft;

    // The guest button, and the auto-login for "Guest".
    void OnGuestLogin();
    // Called by the login component after a successful login.
    void OnStartAfterLogin() { OnGuest(); }
    // Starts the lobby load, keeping the stored login type.
    void OnGuest();
    // Shows the login panel with its buttons again (a failed or cancelled login).
    void ShowLogin();

    void Curtain(bool isOpen);

    // The lobby load once it has started (null before).
    const std::shared_ptr<engine::AsyncOperation>& lobbyLoad() const { return lobbyLoad_; }

protected:
    void Start() override;

private:
    // Hides the login, shows the waiting circle and loads the lobby; the guest path also
    // stores its login type before the load starts.
    void EnterLobby(bool storeGuest);
    engine::Co AutoLogin();
    engine::Co Punch();
    engine::Co GameLoadingStart();
    void PlayOnce(const engine::AudioClip* clip);

    std::shared_ptr<engine::AsyncOperation> lobbyLoad_;
};
