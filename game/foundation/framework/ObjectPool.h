#pragma once

#include <concepts>
#include <memory>
#include <vector>

#include "game/foundation/framework/IPoolabeObject.h"
#include "game/foundation/framework/Logg.h"

namespace Kov {

template <class T>
    requires std::derived_from<T, IPoolabeObject> && std::default_initializable<T>
class PoolableList;

// A stack of idle plain objects, reused last in, first out; a new one is made when none is
// idle. The pool owns its idle objects and hands each one out with its ownership, so an
// object can not be idle in the pool and in use at once.
template <class T>
    requires std::derived_from<T, IPoolabeObject> && std::default_initializable<T>
class ObjectPool {
public:
    explicit ObjectPool(int capacity = 16) { _pool.reserve(capacity > 0 ? static_cast<size_t>(capacity) : 0); }

    std::unique_ptr<T> Pull() {
        std::unique_ptr<T> item;
        if (_pool.empty()) {
            item = std::make_unique<T>();
        } else {
            item = std::move(_pool.back());
            _pool.pop_back();
        }
        item->OnPull();
        return item;
    }

    void Push(std::unique_ptr<T> poolableObject) {
        if (!poolableObject) {
            Logg::Error("ObjectPool: nothing to push");
            return;
        }
        poolableObject->OnPush();
        _pool.push_back(std::move(poolableObject));
    }

    int idleCount() const { return static_cast<int>(_pool.size()); }

private:
    template <class U>
        requires std::derived_from<U, IPoolabeObject> && std::default_initializable<U>
    friend class PoolableList;

    // For a list that has run the object's OnPush itself.
    void KeepIdle(std::unique_ptr<T> pushed) { _pool.push_back(std::move(pushed)); }

    std::vector<std::unique_ptr<T>> _pool;
};

}  // namespace Kov
