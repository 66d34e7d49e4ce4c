#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "game/foundation/framework/PoolCopy.h"

namespace Kov {

// Reused copies of a whole template, like ComponentPool but for plain scene objects: no
// hooks run on pull or push, the base copy is by default the first idle copy, and copies
// made by Pull are named like the base copy.
//
// A copy that is already idle in the pool is not taken a second time when pushed again.
class SceneObjectPool {
public:
    static std::unique_ptr<SceneObjectPool> CreateInstance(const engine::Template& baseObject, engine::Transform* owner,
                                                           int defaultCapacity = 16, bool useBase = true);
    static std::unique_ptr<SceneObjectPool> CreateInstance(const engine::Template* baseObject, engine::Transform* owner,
                                                           int defaultCapacity = 16, bool useBase = true);

    // A copy under `parent`, active. Null when the pool has no base copy to make one from.
    engine::GameObject* Pull(engine::Transform* parent);
    void Push(engine::GameObject* item);
    void DestroyBaseObject();

    int idleCount() const;
    // Whether an idle copy waits (without counting them all).
    bool HasIdle() const;

    // Makes `count` more idle copies at once, named like the base copy, with room kept for
    // every copy to come back; `prepare` (when given) runs on each new copy. They go below
    // the copies already idle, which come out first. Answers how many were made (none
    // without a base copy).
    int Grow(int count, const std::function<void(engine::GameObject*)>& prepare = {});
    // Copies made from the template after the base copy (by Pull and Grow).
    int madeCount() const { return static_cast<int>(_made); }
    // Copies pulled and not pushed back yet, and the most there have been at once.
    int outCount() const { return static_cast<int>(_out); }
    int peakOut() const { return static_cast<int>(_peakOut); }
    // The base copy, the model of every further copy; null when there is none.
    const engine::GameObject* baseObject() const { return _baseObject.get(); }

private:
    SceneObjectPool(const engine::Template& baseObject, engine::Transform* owner, int defaultCapacity);

    engine::GameObject* PopIdle();
    bool IsIdle(const engine::GameObject* item) const;
    detail::LocalPose Pose() const;

    std::vector<engine::Ref<engine::GameObject>> _pool;
    size_t _made = 0;  // copies made by Pull and Grow: the idle list has room for all of them
    size_t _out = 0;
    size_t _peakOut = 0;
    engine::Ref<engine::GameObject> _baseObject;
    engine::Ref<engine::Transform> _owner;
    engine::Template _template;
    detail::LocalPose _basePose;
};

}  // namespace Kov
