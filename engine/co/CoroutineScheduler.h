#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/co/Co.h"
#include "engine/co/Coroutine.h"
#include "engine/co/CoroutineState.h"

namespace engine::detail {

// Runs every timed sequence of the world, in the order they were started.
class CoroutineScheduler {
public:
    enum class Phase { Update, Fixed, EndOfFrame };

    Coroutine Start(Behaviour* owner, Co co, std::string name);
    void Stop(int id);
    void StopNamed(Behaviour* owner, const std::string& name);
    void StopAll(Behaviour* owner);
    // The owner is being destroyed: its sequences end and their frames are freed now.
    void KillOwner(Behaviour* owner);
    bool IsRunning(int id) const;
    int CountOf(const Behaviour* owner) const;

    // Resumes the sequences whose wait has ended, for the waits served in this phase.
    void Resume(Phase phase, long long fixedStep);
    // Frees the frames of sequences that ended or were stopped.
    void Sweep();
    // Frees everything now (world reset).
    void Clear();

    int Count() const { return static_cast<int>(states_.size()); }
    // Makes the world hold twice the most records it has had running at once, and eight more
    // at least, with room in every list for all of them: a warm-up for measurements, after
    // which a later peak of sequences running at once up to that takes no new record.
    void Prime();
    // Records kept for reuse (for tests).
    int IdleRecords() const { return static_cast<int>(free_.size()); }

private:
    // A record for a new sequence: a recycled one when there is one.
    std::unique_ptr<CoroutineState> Take();
    bool Ready(CoroutineState& s, Phase phase, long long fixedStep);
    void Run(CoroutineState& s);
    void Release(CoroutineState& s);

    std::vector<std::unique_ptr<CoroutineState>> states_;
    std::vector<std::unique_ptr<CoroutineState>> dead_;  // the sweep's scratch list, reused
    std::vector<std::unique_ptr<CoroutineState>> free_;  // records of ended sequences, for reuse
    bool sweeping_ = false;
    int nextId_ = 1;
    bool dirty_ = false;
    size_t peak_ = 0;  // the most records running at once
};

}  // namespace engine::detail
