#pragma once

namespace engine {

// The handle StartCoroutine gives back, for StopCoroutine or to wait on.
class Coroutine {
public:
    Coroutine() = default;
    explicit Coroutine(int id) : id_(id) {}

    int id() const { return id_; }
    bool valid() const { return id_ != 0; }
    // True while the sequence has neither ended nor been stopped.
    bool IsRunning() const;

private:
    int id_ = 0;
};

}  // namespace engine
