#include "game/foundation/PlayFabSaveData.h"

#include "engine/co/NextFrame.h"
#include "engine/core/Debug.h"
#include "engine/io/Application.h"
#include "game/foundation/SaveManager.h"

void PlayFabSaveData::GetUserDataAll() {
    SaveManager* save = SaveManager::instance.get();
    if (!IsSignedIn()) {
        if (save) save->isLoading = false;
        return;
    }
    // No backend answers in this build: the read ends like an answer without data.
    engine::Debug::LogWarning("No online service: the cloud save cannot be read.");
    if (save) save->isLoading = false;
}

void PlayFabSaveData::SetUserDataAll(uint32_t saveflag) {
    if (!IsSignedIn()) {
        if (SaveManager::instance) SaveManager::instance->EndSave();
        return;
    }
    StartCoroutine(AnswerUpload(saveflag));
}

engine::Co PlayFabSaveData::AnswerUpload(uint32_t saveflag) {
    // Answers come later, on the main thread; this build has no service to send to.
    co_await engine::NextFrame();
    engine::Debug::LogError("No online service: the cloud save (mask " + std::to_string(saveflag) +
                            ") was not sent; the next save point tries again.");
    if (SaveManager::instance) SaveManager::instance->EndSave();
}

void PlayFabSaveData::SaveAndExit() {
    if (!IsSignedIn()) {
        engine::Application::Quit();
        return;
    }
    // A failed upload keeps the game running with the ending popup shown.
    engine::Debug::LogError("No online service: the save could not be uploaded before quitting.");
}

void PlayFabSaveData::SaveAndLogOut() {
    if (!IsSignedIn()) {
        if (SaveManager::instance) SaveManager::instance->LogOut();
        return;
    }
    engine::Debug::LogError("No online service: the save could not be uploaded before logging out.");
}
