#include "engine/anim/TweenManager.h"

#include <exception>

#include "engine/anim/AnimationSystem.h"
#include "engine/core/Debug.h"
#include "engine/core/Time.h"

namespace engine::detail {

namespace {

bool Alive(const TweenCore& t) { return !t.killed && !t.nested; }

}  // namespace

TweenManager& TweenManager::Get() {
    static TweenManager manager;
    return manager;
}

TweenManager::~TweenManager() {
    for (auto& t : tweens_) {
        t->killed = true;
        t->Release();
    }
}

void TweenManager::Add(std::shared_ptr<TweenCore> tween) {
    AnimationSystem::Ensure();
    tweens_.push_back(std::move(tween));
}

void TweenManager::Update() {
    if (updating_) return;
    updating_ = true;
    // Tweens made by callbacks during this pass start with the next frame.
    pass_ = tweens_;
    for (auto& t : pass_) {
        if (!Alive(*t)) continue;
        if (!t->TargetAlive()) {
            t->killed = true;  // died with its target: no callback may touch it
            continue;
        }
        const float dt = t->unscaled ? Time::unscaledDeltaTime : Time::deltaTime;
        try {
            t->Update(dt);
        } catch (const std::exception& e) {
            Debug::LogException(e, "tween update");
            t->killed = true;
        } catch (...) {
            Debug::LogError("tween update: unknown exception");
            t->killed = true;
        }
    }
    pass_.clear();
    updating_ = false;
    Sweep();
}

void TweenManager::Sweep() {
    std::erase_if(tweens_, [](const std::shared_ptr<TweenCore>& t) {
        if (t->killed) {
            t->Release();
            return true;
        }
        return t->nested;
    });
}

void TweenManager::Clear() {
    std::vector<std::shared_ptr<TweenCore>> all;
    all.swap(tweens_);
    for (auto& t : all) {
        t->killed = true;
        t->playing = false;
        t->Release();
    }
}

int TweenManager::Kill(const Object* target, bool complete) {
    if (!target) return 0;
    int count = 0;
    std::vector<std::shared_ptr<TweenCore>> copy = tweens_;
    for (auto& t : copy) {
        if (Alive(*t) && t->target == target && t->TargetAlive()) {
            t->KillNow(complete);
            ++count;
        }
    }
    return count;
}

int TweenManager::KillAll(bool complete) {
    int count = 0;
    std::vector<std::shared_ptr<TweenCore>> copy = tweens_;
    for (auto& t : copy) {
        if (Alive(*t) && t->TargetAlive()) {
            t->KillNow(complete);
            ++count;
        }
    }
    return count;
}

bool TweenManager::IsTweening(const Object* target) const {
    if (!target) return false;
    for (const auto& t : tweens_) {
        if (Alive(*t) && t->target == target && t->TargetAlive() && t->playing && !t->complete) return true;
    }
    return false;
}

int TweenManager::ActiveCount() const {
    int count = 0;
    for (const auto& t : tweens_) {
        if (Alive(*t) && t->TargetAlive()) ++count;
    }
    return count;
}

}  // namespace engine::detail
