#pragma once

#include <memory>
#include <unordered_map>

#include "engine/core/Debug.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "game/foundation/framework/PoolKeyText.h"
#include "game/foundation/framework/SceneObjectPool.h"

namespace Kov {

// Scene object pools by key, all keeping their idle copies under one owner transform. The
// first pool registered for a key stays.
template <class TKey>
class SceneObjectPools {
public:
    SceneObjectPools(engine::Transform* parent, int capacity) : _owner(parent) {
        _pools.reserve(capacity > 0 ? static_cast<size_t>(capacity) : 0);
    }

    bool Contains(const TKey& key) const { return _pools.contains(key); }

    // `useBase` false keeps the pool's base copy out of use: it stays parked as the model
    // of every copy, so the pool can always make more.
    void CreatePool(const TKey& key, const engine::Template& item, int capacity = 0, bool useBase = true) {
        if (_pools.contains(key)) return;
        _pools.emplace(key, SceneObjectPool::CreateInstance(item, _owner.get(), capacity, useBase));
    }

    // Null (with a warning) for a key without a pool.
    engine::GameObject* Pull(const TKey& key, engine::Transform* parent) {
        auto it = _pools.find(key);
        if (it == _pools.end()) {
            engine::Debug::LogWarning("Has no pool for " + detail::KeyText(key));
            return nullptr;
        }
        return it->second->Pull(parent);
    }

    void Push(const TKey& key, engine::GameObject* item) {
        auto it = _pools.find(key);
        if (it == _pools.end()) {
            engine::Debug::LogWarning("Has no pool for " + detail::KeyText(key));
            return;
        }
        it->second->Push(item);
    }

    // The key's pool, or null.
    SceneObjectPool* Find(const TKey& key) {
        auto it = _pools.find(key);
        return it == _pools.end() ? nullptr : it->second.get();
    }

    // Copies idle in the key's pool (0 without one).
    int IdleCount(const TKey& key) const {
        auto it = _pools.find(key);
        return it == _pools.end() ? 0 : it->second->idleCount();
    }

    // Calls fn(key, pool) on every pool, in no particular order.
    template <class Fn>
    void ForEach(Fn&& fn) {
        for (auto& [key, pool] : _pools) fn(key, *pool);
    }

private:
    std::unordered_map<TKey, std::unique_ptr<SceneObjectPool>> _pools;
    engine::Ref<engine::Transform> _owner;
};

}  // namespace Kov
