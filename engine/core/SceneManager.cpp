/*
 * Keeps the table of scene builders and turns load and unload requests into operations queued on
 * the runtime, which carries them out later. A load passes through Queue, which checks the name
 * first; the caller and the queued entry share one AsyncOperation, through which progress is seen.
 * The scene queries read the runtime's list directly and leave out the scene that holds the
 * DontDestroyOnLoad objects.
 */
#include "engine/core/SceneManager.h"

#include <map>

#include "engine/core/Debug.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneRegistry.h"

namespace engine {

namespace detail {

namespace {
// The transparent comparator std::less<> lets Find search with a string_view without building a
// string.
std::map<std::string, SceneManager::Builder, std::less<>>& Builders() {
    static std::map<std::string, SceneManager::Builder, std::less<>> builders;
    return builders;
}
}  // namespace

void SceneRegistry::Register(std::string name, SceneManager::Builder builder) {
    // Registering a name again replaces its builder in place, so a pointer from Find then sees the
    // new one.
    Builders()[std::move(name)] = std::move(builder);
}

const SceneManager::Builder* SceneRegistry::Find(std::string_view name) {
    auto it = Builders().find(name);
    return it == Builders().end() ? nullptr : &it->second;
}

}  // namespace detail

namespace {

std::shared_ptr<AsyncOperation> Queue(std::string_view name, LoadSceneMode mode, bool immediate) {
    auto op = std::make_shared<AsyncOperation>();
    if (!detail::SceneRegistry::Find(name)) {
        Debug::LogError("Scene '" + std::string(name) + "' couldn't be loaded because it has not been registered.");
        // The operation is returned already finished, so a caller waiting on isDone goes on
        // instead of waiting for a load that was never queued.
        op->progress = 1.0f;
        op->isDone = true;
        return op;
    }
    detail::SceneOp sceneOp;
    sceneOp.name = std::string(name);
    sceneOp.mode = mode;
    sceneOp.immediate = immediate;
    sceneOp.op = op;
    detail::Runtime::Get().QueueSceneOp(std::move(sceneOp));
    return op;
}

}  // namespace

void SceneManager::RegisterScene(std::string name, Builder builder) {
    detail::SceneRegistry::Register(std::move(name), std::move(builder));
}

bool SceneManager::HasScene(std::string_view name) { return detail::SceneRegistry::Find(name) != nullptr; }

void SceneManager::LoadScene(std::string_view name, LoadSceneMode mode) { Queue(name, mode, true); }

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name, LoadSceneMode mode) {
    return Queue(name, mode, false);
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(std::string_view name) {
    auto op = std::make_shared<AsyncOperation>();
    detail::SceneOp sceneOp;
    sceneOp.name = std::string(name);
    sceneOp.unload = true;
    sceneOp.op = op;
    detail::Runtime::Get().QueueSceneOp(std::move(sceneOp));
    return op;
}

Scene SceneManager::GetActiveScene() { return Scene(detail::Runtime::Get().activeScene); }

bool SceneManager::SetActiveScene(Scene scene) {
    auto& r = detail::Runtime::Get();
    // The DontDestroyOnLoad scene is refused as well as an unknown handle; in both cases the
    // active scene stays as it was.
    if (!r.FindScene(scene.handle()) || scene.handle() == r.dontDestroyScene) return false;
    r.activeScene = scene.handle();
    return true;
}

Scene SceneManager::GetSceneByName(std::string_view name) {
    auto& r = detail::Runtime::Get();
    for (auto& s : r.scenes()) {
        if (s.name == name && s.handle != r.dontDestroyScene) return Scene(s.handle);
    }
    return Scene();
}

int SceneManager::sceneCount() {
    auto& r = detail::Runtime::Get();
    int n = 0;
    for (auto& s : r.scenes()) {
        if (s.handle != r.dontDestroyScene) ++n;
    }
    return n;
}

Scene SceneManager::GetSceneAt(int index) {
    auto& r = detail::Runtime::Get();
    int n = 0;
    for (auto& s : r.scenes()) {
        if (s.handle == r.dontDestroyScene) continue;
        // With the list kept, A, B, where kept is the skipped scene, index 1 passes A at n = 0 and
        // returns B at n = 1. A negative or too large index falls through to the invalid scene.
        if (n++ == index) return Scene(s.handle);
    }
    return Scene();
}

Event<Scene, LoadSceneMode>& SceneManager::sceneLoaded() {
    static Event<Scene, LoadSceneMode> e;
    return e;
}

Event<Scene>& SceneManager::sceneUnloaded() {
    static Event<Scene> e;
    return e;
}

}  // namespace engine
