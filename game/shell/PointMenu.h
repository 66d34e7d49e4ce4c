#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class PanelBase;

// The lobby's row of pending reward picks: one button per chest offer and per level-card
// offer slot, each shown while its saved slot holds a pick, with the count on it, and a red
// dot on the hero button counting the heroes' pending level cards. Keeps no state of its
// own: every redraw reads the saved slots.
class PointMenu : public engine::Behaviour {
public:
    static inline engine::Ref<PointMenu> instance;  // the last one to wake

    // Set by the scene builder.
    engine::Ref<engine::GameObject> masteryBtn;  // the other point buttons: no operation touches them
    engine::Ref<engine::GameObject> mastery2Btn;
    engine::Ref<engine::GameObject> statsBtn;
    engine::Ref<engine::GameObject> scrollBtn;
    std::vector<engine::Ref<engine::GameObject>> chestBtn;   // one per chest slot; count in child 1
    std::vector<engine::Ref<engine::GameObject>> lvCardBtn;  // one per level-card slot; count in child 1's child 0
    engine::Ref<engine::GameObject> heroRedDot;              // count in child 0
    // The hero panel, whose item slots a redraw refreshes while it is shown.
    // TODO(PanelCharacter): a Ref<PanelCharacter> once the hero panel exists.
    engine::Ref<PanelBase> panelCharacter;

    static constexpr int kChestSlots = 5;
    static constexpr int kLvCardSlots = 10;
    static constexpr int kFirstHeroSlot = 5;  // level-card slots 5 to 9 belong to the heroes

    // Redraws every button from the saved offer slots.
    void InitMenu();
    // The other point buttons: they do nothing.
    void OnMastery() {}
    void OnMastery2() {}
    void OnCard() {}
    void OnScroll() {}
    // A chest button: shown while count > 0, with the count on it.
    void CheckAndSetButton(engine::GameObject* button, int count);
    // A level-card button: shown while count > 0, with the count on it; its run-time click
    // actions are replaced by one that opens slot idx (actions it was built with stay). A
    // slot outside the saved level-card slots is refused (logged) and the button untouched.
    void CheckAndSetButton(engine::GameObject* button, int idx, int count);
    // Opens the level-card offer of slot idx (nothing while it holds no pick); a slot
    // outside the saved level-card slots is refused (logged).
    void OnLvCard(int idx);
    // Opens the next pending level card: the heroes' slots 5 to 9 first, then 0 to 4. A
    // slot whose open shows no offer panel (no cards to offer) holds back no other: the
    // next pending slot is tried, each at most once.
    void CheckCardOpen();
    // Open the chest offer of slot 0 to 4; the chest buttons are bound to them.
    void OnChest1();
    void OnChest2();
    void OnChest3();
    void OnChest4();
    void OnChest5();

protected:
    void Awake() override { instance = this; }
    void Start() override { InitMenu(); }

private:
    void OnChest(int slot);
    // Whether idx names a saved level-card slot; logs the refusal when not.
    static bool IsLvCardSlot(int idx, const char* what);
};
