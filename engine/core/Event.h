#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Debug.h"

namespace engine {

// A multicast event. Handlers run in subscription order. An invocation walks the
// handler list as it stood when the invocation began, so handlers may subscribe or
// unsubscribe (themselves or others) while it runs; changes apply to the next one.
// A handler that throws is logged and skipped; the remaining handlers still run.
template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    // Returns a token for Remove.
    int Add(Handler handler) {
        if (!handler) return 0;
        auto next = list_ ? std::make_shared<List>(*list_) : std::make_shared<List>();
        int id = nextId_++;
        next->push_back({id, std::make_shared<Handler>(std::move(handler))});
        list_ = std::move(next);
        return id;
    }

    int operator+=(Handler handler) { return Add(std::move(handler)); }

    void Remove(int id) {
        if (!list_ || id == 0) return;
        auto next = std::make_shared<List>(*list_);
        std::erase_if(*next, [id](const Entry& e) { return e.id == id; });
        list_ = std::move(next);
    }

    void operator-=(int id) { Remove(id); }

    void Clear() { list_.reset(); }

    int Count() const { return list_ ? static_cast<int>(list_->size()) : 0; }
    bool Empty() const { return Count() == 0; }

    void Invoke(Args... args) const {
        std::shared_ptr<const List> snapshot = list_;  // no allocation: a reference count
        if (!snapshot) return;
        for (const Entry& entry : *snapshot) {
            try {
                (*entry.fn)(args...);
            } catch (const std::exception& e) {
                Debug::LogException(e, "event handler");
            } catch (...) {
                Debug::LogError("event handler: unknown exception");
            }
        }
    }

    void operator()(Args... args) const { Invoke(args...); }

private:
    // Shared between the lists before and after a change, so a handler keeps its own
    // state whichever list an invocation walks.
    struct Entry {
        int id;
        std::shared_ptr<Handler> fn;
    };
    using List = std::vector<Entry>;

    std::shared_ptr<const List> list_;
    int nextId_ = 1;
};

}  // namespace engine
