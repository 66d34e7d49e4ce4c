#pragma once

#include <vector>

#include "engine/core/Transform.h"

namespace engine::detail {

// Which watched transforms changed since their watcher (the physics) last looked: a change
// of a transform's pose or parent, or of its object's layer or of whether it is active in
// the hierarchy, queues that transform once,
// when it or a transform below it is watched. Unwatched transforms (the UI) cost a test.
class TransformChanges {
public:
    // From now on a change to t or to any of its parents is reported.
    static void Watch(Transform& t);

    // Calls f(transform) for the transforms whose world pose may have changed since the last
    // call: each queued one and the watched ones below it (watched ones only; some that are
    // watched for a transform below them, and a transform can come twice). Empties the
    // queue; f must not change or destroy transforms.
    template <class F>
    static void Drain(F&& f);

    // The queue's side of Transform.
    static void Queue(Transform& t);
    static void Forget(Transform& t);
    static void WatchParents(Transform& t);
    // Queues t as though it had moved (its object's layer or active state changed).
    static void Touch(Transform& t);

private:
    static std::vector<Transform*>& queue();
    static std::vector<Transform*>& draining();
    template <class F>
    static void Visit(Transform& t, F& f);
};

template <class F>
void TransformChanges::Drain(F&& f) {
    std::vector<Transform*>& work = draining();
    work.swap(queue());
    for (Transform* t : work) {
        if (t) t->changeSlot_ = -1;
    }
    for (Transform* t : work) {
        if (t) Visit(*t, f);
    }
    work.clear();
}

template <class F>
void TransformChanges::Visit(Transform& t, F& f) {
    if (!t.watched_) return;
    f(t);
    for (Transform* child : t.children_) Visit(*child, f);
}

}  // namespace engine::detail
