/*
 * Keeps one list of callbacks per event kind and runs those that match an event.
 */
#include "engine/ui/EventTrigger.h"

namespace engine {

// The reference points into `triggers` and is invalid once that vector grows, so use it at once.
EventTrigger::Entry& EventTrigger::GetOrAddEntry(EventTriggerType type) {
    for (Entry& e : triggers) {
        if (e.eventID == type) return e;
    }
    triggers.push_back(Entry{type, {}});
    return triggers.back();
}

int EventTrigger::AddListener(EventTriggerType type, TriggerEvent::Listener listener) {
    return GetOrAddEntry(type).callback.AddListener(std::move(listener));
}

int EventTrigger::AddPointerListener(EventTriggerType type, std::function<void(PointerEventData&)> listener) {
    // An empty listener adds no entry and returns 0.
    if (!listener) return 0;
    return AddListener(type, [fn = std::move(listener)](BaseEventData& data) {
        // Selection events carry plain BaseEventData; the cast then gives null and the listener is
        // not called.
        if (auto* pointer = dynamic_cast<PointerEventData*>(&data)) fn(*pointer);
    });
}

void EventTrigger::Execute(EventTriggerType type, BaseEventData& eventData) {
    // Copies: a listener may add entries (the list may move) or change an entry.
    std::vector<TriggerEvent> matching;
    for (const Entry& e : triggers) {
        if (e.eventID == type) matching.push_back(e.callback);
    }
    for (const TriggerEvent& callback : matching) callback.Invoke(eventData);
}

}  // namespace engine
