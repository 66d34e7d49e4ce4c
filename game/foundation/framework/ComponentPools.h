#pragma once

#include <concepts>
#include <memory>
#include <unordered_map>

#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "game/foundation/framework/ComponentPool.h"
#include "game/foundation/framework/FullTypeName.h"
#include "game/foundation/framework/Logg.h"
#include "game/foundation/framework/PoolKeyText.h"

namespace Kov {

// Component pools by key, all keeping their idle copies under one owner transform. The
// first pool registered for a key stays.
template <class TKey, class TValue>
    requires std::derived_from<TValue, engine::Component> && std::derived_from<TValue, IPoolabeObject>
class ComponentPools {
public:
    explicit ComponentPools(engine::Transform* parent, int capacity = 16) : _owner(parent) {
        _pools.reserve(capacity > 0 ? static_cast<size_t>(capacity) : 0);
    }

    bool Contains(const TKey& key) const { return _pools.contains(key); }

    void CreatePool(const TKey& key, const engine::Template& item, int capacity = 0, bool useBase = false) {
        if (_pools.contains(key)) return;
        _pools.emplace(key, ComponentPool<TValue>::CreateInstance(item, _owner.get(), capacity, useBase));
    }

    // A copy from the key's pool, seen as T. Null (logged) for a key without a pool, or when
    // the copy is not a T (it goes back to its pool).
    template <class T = TValue>
        requires std::derived_from<T, TValue>
    T* Pull(const TKey& key, engine::Transform* parent, int order = -1) {
        auto it = _pools.find(key);
        if (it == _pools.end()) {
            Logg::Error("Has no pool for " + detail::KeyText(key));
            return nullptr;
        }
        TValue* item = it->second->Pull(parent, order);
        if (!item) return nullptr;
        if constexpr (std::is_same_v<T, TValue>) {
            return item;
        } else {
            T* typed = dynamic_cast<T*>(item);
            if (!typed) {
                Logg::Error("ComponentPools: the pool for " + detail::KeyText(key) + " holds no " + FullTypeName<T>());
                it->second->Push(item);
            }
            return typed;
        }
    }

    void Push(const TKey& key, TValue* item) {
        auto it = _pools.find(key);
        if (it == _pools.end()) {
            Logg::Error("Has no pool for " + detail::KeyText(key));
            return;
        }
        it->second->Push(item);
    }

private:
    std::unordered_map<TKey, std::unique_ptr<ComponentPool<TValue>>> _pools;
    engine::Ref<engine::Transform> _owner;
};

}  // namespace Kov
