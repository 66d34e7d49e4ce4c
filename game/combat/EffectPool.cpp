#include "game/combat/EffectPool.h"

#include <algorithm>

#include "engine/anim/Tween.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/ShapeRenderer.h"
#include "game/combat/EffectLifetime.h"

namespace {

// Kills the tweens on the object and everything under it (a parked copy must not move).
void KillTweens(engine::GameObject* go) {
    for (size_t i = 0; i < go->components().size(); ++i) engine::Tween::Kill(go->components()[i].get());
    const auto& children = go->transform().children();
    for (size_t i = 0; i < children.size(); ++i) {
        if (engine::GameObject* child = children[i]->gameObject()) KillTweens(child);
    }
}

// The most copies a pool makes ahead at once.
constexpr int kMostAhead = 64;

// Whether the part runs no logic of its own: a drawn shape, a life span, the pool's mark.
bool IsPlainPart(const engine::Component* c) {
    return !dynamic_cast<const engine::Behaviour*>(c) || dynamic_cast<const engine::ShapeRenderer*>(c) ||
           dynamic_cast<const EffectLifetime*>(c) || dynamic_cast<const EffectPool::Copy*>(c);
}

// Whether the object and everything under it are plain visuals (no part with hooks).
bool IsPlainVisual(const engine::GameObject* go) {
    for (size_t i = 0; i < go->components().size(); ++i) {
        if (!IsPlainPart(go->components()[i].get())) return false;
    }
    const auto& children = go->transform().children();
    for (size_t i = 0; i < children.size(); ++i) {
        if (const engine::GameObject* child = children[i]->gameObject(); child && !IsPlainVisual(child)) return false;
    }
    return true;
}

}  // namespace

EffectPool* EffectPool::Get() {
    if (instance) return instance.get();
    auto* pool = engine::GameObject::Create("EffectPool")->AddComponent<EffectPool>();
    if (!instance) instance = pool;
    return pool;
}

void EffectPool::Awake() {
    if (!instance) instance = this;
}

void EffectPool::OnDestroy() {
    timers_.clear();
    active_.clear();
}

Kov::SceneObjectPools<std::string>& EffectPool::Pools() {
    if (!pools_) pools_ = std::make_unique<Kov::SceneObjectPools<std::string>>(&transform(), 16);
    return *pools_;
}

EffectPool::Handle EffectPool::Spawn(const engine::Template* tpl, const engine::Vector3& position,
                                     const engine::Quaternion& rotation, engine::Transform* parent) {
    if (!tpl || !tpl->valid()) return {};
    const std::string& key = tpl->path();
    Kov::SceneObjectPools<std::string>& pools = Pools();
    // The base copy stays parked: a copy in use may be destroyed with its unit or rescaled,
    // and the base is what every further copy is made like.
    if (!pools.Contains(key)) pools.CreatePool(key, *tpl, 0, false);
    if (Kov::SceneObjectPool* pool = pools.Find(key); pool && !pool->HasIdle()) GrowAhead(*pool, key);
    engine::GameObject* go = pools.Pull(key, parent);
    if (!go) return {};
    go->transform().SetPosition(position);
    go->transform().SetRotation(rotation);
    Copy* copy = go->GetComponent<Copy>();
    if (!copy) {
        copy = go->AddComponent<Copy>();
        ++copies_;
        KeepRoom();
    }
    copy->key = key;
    copy->serial = ++nextSerial_;
    copy->inUse = true;
    std::erase_if(active_, [go](const engine::Ref<engine::GameObject>& r) { return !r.get() || r.get() == go; });
    active_.emplace_back(go);
    Handle handle{engine::Ref<engine::GameObject>(go), copy->serial};
    if (auto* lifetime = go->GetComponent<EffectLifetime>(); lifetime && lifetime->life > 0.0f) {
        ReturnAfter(handle, lifetime->life);
    }
    return handle;
}

void EffectPool::GrowAhead(Kov::SceneObjectPool& pool, const std::string& key) {
    // Sparks, glows and other plain visuals come in bursts (a critical volley, a crowd hit at
    // once): when one runs out, it makes as many more copies as it has made so far, as a
    // vector's capacity grows, so a new peak now and then in a long fight costs nothing. A
    // copy with parts that run hooks (a shot, a zone, an effect) is made only when asked for:
    // hooks run in the order their copies were made, which must not hang on the pool's past.
    const engine::GameObject* base = pool.baseObject();
    if (!base || !IsPlainVisual(base)) return;
    const int made = pool.Grow(std::clamp(pool.madeCount(), 1, kMostAhead),
                               [&key](engine::GameObject* go) { go->AddComponent<Copy>()->key = key; });
    copies_ += static_cast<size_t>(made);
    KeepRoom();
}

void EffectPool::Prime() {
    if (!pools_) return;
    pools_->ForEach([this](const std::string& key, Kov::SceneObjectPool& pool) {
        const int peak = pool.peakOut();
        const int more = std::max(2 * peak, peak + 8) - (pool.idleCount() + pool.outCount());
        if (more <= 0) return;
        const int made = pool.Grow(more, [&key](engine::GameObject* go) { go->AddComponent<Copy>()->key = key; });
        copies_ += static_cast<size_t>(made);
    });
    KeepRoom();
}

void EffectPool::KeepRoom() {
    // Every copy may be out at once, each with its own timer and one its spawner set.
    if (active_.capacity() < copies_) active_.reserve(2 * copies_);
    if (timers_.capacity() < 2 * copies_) timers_.reserve(4 * copies_);
}

void EffectPool::ReturnAfter(const Handle& handle, float seconds) {
    if (!handle) return;
    timers_.push_back({handle, engine::Time::time + std::max(0.0f, seconds)});
}

bool EffectPool::Return(const Handle& handle) {
    engine::GameObject* go = handle.get();
    if (!go) return false;
    Copy* copy = go->GetComponent<Copy>();
    if (!copy || !copy->inUse || copy->serial != handle.serial) return false;
    copy->inUse = false;
    KillTweens(go);
    if (pools_ && pools_->Contains(copy->key)) {
        pools_->Push(copy->key, go);
    } else {
        engine::Debug::LogWarning("EffectPool: no pool for '" + copy->key + "'; the copy is destroyed");
        engine::Destroy(go);
    }
    return true;
}

EffectPool::Handle EffectPool::HandleOf(engine::GameObject* go) {
    if (!go) return {};
    Copy* copy = go->GetComponent<Copy>();
    if (!copy || !copy->inUse) return {};
    return {engine::Ref<engine::GameObject>(go), copy->serial};
}

int EffectPool::IdleCount(const engine::Template* tpl) const {
    return tpl && pools_ ? pools_->IdleCount(tpl->path()) : 0;
}

int EffectPool::ActiveCount() const {
    return static_cast<int>(std::count_if(active_.begin(), active_.end(), [](const engine::Ref<engine::GameObject>& r) {
        const Copy* copy = r.get() ? r->GetComponent<Copy>() : nullptr;
        return copy && copy->inUse;
    }));
}

void EffectPool::Update() {
    const float now = engine::Time::time;
    for (size_t i = 0; i < timers_.size();) {
        if (timers_[i].handle && timers_[i].due > now) {
            ++i;
            continue;
        }
        // Due, or its copy is gone. A return may spawn and time more copies: take it out first.
        const Handle handle = timers_[i].handle;
        timers_[i] = timers_.back();
        timers_.pop_back();
        Return(handle);
    }
}
