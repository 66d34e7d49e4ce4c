#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/co/Co.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

// The cloud-save component: sign-in state and the player's online id, and the cloud
// read and write of the save. Until the online account is wired in, nobody signs in:
// the calls below answer as they do for a player who is not signed in.
class PlayFabSaveData : public engine::Behaviour {
public:
    static inline engine::Ref<PlayFabSaveData> instance;  // the first to wake keeps it

    bool isLogin = false;   // a backend login succeeded
    bool isServer = false;  // saves go to the cloud
    std::string myPlayFabeId;
    // The first-open answer: "false" when the account holds a player record, "true" when
    // it does not; absent until the answer arrives.
    std::optional<std::string> isFirstOpen;

    // True when the backend client holds a login.
    static bool IsClientLoggedIn() { return instance && instance->isLogin; }
    bool IsSignedIn() const { return isLogin && isServer; }

    // Reads the six cloud keys into the save manager.
    void GetUserDataAll();
    // Writes the keys the mask selects; ends the save manager's save in flight.
    void SetUserDataAll(uint32_t saveflag);
    // The exit and logout uploads.
    void SaveAndExit();
    void SaveAndLogOut();

protected:
    void Awake() override {
        if (!instance) instance = this;
    }

private:
    engine::Co AnswerUpload(uint32_t saveflag);
};
