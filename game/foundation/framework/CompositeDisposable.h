#pragma once

#include <functional>
#include <vector>

namespace Kov {

// A bag of subscriptions, each held as the call that ends it. Disposing the bag ends every
// subscription in it, in the order they were added; one added after that is ended at once.
class CompositeDisposable {
public:
    CompositeDisposable() = default;
    CompositeDisposable(const CompositeDisposable&) = delete;
    CompositeDisposable& operator=(const CompositeDisposable&) = delete;

    void Add(std::function<void()> dispose);
    // A failing end is logged; the others still run.
    void Dispose();

    bool IsDisposed() const { return _disposed; }
    int Count() const { return static_cast<int>(_items.size()); }

private:
    std::vector<std::function<void()>> _items;
    bool _disposed = false;
};

}  // namespace Kov
