#pragma once

#include <string>

#include "engine/co/Co.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

class Intro;

// The title scene's login component: the Google sign-in and the custom-id ("Admin")
// login. This build has no online service: both report a failed login, which shows the
// title's login panel again so the player can choose another way in.
class PlayFabLogin : public engine::Behaviour {
public:
    static inline engine::Ref<PlayFabLogin> instance;  // the first to wake keeps it

    std::string curServerVersion;
    engine::Ref<Intro> intro;        // set in the scene
    engine::Ref<engine::Text> text;  // status text of the title screen, may be absent

    // The Google button and the auto-login for "Google".
    void OnSignInButtonClicked();
    // The auto-login for "Admin".
    void OnAdminLogin();

protected:
    void Awake() override {
        if (!instance) instance = this;
    }

private:
    // Answers arrive later, on the main thread, as the service's would.
    engine::Co AnswerFailure(std::string report);
    void OnLoginFailure(const std::string& report);
};
