#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

// The cloud-save component: sign-in state and the player's online id. The cloud
// reads and writes are added with the online account.
class PlayFabSaveData : public engine::Behaviour {
public:
    static inline engine::Ref<PlayFabSaveData> instance;  // the first to wake keeps it

    bool isLogin = false;   // a backend login succeeded
    bool isServer = false;  // saves go to the cloud
    std::string myPlayFabeId;

    // True when the backend client holds a login.
    static bool IsClientLoggedIn() { return instance && instance->isLogin; }

protected:
    void Awake() override {
        if (!instance) instance = this;
    }
};
