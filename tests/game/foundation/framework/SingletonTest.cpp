/*
 * Checks four kinds of singleton base against a test world: scene components, plain objects,
 * assets read from JSON, and the UI kit's component form. Small subclasses count their wake or
 * initialise calls in static fields, and the tests compare those counts, the object names and the
 * error log after scenes are loaded or objects destroyed. Static counters and some cached
 * instances outlive a single test, so SetUp zeroes the component counters, while the plain and
 * asset tests clear the state they depend on at their own start.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/FindObjects.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/io/Application.h"
#include "game/foundation/framework/AssetSingleton.h"
#include "game/foundation/framework/ComponentSingleton.h"
#include "game/foundation/framework/SceneLoader.h"
#include "game/foundation/framework/Singleton.h"
#include "game/foundation/framework/uikit/Singleton.h"
#include "tests/support/World.h"

using engine::GameObject;
using engine::LogType;

namespace framework_test {

// What the singletons saw while they woke.
struct Seen {
    int onAwake = 0;
    bool instanceWasNullInOnAwake = false;
};

class Manager : public Kov::ComponentSingleton<Manager> {
public:
    static inline Seen seen;

protected:
    void OnAwake() override {
        ++seen.onAwake;
        // Written on each wake, so it describes the latest one. The request has to answer null
        // here; if it made an object instead, that one would wake in turn and onAwake would pass
        // 1.
        seen.instanceWasNullInOnAwake = Instance() == nullptr;
    }
};

class KeptManager : public Kov::ComponentSingleton<KeptManager> {
public:
    static inline int onAwake = 0;

protected:
    // This override is what carries the instance through a scene load; Manager leaves the base's
    // answer in place and its instance goes with the scene.
    bool IsPersistent() override { return true; }
    void OnAwake() override { ++onAwake; }
};

// Declares its own wake step, which replaces the framework's.
class OwnWake : public Kov::ComponentSingleton<OwnWake> {
public:
    static inline int onAwake = 0;
    static inline int awake = 0;

protected:
    void Awake() override { ++awake; }
    void OnAwake() override { ++onAwake; }
};

// Differs from Kept only in IsPersistent, so the two show side by side what a scene-change event
// drops and what it leaves.
class Counter : public Kov::Singleton<Counter> {
public:
    static inline int initialized = 0;
    int value = 0;

protected:
    bool IsPersistent() override { return false; }
    void OnInitialized() override { ++initialized; }
};

class Kept : public Kov::Singleton<Kept> {
public:
    static inline int initialized = 0;

protected:
    bool IsPersistent() override { return true; }
    void OnInitialized() override { ++initialized; }
};

// The leading :: selects the global UI kit template rather than Kov::Singleton. It needs no
// override to survive scene loads.
class Controller : public ::Singleton<Controller> {};

struct Balance : Kov::AssetSingleton<Balance> {
    static constexpr Kov::AssetPathAttribute assetPath{"Settings/Balance"};
    int lives = 0;
};
// The JSON library finds this by argument-dependent lookup, so it must stay in the namespace of
// Balance. at() throws when "lives" is absent.
inline void from_json(const nlohmann::json& j, Balance& b) { j.at("lives").get_to(b.lives); }

// The path comes from a base type's declaration.
struct BalanceBase {
    static constexpr Kov::AssetPathAttribute assetPath{"Settings/Derived"};
};
struct DerivedBalance : BalanceBase, Kov::AssetSingleton<DerivedBalance> {
    int lives = 0;
};
inline void from_json(const nlohmann::json& j, DerivedBalance& b) { j.at("lives").get_to(b.lives); }

// Declares no assetPath, itself or through a base, so a request fails and logs an empty path.
struct NoPath : Kov::AssetSingleton<NoPath> {};
inline void from_json(const nlohmann::json&, NoPath&) {}

}  // namespace framework_test

namespace {

using namespace framework_test;

// Counts exact matches of the whole message, so the text here has to equal the logged one letter
// for letter. The object name is what tells the copies apart.
int DuplicateLines(const engine::testing::LogCapture& log, const std::string& name) {
    int n = 0;
    for (const auto& line : log.lines()) {
        if (line.type == LogType::Error && line.text == "Duplicated singleton object [" + name + "] destoryed") ++n;
    }
    return n;
}

class SingletonTest : public ::testing::Test {
protected:
    void SetUp() override {
        Manager::seen = {};
        KeptManager::onAwake = 0;
        OwnWake::onAwake = OwnWake::awake = 0;
    }

    // GoogleTest builds a new fixture for each test, so each one starts with its own world and
    // log.
    engine::testing::World world;
};

TEST_F(SingletonTest, InstanceMakesOneObjectNamedAfterTheFullTypeAndKeepsIt) {
    Manager* first = Manager::Instance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->gameObject()->name, "framework_test::Manager");
    EXPECT_EQ(Manager::seen.onAwake, 1);
    EXPECT_TRUE(Manager::seen.instanceWasNullInOnAwake);  // woke while the cache was empty

    // A later request does not search: a copy made by hand on an inactive object stays unseen.
    GameObject* other = GameObject::Create("Other");
    // Must come before AddComponent: on an active object the component wakes as it is added and
    // would meet the duplicate check.
    other->SetActive(false);
    other->AddComponent<Manager>();
    EXPECT_EQ(Manager::Instance(), first);
    EXPECT_EQ(engine::FindObjectsOfType<Manager>().size(), 1u);
}

TEST_F(SingletonTest, TwoCopiesInALoadedSceneWithNothingCachedAreBothRemoved) {
    engine::SceneManager::RegisterScene("TwoManagers", [] {
        GameObject::Create("ManagerA")->AddComponent<Manager>();
        GameObject::Create("ManagerB")->AddComponent<Manager>();
    });
    world.Load("TwoManagers");
    world.Step();
    EXPECT_EQ(DuplicateLines(world.log(), "ManagerA"), 1);
    EXPECT_EQ(DuplicateLines(world.log(), "ManagerB"), 1);
    EXPECT_EQ(GameObject::Find("ManagerA"), nullptr);
    EXPECT_EQ(GameObject::Find("ManagerB"), nullptr);
    // Neither copy got as far as OnAwake, so the duplicate check comes before that hook.
    EXPECT_EQ(Manager::seen.onAwake, 0);

    Manager* fresh = Manager::Instance();
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->gameObject()->name, "framework_test::Manager");
}

TEST_F(SingletonTest, APersistentInstanceSurvivesASceneChangeAndRemovesTheNewScenesCopy) {
    engine::SceneManager::RegisterScene("WithKeptManager",
                                        [] { GameObject::Create("SceneCopy")->AddComponent<KeptManager>(); });
    // Requested before the load, so the cache is already filled when the scene's copy wakes. That
    // is why only the copy goes, unlike two copies meeting an empty cache.
    KeptManager* kept = KeptManager::Instance();
    EXPECT_EQ(KeptManager::onAwake, 1);
    world.Load("WithKeptManager");
    world.Step();
    EXPECT_EQ(DuplicateLines(world.log(), "SceneCopy"), 1);
    EXPECT_EQ(GameObject::Find("SceneCopy"), nullptr);
    ASSERT_NE(KeptManager::Instance(), nullptr);
    EXPECT_EQ(KeptManager::Instance(), kept);  // destroying the duplicate left the cache alone
    EXPECT_EQ(KeptManager::onAwake, 1);
}

TEST_F(SingletonTest, ANonPersistentInstanceGoesWithItsSceneAndTheNextRequestSearchesAgain) {
    engine::SceneManager::RegisterScene("Empty", [] {});
    ASSERT_NE(Manager::Instance(), nullptr);  // made for the first scene
    world.Load("Empty");
    Manager* placed = GameObject::Create("Placed")->AddComponent<Manager>();  // wakes clean
    EXPECT_EQ(Manager::Instance(), placed);
    // The old instance went with its scene (its memory may well hold the new one now).
    EXPECT_EQ(Manager::Instance()->gameObject()->name, "Placed");

    // Destroying the cached object by hand must also leave the cache unusable, so the next request
    // makes a new object under the type's name.
    engine::Destroy(placed->gameObject());
    world.Step();
    Manager* remade = Manager::Instance();
    ASSERT_NE(remade, nullptr);
    EXPECT_EQ(remade->gameObject()->name, "framework_test::Manager");
}

TEST_F(SingletonTest, AnOwnWakeStepReplacesTheFrameworksOne) {
    GameObject::Create("A")->AddComponent<OwnWake>();
    GameObject::Create("B")->AddComponent<OwnWake>();
    // Both components stay, as the duplicate check and the OnAwake call belong to the wake step
    // that was replaced.
    EXPECT_EQ(OwnWake::awake, 2);
    EXPECT_EQ(OwnWake::onAwake, 0);
    EXPECT_EQ(DuplicateLines(world.log(), "A") + DuplicateLines(world.log(), "B"), 0);
    ASSERT_NE(OwnWake::Instance(), nullptr);
    EXPECT_EQ(OwnWake::Instance()->gameObject()->name, "A");  // found by the first request
}

TEST_F(SingletonTest, APlainSingletonIsRemadeAfterASceneChangeUnlessPersistent) {
    Kov::SceneLoader::OnSceneChanging.Invoke("Lobby");  // drop any instance of an earlier test
    Counter::initialized = 0;

    // The 7 marks this object: reading 0 after the next event shows that a new one was built, not
    // the old one returned.
    Counter::Instance()->value = 7;
    EXPECT_EQ(Counter::Instance()->value, 7);
    EXPECT_EQ(Counter::initialized, 1);
    auto kept = Kept::Instance();
    const int keptInitialized = Kept::initialized;  // 1, or kept from an earlier run in this process
    EXPECT_GE(keptInitialized, 1);

    // Invoking the event is enough to drop Counter; no scene is loaded here.
    Kov::SceneLoader::OnSceneChanging.Invoke("Intro");
    EXPECT_EQ(Counter::Instance()->value, 0);
    EXPECT_EQ(Counter::initialized, 2);
    EXPECT_EQ(Kept::Instance(), kept);
    EXPECT_EQ(Kept::initialized, keptInitialized);
}

TEST_F(SingletonTest, TheUiKitSingletonFindsOrMakesAKeptInstance) {
    engine::SceneManager::RegisterScene("Empty", [] {});
    Controller* made = Controller::Instance();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->gameObject()->name, "(Singleton) framework_test::Controller");
    world.Load("Empty");
    EXPECT_EQ(Controller::Instance(), made);  // it survives scene changes

    engine::Destroy(made->gameObject());
    world.Step();
    // Destroying the live instance raises this flag, yet the request after the next load still
    // returns a controller placed by the scene.
    EXPECT_TRUE(Controller::applicationIsQuitting());

    engine::SceneManager::RegisterScene("TwoControllers", [] {
        GameObject::Create("First")->AddComponent<Controller>();
        GameObject::Create("Second")->AddComponent<Controller>();
    });
    world.Load("TwoControllers");
    Controller* found = Controller::Instance();
    ASSERT_NE(found, nullptr);
    // With two present the first is returned and the clash is only logged; this form does not
    // remove the extra one.
    EXPECT_EQ(found->gameObject()->name, "First");
    EXPECT_TRUE(world.log().Contains(LogType::Error,
                                     "[Singleton] Something went really wrong  - there should never be more than 1 "
                                     "singleton! Reopenning the scene might fix it."));
}

TEST_F(SingletonTest, AnAssetSingletonLoadsFromItsPathAndRetriesAfterAFailure) {
    // A loaded asset is cached for the whole process, so without these resets a repeated run would
    // skip the failure expected first.
    Balance::ResetForTests();
    DerivedBalance::ResetForTests();
    const auto assets = world.dataDir() / "assets";
    engine::Application::SetDataPath(assets);
    EXPECT_EQ(Balance::Instance(), nullptr);
    EXPECT_TRUE(world.log().Contains(LogType::Error, "InvalidPath: [Settings/Balance]"));

    std::filesystem::create_directories(assets / "Settings");
    // The temporary stream is closed at the end of the statement, so the file is complete before
    // the request reads it. The earlier null answer was not cached, which lets this request
    // succeed.
    std::ofstream(assets / "Settings" / "Balance.json") << R"({"lives": 3})";
    std::ofstream(assets / "Settings" / "Derived.json") << R"({"lives": 9})";
    ASSERT_NE(Balance::Instance(), nullptr);
    EXPECT_EQ(Balance::Instance()->lives, 3);
    ASSERT_NE(DerivedBalance::Instance(), nullptr);
    EXPECT_EQ(DerivedBalance::Instance()->lives, 9);

    std::ofstream(assets / "Settings" / "Balance.json") << R"({"lives": 5})";
    EXPECT_EQ(Balance::Instance()->lives, 3);  // kept for the life of the process

    EXPECT_EQ(NoPath::Instance(), nullptr);
    EXPECT_TRUE(world.log().Contains(LogType::Error, "InvalidPath: []"));
}

}  // namespace
