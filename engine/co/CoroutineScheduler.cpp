/*
 * Starts coroutines, resumes them when their waits end and frees their frames. Start runs a
 * sequence to its first wait; SuspendOn then records which frame sleeps and until when, and Resume
 * tests that record and continues the innermost frame. The Stop methods only set flags, and Sweep
 * destroys the frames later, because a sequence may be stopped by its own code while it is on the
 * call stack. KillOwner and Clear release frames without waiting for a sweep.
 */
#include "engine/co/CoroutineScheduler.h"

#include <algorithm>

#include <exception>

#include "engine/core/Behaviour.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"

namespace engine {

namespace {

std::string Describe(const detail::CoroutineState* s) {
    std::string text = "coroutine";
    if (s && !s->name.empty()) text += " " + s->name;
    if (s && s->owner && s->owner->gameObject()) text += " of " + s->owner->gameObject()->name;
    return text;
}

}  // namespace

std::coroutine_handle<> Co::promise_type::FinalAwaiter::await_suspend(std::coroutine_handle<promise_type> h) noexcept {
    promise_type& p = h.promise();
    // Nothing is resumed after a failure or stop, so control returns to Run. Otherwise a throw in
    // a nested sequence would let the outer ones go on as if it had ended normally.
    if (p.state && (p.state->failed || p.state->stopped)) return std::noop_coroutine();
    if (p.continuation) {
        // The awaiting frame is a member sequence of an object that has gone: it ends here.
        auto& caller = std::coroutine_handle<promise_type>::from_address(p.continuation.address()).promise();
        if (caller.self && !caller.self->alive) {
            if (p.state) p.state->stopped = true;
            return std::noop_coroutine();
        }
        return p.continuation;
    }
    if (p.state) p.state->done = true;
    return std::noop_coroutine();
}

// The rethrow recovers the exception's type for the log. The exception goes no further, so a
// throwing step ends its own sequence and the scheduler's pass goes on.
void Co::promise_type::unhandled_exception() noexcept {
    try {
        throw;
    } catch (const std::exception& e) {
        Debug::LogException(e, Describe(state));
    } catch (...) {
        Debug::LogError(Describe(state) + ": unknown exception");
    }
    if (state) state->failed = true;
}

namespace detail {

void SuspendOn(Co::Handle h, WaitKind kind, double amount) {
    CoroutineState* s = h.promise().state;
    if (!s) return;
    s->leaf = h;
    // Held outside the frame, so Resume can tell that the object has gone without touching the
    // frame.
    s->leafSelf = h.promise().self;
    s->kind = kind;
    s->startFrame = Time::frameCount;
    s->startFixedStep = Runtime::Get().fixedStepCount();
    // until is an absolute time on the clock the kind uses: 1.5 seconds asked for at game time 10
    // gives 11.5.
    switch (kind) {
        case WaitKind::Seconds: s->until = Time::timeAsDouble + amount; break;
        case WaitKind::SecondsRealtime: s->until = Time::realtimeSinceStartupAsDouble + amount; break;
        default: s->until = 0.0; break;
    }
}

void SuspendOnPredicate(Co::Handle h, std::function<bool()> predicate, bool wanted) {
    SuspendOn(h, WaitKind::Until, 0.0);
    CoroutineState* s = h.promise().state;
    if (!s) return;
    s->predicate = std::move(predicate);
    s->predicateWanted = wanted;
}

Coroutine CoroutineScheduler::Start(Behaviour* owner, Co co, std::string name) {
    if (!co.valid()) return Coroutine();
    std::unique_ptr<CoroutineState> state = Take();
    CoroutineState& s = *state;
    s.id = nextId_++;
    s.owner = owner;
    if (name.empty()) s.name.clear();  // keeps the record's storage
    else s.name = std::move(name);
    Co::Handle h = co.release();
    // State, count and list entry must be in place before the first step runs, since that step may
    // wait, end, or stop its own sequence. The reference s survives growth of states_, because the
    // list holds pointers.
    h.promise().state = &s;
    s.root = h;
    s.leaf = h;
    if (owner) ++owner->coroutineCount_;
    states_.push_back(std::move(state));
    if (states_.size() > peak_) peak_ = states_.size();
    Run(s);  // runs to its first wait at once
    if (s.finished()) dirty_ = true;
    return Coroutine(s.id);
}

std::unique_ptr<CoroutineState> CoroutineScheduler::Take() {
    if (free_.empty()) return std::make_unique<CoroutineState>();
    std::unique_ptr<CoroutineState> state = std::move(free_.back());
    free_.pop_back();
    // Resets every field except the name, which Start sets. A field added to CoroutineState needs
    // a reset here too, or a recycled record keeps its last value.
    CoroutineState& s = *state;
    s.id = 0;
    s.owner = nullptr;
    s.root = {};
    s.leaf = {};
    s.leafSelf.reset();
    s.kind = WaitKind::None;
    s.startFrame = 0;
    s.startFixedStep = 0;
    s.until = 0.0;
    s.predicate = nullptr;
    s.predicateWanted = true;
    s.done = s.failed = s.stopped = s.running = false;
    return state;
}

void CoroutineScheduler::Run(CoroutineState& s) {
    std::coroutine_handle<> leaf = s.leaf;
    // The old wait is cleared before the resume, because the step records its next wait in the
    // same fields.
    s.kind = WaitKind::None;
    s.predicate = nullptr;
    s.running = true;
    leaf.resume();
    s.running = false;
}

void CoroutineScheduler::Stop(int id) {
    for (auto& s : states_) {
        if (s->id == id && !s->finished()) {
            s->stopped = true;
            dirty_ = true;
        }
    }
}

void CoroutineScheduler::StopNamed(Behaviour* owner, const std::string& name) {
    for (auto& s : states_) {
        if (s->owner == owner && s->name == name && !s->finished()) {
            s->stopped = true;
            dirty_ = true;
        }
    }
}

void CoroutineScheduler::StopAll(Behaviour* owner) {
    // coroutineCount_ covers records not yet released, ended ones included, so 0 means there is
    // nothing to search for.
    if (!owner || owner->coroutineCount_ == 0) return;
    for (auto& s : states_) {
        if (s->owner == owner && !s->finished()) {
            s->stopped = true;
            dirty_ = true;
        }
    }
}

void CoroutineScheduler::KillOwner(Behaviour* owner) {
    if (!owner || owner->coroutineCount_ == 0) return;
    // By index: releasing a frame runs its locals' destructors, which may start sequences.
    for (size_t i = 0; i < states_.size(); ++i) {
        CoroutineState* s = states_[i].get();
        if (s->owner != owner) continue;
        s->stopped = true;
        dirty_ = true;
        // A running frame is on the call stack and cannot be destroyed here. Its record is
        // detached from the owner instead, and a later Sweep frees it.
        if (!s->running) {
            Release(*s);
        } else {
            --owner->coroutineCount_;
            s->owner = nullptr;
        }
    }
}

bool CoroutineScheduler::IsRunning(int id) const {
    for (auto& s : states_) {
        if (s->id == id) return !s->finished();
    }
    return false;
}

int CoroutineScheduler::CountOf(const Behaviour* owner) const {
    int n = 0;
    for (auto& s : states_) {
        if (s->owner == owner && !s->finished()) ++n;
    }
    return n;
}

bool CoroutineScheduler::Ready(CoroutineState& s, Phase phase, long long fixedStep) {
    switch (phase) {
        case Phase::Fixed:
            return s.kind == WaitKind::FixedUpdate && fixedStep > s.startFixedStep;
        case Phase::EndOfFrame:
            return s.kind == WaitKind::EndOfFrame;
        case Phase::Update:
            break;
    }
    // A wait begun in frame 10 is served from frame 11 on, even WaitForSeconds(0).
    if (Time::frameCount <= s.startFrame) return false;
    switch (s.kind) {
        case WaitKind::NextFrame: return true;
        case WaitKind::Seconds: return Time::timeAsDouble >= s.until;
        case WaitKind::SecondsRealtime: return Time::realtimeSinceStartupAsDouble >= s.until;
        case WaitKind::Until: {
            try {
                return static_cast<bool>(s.predicate) && s.predicate() == s.predicateWanted;
            } catch (const std::exception& e) {
                Debug::LogException(e, Describe(&s) + " (wait condition)");
            } catch (...) {
                Debug::LogError(Describe(&s) + " (wait condition): unknown exception");
            }
            // A throwing condition ends the sequence without resuming it; Sweep then frees the
            // frame.
            s.failed = true;
            dirty_ = true;
            return false;
        }
        default: return false;
    }
}

void CoroutineScheduler::Resume(Phase phase, long long fixedStep) {
    // Sequences started during this pass have just run to their first wait; leave them.
    const size_t count = states_.size();
    for (size_t i = 0; i < count; ++i) {
        CoroutineState& s = *states_[i];
        if (s.finished() || s.running) continue;
        if (s.leafSelf && !s.leafSelf->alive) {
            // The waiting frame belongs to an object that has gone (a sequence of another
            // behaviour that this one started or awaited): resuming it would touch freed memory.
            s.stopped = true;
            dirty_ = true;
            continue;
        }
        // A wait condition may itself end the sequence (switch its object off, stop it).
        if (!Ready(s, phase, fixedStep) || s.finished()) continue;
        Run(s);
        if (s.finished()) dirty_ = true;
    }
    Sweep();
}

// A second call on the same record does nothing, which matters because KillOwner leaves released
// records in states_ for Sweep. The handles are cleared before destroy, so code run by destructors
// finds no frame to free again.
void CoroutineScheduler::Release(CoroutineState& s) {
    if (s.owner) --s.owner->coroutineCount_;
    s.owner = nullptr;
    if (s.root) {
        // Destroying the root frame destroys the nested sequences it was waiting on.
        std::coroutine_handle<> root = s.root;
        s.root = {};
        s.leaf = {};
        root.destroy();
    }
}

void CoroutineScheduler::Sweep() {
    // sweeping_ keeps a sweep begun from a destructor out of dead_ while it is being walked.
    // dirty_ is cleared first, so a stop made during the releases is left for the next sweep.
    if (!dirty_ || sweeping_) return;
    dirty_ = false;
    sweeping_ = true;
    // Releasing a frame runs destructors of its locals, which may stop or start
    // sequences; move the ended records out first (in place, keeping the order of the
    // rest), then release them and keep them for reuse.
    size_t kept = 0;
    // With A and C ended, A B C D becomes B D in states_ and A C in dead_; the resize then drops
    // the emptied tail.
    for (size_t i = 0; i < states_.size(); ++i) {
        std::unique_ptr<CoroutineState>& s = states_[i];
        if (s->finished() && !s->running) {
            dead_.push_back(std::move(s));
        } else {
            if (s->finished()) dirty_ = true;  // still on the stack: next sweep
            if (kept != i) states_[kept] = std::move(s);
            ++kept;
        }
    }
    states_.resize(kept);
    for (size_t i = 0; i < dead_.size(); ++i) {
        Release(*dead_[i]);
        // Dropped now so that an idle record does not keep the condition's captures alive.
        dead_[i]->leafSelf.reset();
        dead_[i]->predicate = nullptr;
        free_.push_back(std::move(dead_[i]));
    }
    dead_.clear();
    sweeping_ = false;
}

void CoroutineScheduler::Prime() {
    // A peak of 3 gives max(6, 11) = 11 records and a peak of 20 gives 40. Only the shortfall
    // against those in use and idle is created.
    const size_t all = std::max(2 * peak_, peak_ + 8);
    const size_t have = states_.size() + free_.size();
    if (states_.capacity() < all) states_.reserve(all);
    if (dead_.capacity() < all) dead_.reserve(all);
    if (free_.capacity() < all) free_.reserve(all);
    for (size_t i = have; i < all; ++i) free_.push_back(std::make_unique<CoroutineState>());
}

void CoroutineScheduler::Clear() {
    // Moved out first, so destructors that start or stop sequences do not change the list being
    // walked. These records are not recycled, and nextId_ runs on, so an old handle cannot match a
    // later sequence.
    std::vector<std::unique_ptr<CoroutineState>> all = std::move(states_);
    states_.clear();
    for (auto& s : all) {
        s->stopped = true;
        Release(*s);
    }
    dirty_ = false;
}

}  // namespace detail

bool Coroutine::IsRunning() const {
    return id_ != 0 && detail::Runtime::Get().coroutines().IsRunning(id_);
}

}  // namespace engine
