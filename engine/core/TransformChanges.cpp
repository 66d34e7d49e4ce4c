/*
 * Collects watched transforms that changed, each queued once with its slot number stored in the
 * transform, until Drain empties the queue. A watched transform has all its ancestors watched as
 * well, which lets a change above it be noticed.
 */
#include "engine/core/TransformChanges.h"

namespace engine::detail {

// Never destroyed: transforms may still go away while statics are released at exit.
std::vector<Transform*>& TransformChanges::queue() {
    static auto* q = new std::vector<Transform*>();
    return *q;
}

std::vector<Transform*>& TransformChanges::draining() {
    static auto* q = new std::vector<Transform*>();
    return *q;
}

void TransformChanges::Watch(Transform& t) {
    if (!t.watched_) {
        t.watched_ = true;
        WatchParents(t);
    }
    // Queued at once, so the next Drain reports its starting pose.
    t.Changed();
}

void TransformChanges::WatchParents(Transform& t) {
    // Can stop at the first watched parent, since those above it are already marked.
    for (Transform* p = t.parent_; p && !p->watched_; p = p->parent_) p->watched_ = true;
}

void TransformChanges::Queue(Transform& t) {
    std::vector<Transform*>& q = queue();
    t.changeSlot_ = static_cast<int>(q.size());
    q.push_back(&t);
}

void TransformChanges::Forget(Transform& t) {
    std::vector<Transform*>& q = queue();
    if (t.changeSlot_ < static_cast<int>(q.size()) && q[static_cast<size_t>(t.changeSlot_)] == &t) {
        q[static_cast<size_t>(t.changeSlot_)] = nullptr;
    }
    t.changeSlot_ = -1;
}

void TransformChanges::Touch(Transform& t) { t.Changed(); }

}  // namespace engine::detail
