#pragma once

#include <mutex>

#include "engine/core/Behaviour.h"
#include "engine/core/Debug.h"
#include "engine/core/FindObjects.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/foundation/framework/FullTypeName.h"

// The lobby UI kit's component singleton. Instance takes the scene's active T, or makes an
// object "(Singleton) <full type name>" with a T that survives scene changes. The whole
// lookup runs under the class's lock (re-entrant, so a T that reads Instance while it is
// being made does not block itself).
template <class T>
class Singleton : public engine::Behaviour {
public:
    static T* Instance() {
        std::lock_guard<std::recursive_mutex> lock(_lock);
        if (!_instance) {
            std::vector<T*> found = engine::FindObjectsOfType<T>();
            _instance = found.empty() ? nullptr : found.front();
            if (found.size() > 1) {
                engine::Debug::LogError(
                    "[Singleton] Something went really wrong  - there should never be more than 1 singleton! "
                    "Reopenning the scene might fix it.");
                return _instance.get();
            }
            if (!_instance) {
                engine::GameObject* singleton = engine::GameObject::Create();
                T* added = singleton->AddComponent<T>();
                _instance = added;
                singleton->name = "(Singleton) " + Kov::FullTypeName<T>();
                engine::DontDestroyOnLoad(singleton);
            }
        }
        return _instance.get();
    }

    // Set once any instance has been destroyed. Nothing reads it: lookups after that point
    // still find or make an instance, so a scene change that destroys the scene's copy does
    // not leave later scenes without one.
    static bool applicationIsQuitting() { return _applicationIsQuitting; }

    void OnDestroy() override { _applicationIsQuitting = true; }

private:
    static inline engine::Ref<T> _instance;
    static inline std::recursive_mutex _lock;
    static inline bool _applicationIsQuitting = false;
};
