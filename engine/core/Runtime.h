#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/co/CoroutineScheduler.h"
#include "engine/core/AsyncOperation.h"
#include "engine/core/LoadSceneMode.h"
#include "engine/core/Ref.h"

namespace engine {
class Behaviour;
class Component;
class GameObject;
class Transform;
}  // namespace engine

namespace engine::detail {

struct SceneData {
    int handle = 0;
    std::string name;
    bool loaded = false;
};

struct SceneOp {
    std::string name;
    LoadSceneMode mode = LoadSceneMode::Single;
    bool unload = false;
    bool immediate = false;  // LoadScene: no progress steps
    std::shared_ptr<AsyncOperation> op;
};

// The world: every object, the behaviour order, scenes, pending work. Engine-internal.
class Runtime {
public:
    static Runtime& Get();

    // Objects
    GameObject* CreateGameObject(std::string name, Transform* parent);
    void OnComponentAdded(GameObject* go, Component* c);
    void PropagateActive(GameObject* go);
    void BehaviourEnabledChanged(Behaviour* b);
    void RequestDestroy(Object* obj, float delay);
    void DestroyNow(Object* obj);
    void MoveToDontDestroyOnLoad(GameObject* go);
    const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }

    // Build scopes: wake-up of new objects waits for the outermost scope to end.
    void BeginBuild();
    void EndBuild();

    // Scenes
    int CreateScene(const std::string& name);
    SceneData* FindScene(int handle);
    std::vector<SceneData>& scenes() { return scenes_; }
    int activeScene = 0;
    int buildingScene = 0;
    int dontDestroyScene = 0;
    void QueueSceneOp(SceneOp op);

    // Queues the behaviour's Start for the next start point when it is active, enabled and
    // not started (nothing otherwise: it is queued when next enabled).
    void QueueStart(Behaviour* b);

    // Loop
    void Step(float unscaledDeltaTime);
    bool hasQuit() const { return hasQuit_; }
    long long fixedStepCount() const { return fixedStepCount_; }
    CoroutineScheduler& coroutines() { return coroutines_; }
    void SendApplicationPause(bool paused);
    void SendApplicationFocus(bool hasFocus);
    void DestroyAll();

    // Starts a new world (the old one is destroyed with callbacks).
    static void ResetWorld();

private:
    Runtime();
    ~Runtime();

    void Activate(GameObject* go);
    void Deactivate(GameObject* go);
    void AwakeAndEnable(Behaviour* b);
    void RunPendingStarts();
    void ProcessSceneOps();
    void ActivateScene(SceneOp& op);
    void UnloadScene(int handle);
    void ProcessDestroys();
    void FreeGameObject(GameObject* go);
    void FreeComponent(Component* c);
    void Compact();
    void QuitNow();
    template <class F>
    void ForEachBehaviour(F&& f);

    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<Behaviour*> behaviours_;
    std::vector<Behaviour*> pendingStart_;
    std::vector<Ref<Object>> destroyQueue_;
    struct DelayedDestroy {
        Ref<Object> target;
        double when;
    };
    std::vector<DelayedDestroy> delayedDestroys_;
    std::vector<SceneData> scenes_;
    std::vector<SceneOp> sceneOps_;
    int nextSceneHandle_ = 1;
    int buildDepth_ = 0;
    std::vector<Ref<GameObject>> deferredWake_;
    CoroutineScheduler coroutines_;
    long long fixedStepCount_ = 0;
    bool compactObjects_ = false;
    bool compactBehaviours_ = false;
    bool hasQuit_ = false;
    bool inDestroy_ = false;
};

}  // namespace engine::detail
