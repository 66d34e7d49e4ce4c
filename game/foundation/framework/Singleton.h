#pragma once

#include <memory>
#include <string>

#include "game/foundation/framework/SceneLoader.h"

namespace Kov {

// A plain object made on first use. Unless it says it is persistent, it is dropped when a
// scene change through SceneLoader starts, and made afresh on the next use. T derives from
// Singleton<T> and has a public parameterless constructor.
//
// Instance hands out shared ownership so an object dropped while one of its own calls runs
// (a scene change started from inside it) lives until that call returns.
template <class T>
class Singleton {
public:
    virtual ~Singleton() = default;

    static std::shared_ptr<T> Instance() {
        if (!_instance) {
            _instance = std::make_shared<T>();
            Singleton& made = *_instance;
            made.OnInitialized();
            if (!made.IsPersistent()) {
                SceneLoader::OnSceneChanging.Add([](std::string /*scene*/) { Reset(); });
            }
        }
        return _instance;
    }

protected:
    Singleton() = default;
    virtual bool IsPersistent() = 0;
    virtual void OnInitialized() = 0;

private:
    static void Reset() { _instance.reset(); }

    static inline std::shared_ptr<T> _instance;
};

}  // namespace Kov
