#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Copyable.h"
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "game/foundation/framework/SceneObjectPools.h"

namespace engine {
class GameObject;
class Template;
class Transform;
}  // namespace engine

// Every effect, shot and zone copy of a battle comes from here: one pool per template,
// and one timer list, checked each frame, for the copies that go back after a while.
//
// A spawn answers a handle that carries the copy's use serial. A return deactivates the
// copy (its sequences end, the tweens on it are killed) and parks it in its pool; a return
// through a handle of an earlier use, or a second return, does nothing. Copies destroyed
// meanwhile simply drop out.
class EffectPool : public engine::Behaviour {
public:
    // One use of a pooled copy.
    struct Handle {
        engine::Ref<engine::GameObject> object;
        int serial = 0;

        engine::GameObject* get() const { return object.get(); }
        explicit operator bool() const { return object.get() != nullptr; }
    };

    // Marks a pooled copy: which pool it belongs to and which use it is in.
    class Copy : public engine::Copyable<Copy> {
    public:
        std::string key;     // the template's path
        int serial = 0;      // counts the copy's uses
        bool inUse = false;
    };

    static inline engine::Ref<EffectPool> instance;  // the first to wake keeps it

    // The scene's pool; one is made (object "EffectPool") when the scene has none.
    static EffectPool* Get();

    // An active copy of the template under `parent` (null: the scene root) at the world
    // position and rotation given. An empty handle for a null template. A copy that carries
    // an EffectLifetime goes back by itself after its life.
    Handle Spawn(const engine::Template* tpl, const engine::Vector3& position,
                 const engine::Quaternion& rotation = engine::Quaternion::identity(),
                 engine::Transform* parent = nullptr);
    // Returns the copy to its pool after `seconds` of game time (0 or less: next frame).
    void ReturnAfter(const Handle& handle, float seconds);
    // Returns the copy now; false (and nothing done) for a stale handle or a copy already back.
    bool Return(const Handle& handle);
    // The handle of the current use of a spawned copy (empty when it is not one in use).
    static Handle HandleOf(engine::GameObject* copy);

    // Copies idle in the template's pool, and copies out in use (for tests and the dump).
    int IdleCount(const engine::Template* tpl) const;
    int ActiveCount() const;
    int PendingReturns() const { return static_cast<int>(timers_.size()); }

    // Makes every pool hold twice the most copies it has had out at once, and eight more at
    // least, shots and zones too (the new ones below the idle ones, which come out first): a
    // warm-up for measurements, after which a later peak up to that makes no copy. Once
    // primed, a pool grows again only past its peak. Play never calls it (see GrowAhead).
    void Prime();

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    struct Timer {
        Handle handle;
        float due = 0.0f;
    };

    Kov::SceneObjectPools<std::string>& Pools();
    // A pool of plain visuals (shapes, nothing with hooks) with no idle copy left grows ahead;
    // the lists that hold copies keep room for all of them.
    void GrowAhead(Kov::SceneObjectPool& pool, const std::string& key);
    void KeepRoom();

    std::unique_ptr<Kov::SceneObjectPools<std::string>> pools_;
    std::vector<Timer> timers_;
    std::vector<engine::Ref<engine::GameObject>> active_;
    int nextSerial_ = 0;
    size_t copies_ = 0;  // copies marked so far, of every template
};
