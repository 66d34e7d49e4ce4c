#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/io/SaveStore.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/foundation/GoogleDataManager.h"
#include "game/foundation/PlayFabSaveData.h"
#include "game/foundation/SaveManager.h"
#include "game/foundation/data/GameData.h"
#include "game/roster/LegionManager.h"
#include "game/run/ZrGameManager.h"
#include "game/shell/UIMessage.h"
#include "game/shell/UIMessageBuilder.h"
#include "tests/support/World.h"

// The save manager in a small lobby of the shipped tables: table hub, roster, toasts,
// game manager and, when asked, a cloud-save component made before the save manager.
class SaveLobby : public ::testing::Test {
protected:
    engine::testing::World world;
    GoogleDataManager* hub = nullptr;
    LegionManager* legion = nullptr;
    UIMessage* messages = nullptr;
    ZrGameManager* game = nullptr;
    PlayFabSaveData* cloud = nullptr;
    SaveManager* save = nullptr;
    engine::GameObject* popupLoading = nullptr;
    engine::GameObject* popupEnding = nullptr;

    void SetUp() override { Build(false); }

    // `signedIn`: the cloud-save component holds a login (and saves go to the cloud).
    void Build(bool signedIn) {
        GameData::EnsureLoaded();
        SaveManager::ResetSaveReportForTests();
        auto* hubObject = engine::GameObject::Create("GoogleDataManager");
        hub = hubObject->AddComponent<GoogleDataManager>();
        hub->UseTables(GameData::Get());
        legion = engine::GameObject::Create("LegionManager")->AddComponent<LegionManager>();
        hub->legionManager = legion;
        auto* canvas = engine::GameObject::Create("Canvas");
        canvas->AddComponent<engine::RectTransform>();
        canvas->AddComponent<engine::Canvas>();
        messages = UIMessageBuilder::Build(&canvas->transform(), 16);
        game = engine::GameObject::Create("ZrGameManager")->AddComponent<ZrGameManager>();
        if (signedIn) {
            cloud = engine::GameObject::Create("PlayFabSaveData")->AddComponent<PlayFabSaveData>();
            cloud->isLogin = cloud->isServer = true;
            cloud->myPlayFabeId = "A1B2C3";
        }
        popupLoading = engine::GameObject::Create("PopupLoading");
        popupLoading->SetActive(false);
        popupEnding = engine::GameObject::Create("PopupEnding");
        popupEnding->SetActive(false);
        // Inactive while it is wired, as a scene builder does: it wakes on activation.
        auto* saveObject = engine::GameObject::Create("SaveManager");
        saveObject->SetActive(false);
        save = saveObject->AddComponent<SaveManager>();
        save->googleDataManager = hub;
        save->legionManager = legion;
        save->popupLoading = popupLoading;
        save->popupEnding = popupEnding;
        saveObject->SetActive(true);
        world.Step();
    }

    // The texts of the toasts on screen, oldest first.
    std::vector<std::string> Toasts() const {
        std::vector<std::string> texts;
        for (const auto& slot : messages->msgList) {
            if (slot.rootObj->activeInHierarchy()) texts.push_back(slot.label->text);
        }
        return texts;
    }

    // The save file as a fresh start would read it.
    template <class T>
    T OnDisk(const char* key, const T& fallback) {
        engine::SaveStore disk(engine::SaveStore::Main().path());
        return disk.Load<T>(key, fallback);
    }
};
