#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Debug.h"

namespace engine {

// The event of a UI control (a button's click, a slider's value, ...). It holds two lists:
// persistent listeners, wired once by the scene builders (what a scene file held), and
// run-time listeners added by code. RemoveAllListeners drops only the run-time ones, so a
// control keeps the actions it was built with. Invoke runs the persistent listeners, then
// the run-time ones, each in the order added, over the lists as they stood when the
// invocation began. A listener that throws is logged; the others still run.
template <class... Args>
class UIEvent {
public:
    using Listener = std::function<void(Args...)>;

    // Returns a token for RemoveListener (0 for an empty listener).
    int AddListener(Listener listener) { return Add(runtime_, std::move(listener)); }
    void RemoveListener(int token) { Remove(runtime_, token); }
    void RemoveAllListeners() { runtime_.reset(); }

    // For scene builders: a listener that belongs to the control itself.
    int AddPersistentListener(Listener listener) { return Add(persistent_, std::move(listener)); }
    void RemovePersistentListener(int token) { Remove(persistent_, token); }
    int GetPersistentEventCount() const { return Size(persistent_); }

    int GetRuntimeListenerCount() const { return Size(runtime_); }
    int GetListenerCount() const { return Size(persistent_) + Size(runtime_); }

    void Invoke(Args... args) const {
        std::shared_ptr<const List> persistent = persistent_;  // snapshots: reference counts only
        std::shared_ptr<const List> runtime = runtime_;
        if (persistent) Run(*persistent, args...);
        if (runtime) Run(*runtime, args...);
    }

private:
    struct Entry {
        int token;
        std::shared_ptr<Listener> fn;
    };
    using List = std::vector<Entry>;

    int Add(std::shared_ptr<const List>& list, Listener listener) {
        if (!listener) return 0;
        auto next = list ? std::make_shared<List>(*list) : std::make_shared<List>();
        int token = nextToken_++;
        next->push_back({token, std::make_shared<Listener>(std::move(listener))});
        list = std::move(next);
        return token;
    }

    static void Remove(std::shared_ptr<const List>& list, int token) {
        if (!list || token == 0) return;
        auto next = std::make_shared<List>(*list);
        std::erase_if(*next, [token](const Entry& e) { return e.token == token; });
        list = std::move(next);
    }

    static int Size(const std::shared_ptr<const List>& list) { return list ? static_cast<int>(list->size()) : 0; }

    static void Run(const List& list, Args&... args) {
        for (const Entry& entry : list) {
            try {
                (*entry.fn)(args...);
            } catch (const std::exception& e) {
                Debug::LogException(e, "UI event listener");
            } catch (...) {
                Debug::LogError("UI event listener: unknown exception");
            }
        }
    }

    std::shared_ptr<const List> persistent_;
    std::shared_ptr<const List> runtime_;
    int nextToken_ = 1;
};

}  // namespace engine
