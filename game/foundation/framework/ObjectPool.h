#pragma once

#include <algorithm>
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
        if (++_out > _peakOut) _peakOut = _out;
        return item;
    }

    void Push(std::unique_ptr<T> poolableObject) {
        if (!poolableObject) {
            Logg::Error("ObjectPool: nothing to push");
            return;
        }
        poolableObject->OnPush();
        if (_out > 0) --_out;
        _pool.push_back(std::move(poolableObject));
    }

    int idleCount() const { return static_cast<int>(_pool.size()); }

    // Makes the pool hold twice the most objects it has had out at once, and eight more at
    // least; the new ones go below the idle ones, which come out first (a warm-up for
    // measurements: a later peak up to that makes no object).
    void Prime() {
        const size_t want = std::max(2 * _peakOut, _peakOut + 8);
        const size_t have = _pool.size() + _out;
        if (want > have) Grow(static_cast<int>(want - have));
    }

    // Makes `count` more idle objects at once, below the idle ones.
    void Grow(int count) {
        if (count <= 0) return;
        std::vector<std::unique_ptr<T>> made;
        made.reserve(static_cast<size_t>(count) + _pool.size());
        for (int i = 0; i < count; ++i) made.push_back(std::make_unique<T>());
        for (std::unique_ptr<T>& idle : _pool) made.push_back(std::move(idle));
        _pool = std::move(made);
        if (_pool.capacity() < 2 * _pool.size()) _pool.reserve(2 * _pool.size());
    }

private:
    template <class U>
        requires std::derived_from<U, IPoolabeObject> && std::default_initializable<U>
    friend class PoolableList;

    // For a list that has run the object's OnPush itself.
    void KeepIdle(std::unique_ptr<T> pushed) {
        if (_out > 0) --_out;
        _pool.push_back(std::move(pushed));
    }

    std::vector<std::unique_ptr<T>> _pool;
    size_t _out = 0;      // objects handed out and not back yet
    size_t _peakOut = 0;  // the most out at once
};

}  // namespace Kov
