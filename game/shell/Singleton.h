#pragma once

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <mutex>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"

// The lobby UI kit's component singleton: the active component of type T found in the
// loaded scenes, or one made on first use (kept across scene loads). The lookup runs
// under a lock.
template <class T>
class Singleton : public engine::Behaviour {
public:
    static T* Instance() {
        std::lock_guard<std::mutex> guard(lock());
        if (!instance_) {
            std::vector<T*> found;
            for (int i = 0; i < engine::SceneManager::sceneCount(); ++i) {
                for (engine::GameObject* root : engine::SceneManager::GetSceneAt(i).GetRootGameObjects()) {
                    for (T* t : root->GetComponentsInChildren<T>()) found.push_back(t);
                }
            }
            if (!found.empty()) instance_ = found.front();
            if (found.size() > 1) {
                engine::Debug::LogError(
                    "[Singleton] Something went really wrong  - there should never be more than 1 singleton! "
                    "Reopenning the scene might fix it.");
            } else if (found.empty()) {
                engine::GameObject* go = engine::GameObject::Create("(Singleton) " + TypeName());
                instance_ = go->AddComponent<T>();
                engine::DontDestroyOnLoad(go);
            }
        }
        return instance_.get();
    }

    // Set once any instance is destroyed; lookups still find or make one afterwards.
    static inline bool applicationIsQuitting = false;

protected:
    void OnDestroy() override { applicationIsQuitting = true; }

private:
    static std::mutex& lock() {
        static std::mutex m;
        return m;
    }
    static std::string TypeName() {
        int status = 0;
        std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(typeid(T).name(), nullptr, nullptr, &status),
                                                     std::free);
        return status == 0 && name ? std::string(name.get()) : std::string(typeid(T).name());
    }

    static inline engine::Ref<T> instance_;
};
