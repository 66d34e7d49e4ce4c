/*
 * Builds a timeline by placing tweens and callbacks into the SequenceCore behind the handle. The
 * adding methods ask Building for that core first; when it gives null, the call changes nothing
 * and still returns the sequence for chaining. Append places at the current duration and Join at
 * lastInsert, so the order of the calls shapes the timeline.
 */
#include "engine/anim/Sequence.h"

#include "engine/anim/SequenceCore.h"
#include "engine/core/Debug.h"

namespace engine {

Sequence Sequence::Create() {
    auto core = std::make_shared<detail::SequenceCore>();
    core->ease = Ease::Linear;
    Tween registered = Register(core);
    return Sequence(registered.core_);
}

detail::SequenceCore* Sequence::Building() const {
    // The cast holds because Create, which fills the handle, makes a SequenceCore.
    auto* core = static_cast<detail::SequenceCore*>(Usable());
    if (!core) return nullptr;
    if (core->started || core->position > 0.0) {
        Debug::LogWarning("Sequence: cannot add to a sequence that has started");
        return nullptr;
    }
    return core;
}

Sequence& Sequence::Append(const Tween& tween) {
    if (auto* core = Building()) core->Place(tween.core_, core->duration);
    return *this;
}

Sequence& Sequence::Join(const Tween& tween) {
    if (auto* core = Building()) core->Place(tween.core_, core->lastInsert);
    return *this;
}

Sequence& Sequence::Insert(float atPosition, const Tween& tween) {
    if (auto* core = Building()) core->Place(tween.core_, atPosition > 0.0f ? atPosition : 0.0f);
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    // Leaves lastInsert alone, so a Join after an interval still lines up with the tween before
    // it.
    if (auto* core = Building(); core && seconds > 0.0f) core->duration += seconds;
    return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
    if (auto* core = Building(); core && seconds > 0.0f) core->ShiftAll(seconds);
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> fn) {
    if (auto* core = Building(); core && fn) core->PlaceCallback(std::move(fn), core->duration);
    return *this;
}

Sequence& Sequence::InsertCallback(float atPosition, std::function<void()> fn) {
    if (auto* core = Building(); core && fn) core->PlaceCallback(std::move(fn), atPosition > 0.0f ? atPosition : 0.0f);
    return *this;
}

}  // namespace engine
