/*
 * Answers questions about a scene by looking its handle up in the runtime on each call, so a copy
 * kept after the scene is gone reads as invalid, not loaded and nameless rather than dangling.
 */
#include "engine/core/Scene.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

namespace engine {

bool Scene::IsValid() const { return handle_ != 0 && detail::Runtime::Get().FindScene(handle_) != nullptr; }

bool Scene::isLoaded() const {
    auto* data = detail::Runtime::Get().FindScene(handle_);
    return data && data->loaded;
}

std::string Scene::name() const {
    auto* data = detail::Runtime::Get().FindScene(handle_);
    return data ? data->name : std::string();
}

std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> roots;
    // A slot in the list may be null, so p is tested before its transform is read.
    for (auto& p : detail::Runtime::Get().objects()) {
        if (p && !p->transform().parent() && p->scene() == *this) roots.push_back(p.get());
    }
    return roots;
}

int Scene::rootCount() const { return static_cast<int>(GetRootGameObjects().size()); }

}  // namespace engine
