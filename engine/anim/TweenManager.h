#pragma once

#include <memory>
#include <vector>

#include "engine/anim/TweenCore.h"

namespace engine::detail {

// Every top-level tween of the world, updated once a frame in creation order.
class TweenManager {
public:
    static TweenManager& Get();

    void Add(std::shared_ptr<TweenCore> tween);
    // One frame: each playing tween advances by its clock (game or real time). A tween
    // whose target is gone is dropped without a callback.
    void Update();
    // Drops every tween without callbacks (world reset).
    void Clear();

    int Kill(const Object* target, bool complete);
    int KillAll(bool complete);
    bool IsTweening(const Object* target) const;
    int ActiveCount() const;

    ~TweenManager();

private:
    TweenManager() = default;
    void Sweep();

    std::vector<std::shared_ptr<TweenCore>> tweens_;
    std::vector<std::shared_ptr<TweenCore>> pass_;  // the list a frame walks (reused)
    bool updating_ = false;
};

}  // namespace engine::detail
