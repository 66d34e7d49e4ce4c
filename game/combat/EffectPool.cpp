#include "game/combat/EffectPool.h"

#include "engine/core/GameObject.h"

EffectPool* EffectPool::Get() { return instance.get(); }
EffectPool::Handle EffectPool::Spawn(const engine::Template*, const engine::Vector3&, const engine::Quaternion&,
                                     engine::Transform*) {
    return {};
}
void EffectPool::ReturnAfter(const Handle&, float) {}
bool EffectPool::Return(const Handle&) { return false; }
EffectPool::Handle EffectPool::HandleOf(engine::GameObject*) { return {}; }
int EffectPool::IdleCount(const engine::Template*) const { return 0; }
int EffectPool::ActiveCount() const { return 0; }
void EffectPool::Awake() {
    if (!instance) instance = this;
}
void EffectPool::Update() {}
void EffectPool::OnDestroy() {}
