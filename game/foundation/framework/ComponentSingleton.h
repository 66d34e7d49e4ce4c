#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/FindObjects.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/foundation/framework/FullTypeName.h"
#include "game/foundation/framework/Logg.h"

namespace Kov {

// A component that exists once. Instance finds it in the loaded scenes, or makes an object
// named after T's full type name with a T on it. A copy that wakes while another is active
// removes the copies that are not the cached one (all of them when none is cached yet) and
// does not set itself up. A subclass that declares its own Awake replaces this wake step
// entirely (no duplicate check, no persistence, no OnAwake).
template <class T>
class ComponentSingleton : public engine::Behaviour {
public:
    static T* Instance() {
        if (!_hasInstance) {
            _hasInstance = true;
            _instance = FindLive();
            if (!_instance) {
                engine::GameObject* go = engine::GameObject::Create(FullTypeName<T>());
                // Adding wakes it at once, while the cache is still empty: Instance read in
                // its own OnAwake yields none.
                T* added = go->AddComponent<T>();
                _instance = added;
            }
        }
        return _instance.get();
    }

protected:
    virtual bool IsPersistent() { return false; }
    virtual void OnAwake() = 0;

    void Awake() override {
        // A copy already removed by another copy's check in this frame stays out of it.
        if (IsDestroyPending() || gameObject()->IsDestroyPending()) return;
        if (CheckAnotherInstance()) return;
        Instance();
        if (IsPersistent()) engine::DontDestroyOnLoad(gameObject());
        OnAwake();
    }

    // Overriders call this.
    void OnDestroy() override {
        if (static_cast<engine::Object*>(_instance.get()) == static_cast<engine::Object*>(this)) {
            _instance.Reset();
            _hasInstance = false;
        }
    }

private:
    // The active copies that are not on their way out.
    static std::vector<T*> Live() {
        std::vector<T*> live;
        for (T* t : engine::FindObjectsOfType<T>()) {
            if (!t->IsDestroyPending() && !t->gameObject()->IsDestroyPending()) live.push_back(t);
        }
        return live;
    }

    static T* FindLive() {
        std::vector<T*> live = Live();
        return live.empty() ? nullptr : live.front();
    }

    bool CheckAnotherInstance() {
        std::vector<T*> all = Live();
        if (all.size() <= 1) return false;
        for (T* t : all) {
            if (t == _instance.get()) continue;
            Logg::Error("Duplicated singleton object [" + t->gameObject()->name + "] destoryed");
            engine::Destroy(t->gameObject());
        }
        return true;
    }

    static inline engine::Ref<T> _instance;
    static inline bool _hasInstance = false;
};

}  // namespace Kov
