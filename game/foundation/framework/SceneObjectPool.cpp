/*
 * Hands out and takes back copies of one template through a last-in, first-out list of references.
 * A pull reuses the newest idle copy still alive and builds a new one when there is none; a push
 * switches the copy off, parks it under the owner and puts it back on the list. References in the
 * list can go dead while they wait, so the reads skip them. The base copy gives new copies their
 * name and pulled ones their pose, and further copies can be made while it lives.
 */
#include "game/foundation/framework/SceneObjectPool.h"

#include <algorithm>

#include "game/foundation/framework/Logg.h"

namespace Kov {

SceneObjectPool::SceneObjectPool(const engine::Template& baseObject, engine::Transform* owner, int defaultCapacity)
    : _owner(owner), _template(baseObject) {
    _pool.reserve(defaultCapacity > 0 ? static_cast<size_t>(defaultCapacity) : 0);
}

std::unique_ptr<SceneObjectPool> SceneObjectPool::CreateInstance(const engine::Template& baseObject,
                                                                 engine::Transform* owner, int defaultCapacity,
                                                                 bool useBase) {
    std::unique_ptr<SceneObjectPool> pool(new SceneObjectPool(baseObject, owner, defaultCapacity));
    engine::GameObject* copy = detail::MakeInactiveCopy(baseObject, owner);
    // The caller still gets a pool, but an empty one: its pulls answer null and Grow makes
    // nothing.
    if (!copy) {
        Logg::Warn("SceneObjectPool: template '" + baseObject.path() + "' made nothing");
        return pool;
    }
    pool->_baseObject = copy;
    pool->_basePose = detail::LocalPose::Of(copy->transform());
    // The base copy is then both the model and the first idle copy, so the first pull hands it
    // out.
    if (useBase) pool->_pool.emplace_back(copy);
    return pool;
}

std::unique_ptr<SceneObjectPool> SceneObjectPool::CreateInstance(const engine::Template* baseObject,
                                                                 engine::Transform* owner, int defaultCapacity,
                                                                 bool useBase) {
    return CreateInstance(baseObject ? *baseObject : engine::Template(), owner, defaultCapacity, useBase);
}

engine::GameObject* SceneObjectPool::Pull(engine::Transform* parent) {
    engine::GameObject* item = PopIdle();
    if (item) {
        item->transform().SetParent(parent);
    } else {
        if (!_baseObject) {
            Logg::Warn("SceneObjectPool: no base copy of '" + _template.path() + "' left to make a copy from");
            return nullptr;
        }
        item = detail::MakeInactiveCopy(_template, parent);
        if (!item) return nullptr;
        item->name = _baseObject->name;
        // Room for every copy to come back, so a push never grows the list once warm.
        ++_made;
        // The extra place is for the base copy. With capacity 16 and the 16th copy just made, 17
        // places are needed and 32 are reserved.
        if (_pool.capacity() < _made + 1) _pool.reserve(std::max(_made + 1, 2 * _pool.capacity()));
    }
    // The pose is local, so it goes on after the parent is set, and before activation so the copy
    // wakes up in place.
    Pose().ApplyTo(item->transform());
    if (++_out > _peakOut) _peakOut = _out;
    item->SetActive(true);
    return item;
}

void SceneObjectPool::Push(engine::GameObject* item) {
    if (!item) {
        Logg::Warn("SceneObjectPool: nothing to push");
        return;
    }
    if (IsIdle(item)) {
        Logg::Error("SceneObjectPool: " + detail::Describe(item) +
                    " is already idle in the pool; the second push is ignored");
        return;
    }
    // Held at 0, since an object this pool did not hand out can be pushed too.
    if (_out > 0) --_out;
    item->SetActive(false);
    item->transform().SetParent(_owner.get());
    _pool.emplace_back(item);
}

int SceneObjectPool::Grow(int count, const std::function<void(engine::GameObject*)>& prepare) {
    if (!_baseObject || count <= 0) return 0;
    const size_t room = _made + static_cast<size_t>(count) + 1;
    if (_pool.capacity() < room) _pool.reserve(std::max(room, 2 * _pool.capacity()));
    // The new copies go below the idle ones: those, already used, come out first.
    const size_t idleBefore = _pool.size();
    int made = 0;
    for (; made < count; ++made) {
        engine::GameObject* item = detail::MakeInactiveCopy(_template, _owner.get());
        // A failed copy ends the batch; those made before it stay in the pool and are counted in
        // the answer.
        if (!item) break;
        item->name = _baseObject->name;
        // Runs while the copy is still inactive and not yet in the idle list.
        if (prepare) prepare(item);
        ++_made;
        _pool.emplace_back(item);
    }
    // With A, B idle and C, D new, the list turns from A, B, C, D into C, D, A, B, and B is pulled
    // next.
    std::rotate(_pool.begin(), _pool.begin() + static_cast<std::ptrdiff_t>(idleBefore), _pool.end());
    return made;
}

void SceneObjectPool::DestroyBaseObject() {
    // Idle copies can still be pulled afterwards, but new ones can no longer be made.
    if (_baseObject) engine::Destroy(_baseObject.get());
}

int SceneObjectPool::idleCount() const {
    return static_cast<int>(
        std::count_if(_pool.begin(), _pool.end(), [](const engine::Ref<engine::GameObject>& r) { return r.get(); }));
}

bool SceneObjectPool::HasIdle() const {
    // Searched from the end PopIdle takes from, where a living copy is usually met at once.
    return std::any_of(_pool.rbegin(), _pool.rend(), [](const engine::Ref<engine::GameObject>& r) { return r.get(); });
}

engine::GameObject* SceneObjectPool::PopIdle() {
    while (!_pool.empty()) {
        engine::GameObject* top = _pool.back().get();
        // Dead references are dropped here for good, on the way to a living copy.
        _pool.pop_back();
        if (top) return top;
    }
    return nullptr;
}

bool SceneObjectPool::IsIdle(const engine::GameObject* item) const {
    return std::any_of(_pool.begin(), _pool.end(),
                       [item](const engine::Ref<engine::GameObject>& r) { return r.get() == item; });
}

detail::LocalPose SceneObjectPool::Pose() const {
    // Follows the base copy's present local pose while it lives, then falls back to the pose noted
    // at creation.
    return _baseObject ? detail::LocalPose::Of(_baseObject->transform()) : _basePose;
}

}  // namespace Kov
