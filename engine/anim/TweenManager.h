#pragma once

#include <memory>
#include <vector>

#include "engine/anim/TweenCore.h"

namespace engine::detail {

class PunchTweener;

// Every top-level tween of the world, updated once a frame in creation order. Walks
// over the list (a frame, a kill) copy nothing: a tween added during one is not
// visited by it, a killed one is dropped after the frame's walk.
class TweenManager {
public:
    static TweenManager& Get();

    void Add(std::shared_ptr<TweenCore> tween);
    // A new punch, set to its defaults: a finished one that nothing refers to any more
    // (no handle, no sequence) when there is one, so punches shown again and again
    // (a floating text's pop) reuse their storage.
    std::shared_ptr<PunchTweener> NewPunch();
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
    // Calls `fn` on every tween of the list as it was when the walk began; stops when
    // the list is cleared under it.
    template <class Fn>
    void Walk(Fn&& fn);

    std::vector<std::shared_ptr<TweenCore>> tweens_;
    std::vector<std::shared_ptr<PunchTweener>> freePunches_;  // killed, kept for reuse
    bool updating_ = false;
    int walks_ = 0;       // walks under way; the list is swept when none is
    unsigned clears_ = 0;  // counts Clear(): a walk ends when its list is gone
};

}  // namespace engine::detail
