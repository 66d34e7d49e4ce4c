#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/io/Application.h"
#include "engine/ui/Input.h"
#include "engine/ui/KeyCode.h"
#include "engine/ui/RectTransform.h"
#include "game/foundation/SaveManager.h"
#include "game/foundation/data/GameData.h"
#include "game/run/StageManager.h"
#include "game/run/ZrGameManager.h"
#include "game/scenes/GameScenes.h"
#include "game/shell/PanelController.h"
#include "tests/support/TableRows.h"
#include "tests/support/World.h"

// The game's tables with a few rows of the test's own: General keys and account levels
// that the lobby reads. The shipped tables are loaded again afterwards.
class LobbyTables {
public:
    LobbyTables() {
        std::random_device rd;
        folder_ = std::filesystem::temp_directory_path() / "keepfront-tests" /
                  ("lobby-tables-" + std::to_string(rd()) + std::to_string(rd()));
        std::filesystem::create_directories(folder_);
        for (const auto& entry : std::filesystem::directory_iterator(ShippedFolder())) {
            std::filesystem::copy_file(entry.path(), folder_ / entry.path().filename());
        }
        auto key = [](const char* name, int i, nlohmann::json ints = nlohmann::json::array()) {
            return nlohmann::json{{"name", name}, {"value_int", i}, {"value_int_list", ints}};
        };
        // The test's keys come first, so they win over the shipped rows of the same key; every
        // other key the lobby reads keeps its shipped value.
        nlohmann::json general = nlohmann::json::array({key("MaxLevel", 10), key("LevelRuby", 30, {10, 2}),
                                                        key("LevelDiamond", 5, {1, 1}), key("HeroEnhance", 30, {80, 30})});
        for (const auto& row : ShippedRows("General")) general.push_back(row);
        Write("General", engine::testing::FullRows("General", general));
        nlohmann::json levels = nlohmann::json::array();
        for (int lv = 0; lv <= 10; ++lv) levels.push_back({{"lv", lv}, {"exp", std::to_string(lv * 100)}});
        Write("PlayerCardType", engine::testing::FullRows("PlayerCardType", levels));
        GameData::LoadAll(folder_);
    }
    ~LobbyTables() {
        GameData::LoadAll(ShippedFolder());
        std::error_code ec;
        std::filesystem::remove_all(folder_, ec);
    }
    LobbyTables(const LobbyTables&) = delete;
    LobbyTables& operator=(const LobbyTables&) = delete;

private:
    static std::filesystem::path ShippedFolder() { return engine::Application::dataPath() / "tables"; }
    static nlohmann::json ShippedRows(const char* worksheet) {
        std::ifstream in(ShippedFolder() / (std::string(worksheet) + ".json"));
        return nlohmann::json::parse(in).at("dataArray");
    }
    void Write(const char* worksheet, const nlohmann::json& rows) {
        std::ofstream(folder_ / (std::string(worksheet) + ".json"))
            << nlohmann::json{{"SheetName", "Test"}, {"WorksheetName", worksheet}, {"dataArray", rows}}.dump();
    }
    std::filesystem::path folder_;
};

// The lobby scene loaded in a headless world, worked through the pointer and keys.
class LobbyTest : public ::testing::Test {
protected:
    // Loaded once for the suite: reading the shipped tables takes a while.
    static void SetUpTestSuite() { tables_ = std::make_unique<LobbyTables>(); }
    static void TearDownTestSuite() { tables_.reset(); }
    static inline std::unique_ptr<LobbyTables> tables_;

    engine::testing::World world;
    PanelController* controller = nullptr;

    void SetUp() override {
        GameScenes::Register();
        world.Load("Lobby");
        world.Step();
        controller = dynamic_cast<PanelController*>(PanelController::instance.get());
        ASSERT_NE(controller, nullptr);
    }

    // Plays on until the save is loaded and the game manager is up, then through the
    // after-load steps: the lobby ready to start battles.
    void WaitForLoadedLobby() {
        ASSERT_TRUE(world.RunUntil([] {
            return ZrGameManager::instance && SaveManager::instance && SaveManager::instance->isLoaded;
        }));
        world.RunFor(0.6f);
    }

    // Waits for the lobby's managers, then presses Play and lets the battle begin.
    void StartBattle() {
        ASSERT_TRUE(world.RunUntil([] { return ZrGameManager::instance && StageManager::instance; }));
        world.RunFor(0.6f);
        Click("Canvas/Panels/PanelBasic/BtnPlay");
        world.RunFor(1.0f);
    }

    static engine::GameObject* Object(const std::string& path) {
        engine::GameObject* go = engine::GameObject::Find(path);
        EXPECT_NE(go, nullptr) << path << " is not shown";
        return go;
    }

    // Taps the centre of the object at `path`, as a player would, and runs the frame.
    void Click(const std::string& path) {
        engine::GameObject* go = Object(path);
        if (!go) return;
        auto centre = engine::RectTransform::ScreenCenterOf(go);
        ASSERT_TRUE(centre.has_value()) << path;
        engine::Input::SimulateClick(*centre);
        world.Step();
    }

    void PressBack() {
        engine::Input::SimulateKeyPress(engine::KeyCode::Escape);
        world.Step();
    }

    engine::GameObject* PanelObject(int num) const {
        return controller->panelBase[static_cast<size_t>(num)]->gameObject();
    }

    // The panels shown now, by number.
    std::vector<int> ShownPanels() const {
        std::vector<int> shown;
        for (size_t i = 0; i < controller->panelBase.size(); ++i) {
            if (controller->panelBase[i]->gameObject()->activeSelf()) shown.push_back(static_cast<int>(i));
        }
        return shown;
    }

    // Which of Gem, Diamond, Gold and Stone the currency bar shows, as "GDgS" letters.
    std::string Bar() const {
        const StatusBar* bar = controller->statusBar.get();
        std::string s;
        s += bar->statusGem->activeSelf() ? "G" : "-";
        s += bar->statusDiamond->activeSelf() ? "D" : "-";
        s += bar->statusGold->activeSelf() ? "g" : "-";
        s += bar->statusStone->activeSelf() ? "S" : "-";
        return s;
    }
};
