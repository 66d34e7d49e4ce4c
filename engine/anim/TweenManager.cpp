/*
 * Holds the top-level tweens in creation order, steps them once per Update and drops the dead
 * ones. A kill only marks the core; the list shrinks in Sweep, when no walk is under way, or in
 * Clear, which ends any walk. That lets callbacks add, kill and clear tweens in the middle of a
 * pass. Killed punches go to a free list, from which NewPunch takes them again.
 */
#include "engine/anim/TweenManager.h"

#include <exception>
#include <memory>
#include <utility>

#include "engine/anim/AnimationSystem.h"
#include "engine/anim/PunchTweener.h"
#include "engine/core/Debug.h"
#include "engine/core/Time.h"

namespace engine::detail {

namespace {

// Nested tweens are excluded because their sequence moves and ends them.
bool Alive(const TweenCore& t) { return !t.killed && !t.nested; }

}  // namespace

TweenManager& TweenManager::Get() {
    static TweenManager manager;
    return manager;
}

TweenManager::~TweenManager() {
    for (auto& t : tweens_) {
        // Handles share the cores and may outlive the manager; the mark tells them the tween is
        // dead. OnKill is not sent.
        t->killed = true;
        t->Release();
    }
}

void TweenManager::Add(std::shared_ptr<TweenCore> tween) {
    AnimationSystem::Ensure();
    tweens_.push_back(std::move(tween));
}

std::shared_ptr<PunchTweener> TweenManager::NewPunch() {
    // The last one freed is the likeliest to be free of handles too.
    for (size_t i = freePunches_.size(); i-- > 0;) {
        // A count of 1 means that only the free list still holds it; resetting one with a handle
        // left would bring that old handle back to life on a new tween.
        if (freePunches_[i].use_count() != 1) continue;
        std::shared_ptr<PunchTweener> core = std::move(freePunches_[i]);
        // The last entry fills the gap, so removal shifts nothing. If i is the last entry, this
        // moves an already empty pointer onto itself.
        freePunches_[i] = std::move(freePunches_.back());
        freePunches_.pop_back();
        // Made anew in place: every setting and state back to its default, only the
        // swings' storage is kept.
        PunchTweener* p = core.get();
        std::vector<Vector3> offsets = std::move(p->offsets);
        std::vector<float> lengths = std::move(p->lengths);
        offsets.clear();
        lengths.clear();
        std::destroy_at(p);
        std::construct_at(p);
        p->offsets = std::move(offsets);
        p->lengths = std::move(lengths);
        return core;
    }
    return std::make_shared<PunchTweener>();
}

template <class Fn>
void TweenManager::Walk(Fn&& fn) {
    const unsigned clears = clears_;
    // The index stays valid because Sweep waits for walks_ to reach 0 and Clear changes clears_.
    // Iterators would not do, since Add may reallocate the list.
    const size_t count = tweens_.size();  // tweens added by callbacks wait for the next walk
    ++walks_;
    for (size_t i = 0; i < count && clears == clears_; ++i) {
        // Held while its callbacks run: one of them may clear the list.
        const std::shared_ptr<TweenCore> t = tweens_[i];
        fn(*t);
    }
    --walks_;
}

void TweenManager::Update() {
    if (updating_) return;
    updating_ = true;
    // Tweens made by callbacks during this pass start with the next frame.
    Walk([](TweenCore& t) {
        if (!Alive(t)) return;
        if (!t.TargetAlive()) {
            t.killed = true;  // died with its target: no callback may touch it
            return;
        }
        const float dt = t.unscaled ? Time::unscaledDeltaTime : Time::deltaTime;
        try {
            t.Update(dt);
        } catch (const std::exception& e) {
            Debug::LogException(e, "tween update");
            t.killed = true;
        } catch (...) {
            Debug::LogError("tween update: unknown exception");
            t.killed = true;
        }
    });
    updating_ = false;
    // An Update called from a callback of Kill or KillAll runs inside their walk. Sweeping then
    // would shift entries under it, so the dead ones stay until a later Update.
    if (walks_ == 0) Sweep();
}

void TweenManager::Sweep() {
    std::erase_if(tweens_, [this](std::shared_ptr<TweenCore>& t) {
        if (t->killed) {
            // Captured handles can keep a core alive through its own callbacks; dropping them also
            // lets a punch's count fall to 1.
            t->Release();
            if (!t->nested) {
                if (auto punch = std::dynamic_pointer_cast<PunchTweener>(t)) {
                    if (freePunches_.capacity() == 0) freePunches_.reserve(64);
                    freePunches_.push_back(std::move(punch));
                }
            }
            return true;
        }
        // A tween that has joined a sequence leaves this list without Release, because the
        // sequence still plays it.
        return t->nested;
    });
}

void TweenManager::Clear() {
    ++clears_;
    std::vector<std::shared_ptr<TweenCore>> all;
    // The list is emptied first, so code run by the destruction of captured objects finds no
    // half-cleared entries.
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
    Walk([&](TweenCore& t) {
        // A new object may get the address of a destroyed one; TargetAlive() keeps the old
        // object's tweens from matching it.
        if (Alive(t) && t.target == target && t.TargetAlive()) {
            t.KillNow(complete);
            ++count;
        }
    });
    return count;
}

int TweenManager::KillAll(bool complete) {
    int count = 0;
    Walk([&](TweenCore& t) {
        if (Alive(t) && t.TargetAlive()) {
            t.KillNow(complete);
            ++count;
        }
    });
    return count;
}

bool TweenManager::IsTweening(const Object* target) const {
    if (!target) return false;
    for (const auto& t : tweens_) {
        // Paused tweens and finished ones kept by SetAutoKill(false) do not count here, though
        // ActiveCount() includes them. One waiting out its delay does count.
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
