/*
 * Enforces the one-on rule over a list of references to toggles, kept in the order they
 * registered. Toggles add and remove themselves as they are enabled and disabled, and Toggle::Set
 * calls NotifyToggleOn to switch the others off. Those calls lead back into AnyTogglesOn, so the
 * toggle that stays on must already be on and registered.
 */
#include "engine/ui/ToggleGroup.h"

#include <algorithm>

#include "engine/ui/Toggle.h"

namespace engine {

void ToggleGroup::Prune() {
    std::erase_if(toggles_, [](const Ref<Toggle>& t) { return t.get() == nullptr; });
}

void ToggleGroup::RegisterToggle(Toggle* toggle) {
    if (!toggle) return;
    Prune();
    if (std::none_of(toggles_.begin(), toggles_.end(), [toggle](const Ref<Toggle>& t) { return t.get() == toggle; })) {
        toggles_.emplace_back(toggle);
    }
}

void ToggleGroup::UnregisterToggle(Toggle* toggle) {
    std::erase_if(toggles_, [toggle](const Ref<Toggle>& t) { return t.get() == nullptr || t.get() == toggle; });
}

void ToggleGroup::NotifyToggleOn(Toggle* toggle, bool sendCallback) {
    std::vector<Ref<Toggle>> members = toggles_;  // handlers may change the membership
    for (auto& ref : members) {
        // Read afresh on each pass, since an earlier handler may have destroyed or switched off
        // this member.
        Toggle* t = ref.get();
        if (!t || t == toggle || !t->isOn()) continue;
        if (sendCallback) {
            t->SetIsOn(false);
        } else {
            t->SetIsOnWithoutNotify(false);
        }
    }
}

bool ToggleGroup::AnyTogglesOn() const { return GetFirstActiveToggle() != nullptr; }

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> out;
    for (auto& ref : toggles_) {
        if (Toggle* t = ref.get(); t && t->isOn()) out.push_back(t);
    }
    return out;
}

// Goes by isOn alone, in registration order.
Toggle* ToggleGroup::GetFirstActiveToggle() const {
    for (auto& ref : toggles_) {
        if (Toggle* t = ref.get(); t && t->isOn()) return t;
    }
    return nullptr;
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback) {
    bool saved = allowSwitchOff;
    // Otherwise Toggle::Set would turn the last member straight back on. A listener's exception is
    // caught in UIEvent::Run and does not skip the restore below.
    allowSwitchOff = true;
    std::vector<Ref<Toggle>> members = toggles_;
    for (auto& ref : members) {
        if (Toggle* t = ref.get()) {
            if (sendCallback) {
                t->SetIsOn(false);
            } else {
                t->SetIsOnWithoutNotify(false);
            }
        }
    }
    allowSwitchOff = saved;
}

void ToggleGroup::EnsureValidState() {
    // Drops dead references first, so front() below refers to a live toggle.
    Prune();
    if (!allowSwitchOff && !AnyTogglesOn() && !toggles_.empty()) {
        toggles_.front()->SetIsOn(true);
        return;
    }
    // More than one on (members set before they joined): keep the first.
    Toggle* first = GetFirstActiveToggle();
    // With the second and third of three on, the second stays and the third goes off, even when
    // allowSwitchOff is set.
    if (first) NotifyToggleOn(first);
}

}  // namespace engine
