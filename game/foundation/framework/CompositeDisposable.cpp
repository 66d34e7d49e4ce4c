/*
 * Ends the held subscriptions by running each stored call behind a guard that late additions
 * share.
 */
#include "game/foundation/framework/CompositeDisposable.h"

#include <exception>

#include "engine/core/Debug.h"

namespace Kov {

namespace {

void RunGuarded(const std::function<void()>& dispose) {
    try {
        dispose();
    } catch (const std::exception& e) {
        engine::Debug::LogException(e, "disposing a subscription");
    } catch (...) {
        engine::Debug::LogError("disposing a subscription: unknown exception");
    }
}

}  // namespace

void CompositeDisposable::Add(std::function<void()> dispose) {
    if (!dispose) return;
    if (_disposed) {
        RunGuarded(dispose);
        return;
    }
    _items.push_back(std::move(dispose));
}

void CompositeDisposable::Dispose() {
    if (_disposed) return;
    _disposed = true;
    // Moved out before running, so a call that re-enters this bag can't disturb the loop: Add runs
    // its argument at once, Dispose returns.
    std::vector<std::function<void()>> items = std::move(_items);
    _items.clear();
    for (auto& dispose : items) RunGuarded(dispose);
}

}  // namespace Kov
