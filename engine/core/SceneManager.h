#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/AsyncOperation.h"
#include "engine/core/Event.h"
#include "engine/core/LoadSceneMode.h"
#include "engine/core/Scene.h"

namespace engine {

// Scenes are made by builder functions registered by name. Loads happen at the start
// of a frame: a Single load unloads every other scene (objects kept with
// DontDestroyOnLoad survive), then runs the builder; the new objects wake after the
// whole scene is built.
class SceneManager {
public:
    using Builder = std::function<void()>;

    static void RegisterScene(std::string name, Builder builder);
    static bool HasScene(std::string_view name);

    // Loads at the start of the next frame.
    static void LoadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name,
                                                          LoadSceneMode mode = LoadSceneMode::Single);
    static std::shared_ptr<AsyncOperation> UnloadSceneAsync(std::string_view name);

    static Scene GetActiveScene();
    static bool SetActiveScene(Scene scene);
    static Scene GetSceneByName(std::string_view name);
    static int sceneCount();
    static Scene GetSceneAt(int index);

    static Event<Scene, LoadSceneMode>& sceneLoaded();
    static Event<Scene>& sceneUnloaded();
};

}  // namespace engine
