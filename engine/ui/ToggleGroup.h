#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {

class Toggle;

// Keeps at most one of its toggles on. Without allowSwitchOff, one stays on once any is:
// when the group wakes with members but none on, the first is switched on.
class ToggleGroup : public Behaviour {
public:
    bool allowSwitchOff = false;

    void RegisterToggle(Toggle* toggle);
    void UnregisterToggle(Toggle* toggle);
    // Switches every other member off (their events run when sendCallback).
    void NotifyToggleOn(Toggle* toggle, bool sendCallback = true);
    bool AnyTogglesOn() const;
    std::vector<Toggle*> ActiveToggles() const;
    Toggle* GetFirstActiveToggle() const;
    void SetAllTogglesOff(bool sendCallback = true);
    // Makes the members agree with the group's rule.
    void EnsureValidState();
    const std::vector<Ref<Toggle>>& toggles() const { return toggles_; }

protected:
    void Start() override { EnsureValidState(); }
    void OnEnable() override { EnsureValidState(); }

private:
    void Prune();
    std::vector<Ref<Toggle>> toggles_;
};

}  // namespace engine
