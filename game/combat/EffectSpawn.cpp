/*
 * Lends out pooled copies of templates and takes them back, where the handle looked up from the
 * object decides between a return to the pool and plain destruction.
 */
#include "game/combat/EffectSpawn.h"

#include "engine/core/GameObject.h"
#include "game/combat/EffectPool.h"

engine::GameObject* EffectSpawn::Spawn(const engine::Template* tpl, const engine::Vector3& position,
                                       const engine::Quaternion& rotation, engine::Transform* parent, float seconds) {
    if (!tpl) return nullptr;
    EffectPool* pool = EffectPool::Get();
    if (!pool) return nullptr;
    EffectPool::Handle handle = pool->Spawn(tpl, position, rotation, parent);
    // A spawn that gave no handle gets no timer, and the caller then receives null.
    if (handle && seconds > 0.0f) pool->ReturnAfter(handle, seconds);
    return handle.get();
}

void EffectSpawn::Remove(engine::GameObject* go, float delay) {
    if (!go) return;
    EffectPool::Handle handle = EffectPool::HandleOf(go);
    // Without a handle the pool is not even asked for, so both a foreign object and a missing pool
    // end in Destroy.
    EffectPool* pool = handle ? EffectPool::instance.get() : nullptr;
    if (!pool) {
        engine::Destroy(go, delay);
        return;
    }
    if (delay > 0.0f) pool->ReturnAfter(handle, delay);
    else pool->Return(handle);
}
