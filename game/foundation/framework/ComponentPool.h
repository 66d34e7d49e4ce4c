#pragma once

#include <algorithm>
#include <concepts>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "game/foundation/framework/FullTypeName.h"
#include "game/foundation/framework/IPoolabeObject.h"
#include "game/foundation/framework/Logg.h"
#include "game/foundation/framework/PoolCopy.h"

namespace Kov {

// Reused copies of a template whose root carries a T. The pool keeps an inactive base copy
// under the owner transform; idle copies wait inactive under the owner too and are reused
// last in, first out. A copy taken out is the caller's until it is pushed back.
//
// A copy that is already idle in the pool is not taken a second time when pushed again:
// it would otherwise be handed out twice, to two users at once.
template <class T>
    requires std::derived_from<T, engine::Component> && std::derived_from<T, IPoolabeObject>
class ComponentPool {
public:
    static std::unique_ptr<ComponentPool> CreateInstance(const engine::Template& baseObject, engine::Transform* owner,
                                                         int defaultCapacity = 16, bool useBase = false) {
        std::unique_ptr<ComponentPool> pool(new ComponentPool(baseObject, owner, defaultCapacity));
        if (engine::GameObject* copy = detail::MakeInactiveCopy(baseObject, owner)) {
            pool->_baseObject = copy->GetComponent<T>();
            if (!pool->_baseObject) {
                Logg::Error("ComponentPool: template '" + baseObject.path() + "' has no " + FullTypeName<T>());
                engine::DestroyImmediate(copy);
            } else {
                pool->_basePose = detail::LocalPose::Of(copy->transform());
            }
        } else {
            Logg::Error("ComponentPool: template '" + baseObject.path() + "' made nothing");
        }
        if (useBase && pool->_baseObject) pool->_pool.emplace_back(pool->_baseObject.get());
        return pool;
    }

    static std::unique_ptr<ComponentPool> CreateInstance(const engine::Template* baseObject, engine::Transform* owner,
                                                         int defaultCapacity = 16, bool useBase = false) {
        return CreateInstance(baseObject ? *baseObject : engine::Template(), owner, defaultCapacity, useBase);
    }

    // A copy under `parent` (moved to sibling `order` when it is 0 or more), active, its
    // OnPull run. Null when the pool has no base copy to make one from.
    T* Pull(engine::Transform* parent, int order = -1) {
        T* item = PopIdle();
        if (item) {
            item->transform().SetParent(parent);
            Pose().ApplyTo(item->transform());
        } else {
            if (!_baseObject) {
                Logg::Error("ComponentPool: no base copy of '" + _template.path() + "' left to make a " +
                            FullTypeName<T>() + " from");
                return nullptr;
            }
            engine::GameObject* copy = detail::MakeInactiveCopy(_template, parent);
            item = copy ? copy->GetComponent<T>() : nullptr;
            if (!item) return nullptr;
            Pose().ApplyTo(item->transform());
        }
        if (order >= 0) item->transform().SetSiblingIndex(order);
        engine::Ref<T> pulled(item);
        item->gameObject()->SetActive(true);
        if (!pulled) return nullptr;  // its wake-up destroyed it
        item->OnPull();
        return item;
    }

    void Push(T* item) {
        if (!item) {
            Logg::Error("ComponentPool: nothing to push");
            return;
        }
        if (IsIdle(item)) {
            Logg::Error("ComponentPool: " + detail::Describe(item->gameObject()) +
                        " is already idle in the pool; the second push is ignored");
            return;
        }
        item->OnPush();
        item->gameObject()->SetActive(false);
        item->transform().SetParent(_owner.get());
        _pool.emplace_back(item);
    }

    void DestroyBaseObject() {
        if (_baseObject) engine::Destroy(_baseObject->gameObject());
    }

    // Idle copies still alive.
    int idleCount() const {
        return static_cast<int>(
            std::count_if(_pool.begin(), _pool.end(), [](const engine::Ref<T>& r) { return r.get(); }));
    }

private:
    ComponentPool(const engine::Template& baseObject, engine::Transform* owner, int defaultCapacity)
        : _owner(owner), _template(baseObject) {
        _pool.reserve(defaultCapacity > 0 ? static_cast<size_t>(defaultCapacity) : 0);
    }

    // The most recently pushed idle copy that still exists.
    T* PopIdle() {
        while (!_pool.empty()) {
            T* top = _pool.back().get();
            _pool.pop_back();
            if (top) return top;
        }
        return nullptr;
    }

    bool IsIdle(const T* item) const {
        return std::any_of(_pool.begin(), _pool.end(), [item](const engine::Ref<T>& r) { return r.get() == item; });
    }

    // The base copy's pose while it exists, else the pose it had when the pool was made.
    detail::LocalPose Pose() const { return _baseObject ? detail::LocalPose::Of(_baseObject->transform()) : _basePose; }

    std::vector<engine::Ref<T>> _pool;
    engine::Ref<T> _baseObject;
    engine::Ref<engine::Transform> _owner;
    engine::Template _template;
    detail::LocalPose _basePose;
};

}  // namespace Kov
