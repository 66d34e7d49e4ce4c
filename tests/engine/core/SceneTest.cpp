/*
 * Loads two small registered scenes through SceneManager and checks progress, activation,
 * replacement and additive loading. Loads advance only as the world runs frames, so the tests step
 * it and then look objects up by name.
 */
#include <gtest/gtest.h>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"
#include "tests/support/World.h"

using engine::GameObject;
using engine::Ref;
using engine::SceneManager;

namespace {

// Records whether its reference was already set when it woke.
class Marker : public engine::Behaviour {
public:
    Ref<GameObject> wired;
    bool wiredInAwake = false;

protected:
    void Awake() override { wiredInAwake = static_cast<bool>(wired); }
};

void RegisterScenes() {
    SceneManager::RegisterScene("TestA", [] {
        GameObject* root = GameObject::Create("A-root");
        auto* m = root->AddComponent<Marker>();
        // Set after AddComponent, so wiredInAwake is true only if waking waits for the whole
        // builder.
        m->wired = GameObject::Create("A-child", &root->transform());
    });
    SceneManager::RegisterScene("TestB", [] { GameObject::Create("B-root"); });
}

class SceneTest : public ::testing::Test {
protected:
    void SetUp() override { RegisterScenes(); }
    engine::testing::World world;
};

}  // namespace

TEST_F(SceneTest, HeldActivationStopsProgressAtNinetyPercent) {
    auto op = SceneManager::LoadSceneAsync("TestA");
    op->allowSceneActivation = false;
    world.RunFrames(20);
    // Twenty frames are not enough to pass 0.9 while activation is held, and no scene object
    // exists yet.
    EXPECT_EQ(op->progress, 0.9f);
    EXPECT_FALSE(op->isDone);
    EXPECT_EQ(GameObject::Find("A-root"), nullptr);

    op->allowSceneActivation = true;
    // A single frame is enough to activate the scene and finish the operation.
    world.Step();
    EXPECT_TRUE(op->isDone);
    EXPECT_EQ(op->progress, 1.0f);
    GameObject* root = GameObject::Find("A-root");
    ASSERT_NE(root, nullptr);
    EXPECT_TRUE(root->GetComponent<Marker>()->wiredInAwake);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "TestA");
}

TEST_F(SceneTest, SingleLoadReplacesScenesButKeepsDontDestroyOnLoad) {
    world.Load("TestA");
    GameObject* keeper = GameObject::Create("keeper");
    engine::DontDestroyOnLoad(keeper);
    Ref<GameObject> keep(keeper);
    // Refs, unlike raw pointers, can still be asked after the load whether their objects survived.
    Ref<GameObject> aRoot(GameObject::Find("A-root"));
    ASSERT_TRUE(aRoot);

    world.Load("TestB");
    EXPECT_FALSE(aRoot);
    EXPECT_TRUE(keep);
    EXPECT_NE(GameObject::Find("B-root"), nullptr);
    // The scene that holds the kept object is not counted.
    EXPECT_EQ(SceneManager::sceneCount(), 1);
}

TEST_F(SceneTest, AdditiveLoadKeepsTheActiveScene) {
    world.Load("TestA");
    auto op = SceneManager::LoadSceneAsync("TestB", engine::LoadSceneMode::Additive);
    // The operation finishes over later frames, so the world has to run until it reports done.
    world.RunUntil([&] { return op->isDone; });
    EXPECT_NE(GameObject::Find("A-root"), nullptr);
    EXPECT_NE(GameObject::Find("B-root"), nullptr);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "TestA");
    EXPECT_EQ(SceneManager::sceneCount(), 2);
    EXPECT_EQ(GameObject::Find("B-root")->scene().name(), "TestB");
}

TEST_F(SceneTest, UnknownSceneIsReportedAndDone) {
    auto op = SceneManager::LoadSceneAsync("Nowhere");
    // Done at once, without a frame, so a caller waiting on isDone does not wait forever.
    EXPECT_TRUE(op->isDone);
    EXPECT_TRUE(world.log().Contains(engine::LogType::Error, "Nowhere"));
}
