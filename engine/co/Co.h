#pragma once

#include <coroutine>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/co/CoroutineState.h"
#include "engine/co/FramePool.h"
#include "engine/core/Object.h"

namespace engine {

// A timed sequence: a C++ coroutine that a behaviour starts with StartCoroutine and the
// frame loop resumes. Inside one, `co_await WaitForSeconds(1)` and the other waits
// suspend it; `co_await Other()` runs another sequence to its end before going on.
class Co {
public:
    struct promise_type {
        detail::CoroutineState* state = nullptr;
        std::coroutine_handle<> continuation;
        // The scene object this frame belongs to: the object of a member sequence (or the
        // first parameter of a free one). The frame is never resumed once it is gone.
        std::shared_ptr<detail::ObjectHandle> self;

        // Frames come from the recycled frame storage: starting a sequence once warm does
        // not touch the heap.
        static void* operator new(std::size_t size) { return detail::AllocateFrame(size); }
        static void operator delete(void* frame, std::size_t size) noexcept { detail::FreeFrame(frame, size); }

        promise_type() = default;
        // remove_cvref: GCC deduces the implicit object parameter as a reference type.
        template <class Self, class... Args>
            requires std::is_base_of_v<Object, std::remove_cvref_t<Self>>
        explicit promise_type(Self& object, Args&&...) : self(static_cast<const Object&>(object).handle()) {}

        Co get_return_object() noexcept { return Co(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }

        struct FinalAwaiter {
            bool await_ready() const noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept;
            void await_resume() const noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept;
    };
    using Handle = std::coroutine_handle<promise_type>;

    Co() = default;
    explicit Co(Handle h) : h_(h) {}
    Co(Co&& other) noexcept : h_(std::exchange(other.h_, {})) {}
    Co& operator=(Co&& other) noexcept {
        if (this != &other) {
            Reset();
            h_ = std::exchange(other.h_, {});
        }
        return *this;
    }
    Co(const Co&) = delete;
    Co& operator=(const Co&) = delete;
    ~Co() { Reset(); }

    bool valid() const { return static_cast<bool>(h_); }
    Handle handle() const { return h_; }
    Handle release() { return std::exchange(h_, {}); }

    // Awaiting a sequence from another one: it starts at once and the caller resumes
    // when it ends.
    bool await_ready() const noexcept { return !h_ || h_.done(); }
    std::coroutine_handle<> await_suspend(Handle parent) noexcept {
        h_.promise().state = parent.promise().state;
        h_.promise().continuation = parent;
        return h_;
    }
    void await_resume() const noexcept {}

private:
    void Reset() {
        if (h_) {
            h_.destroy();
            h_ = {};
        }
    }
    Handle h_;
};

namespace detail {
// Records what the waiting frame `h` waits for; used by the wait types.
void SuspendOn(Co::Handle h, WaitKind kind, double amount);
void SuspendOnPredicate(Co::Handle h, std::function<bool()> predicate, bool wanted);
}  // namespace detail

}  // namespace engine
