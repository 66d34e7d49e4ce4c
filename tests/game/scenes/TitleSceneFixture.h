#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/FindObjects.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/io/Application.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/text/Localization.h"
#include "engine/ui/Input.h"
#include "engine/ui/RectTransform.h"
#include "game/foundation/Intro.h"
#include "game/foundation/data/GameData.h"
#include "game/scenes/GameScenes.h"
#include "tests/support/World.h"

// The game's scenes on the shipped data, started from the title as a player starts it.
class TitleScene : public ::testing::Test {
protected:
    engine::testing::World world;

    void SetUp() override {
        GameData::EnsureLoaded();
        engine::Localization::LoadFile((engine::Application::dataPath() / "localization" / "en.json").string());
        GameScenes::Register();
    }

    // Opens the title with `loginType` stored (none when empty).
    Intro* OpenTitle(const std::string& loginType = "") {
        if (loginType.empty()) engine::PlayerPrefs::DeleteKey("LoginType");
        else engine::PlayerPrefs::SetString("LoginType", loginType);
        world.Load("Intro");
        return engine::FindObjectOfType<Intro>(true);
    }

    static std::string ActiveScene() { return engine::SceneManager::GetActiveScene().name(); }

    // Clicks the control at that path through the pointer; false when it is not shown.
    bool Click(const char* path) {
        engine::GameObject* go = engine::GameObject::Find(path);
        if (!go) return false;
        auto centre = engine::RectTransform::ScreenCenterOf(go);
        if (!centre) return false;
        engine::Input::SimulateClick(*centre);
        world.Step();
        return true;
    }

    static std::string CurtainState(const engine::Ref<engine::GameObject>& curtain) {
        return curtain->GetComponent<engine::Animator>()->GetCurrentAnimatorStateInfo().name;
    }

    static constexpr const char* kGuestButton = "IntroCanvas/LoginPanel/ButtonPanel/BtnGuest";
    static constexpr const char* kGoogleButton = "IntroCanvas/LoginPanel/ButtonPanel/BtnGoogle";
};
