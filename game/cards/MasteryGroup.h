#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/cards/CardInfo.h"
#include "game/foundation/data/CardData.h"

class MasteryCheck;
class MasteryControl;
namespace engine {
class GameObject;
class Template;
class Text;
class Transform;
}  // namespace engine

// One job group of the mastery tree (Warrior, Rogue or Mage): seven sections of tiers,
// filled with one slot per tree card from the card table and opened by the tier rules.
class MasteryGroup : public engine::Behaviour {
public:
    engine::Ref<MasteryControl> masteryControl;
    std::string masteryType;  // the group's job key, a scene setting
    // The held weapon start's card name and the held basic select's combat type (row
    // `cardgroup2`); empty while none is held.
    std::string weaponType;
    std::string combatType;
    const Card* cardDB = nullptr;
    engine::Ref<engine::GameObject> topSlots;  // not used
    // The sections, each with one child per tier carrying a MasteryCheck.
    engine::Ref<engine::Transform> jopCardSlots;
    engine::Ref<engine::Transform> weaponCardSlots;
    engine::Ref<engine::Transform> weaponStartSlots;
    engine::Ref<engine::Transform> waponMasterySlots;
    engine::Ref<engine::Transform> weaponBasicSelectSlots;
    engine::Ref<engine::Transform> weaponBasicSlots;
    engine::Ref<engine::Transform> classCardSlots;
    engine::Ref<engine::Text> typeText;  // not used
    // One slot: child 0 the icon image, child 1 the name label, child 2 the "level/max"
    // label, a button and a MasterySlot at its root.
    const engine::Template* masterySlot = nullptr;

    // Rebuilds the whole group: the held types, then each section cleared, shown or
    // hidden, filled and its tiers evaluated.
    void InitSkillPanel();
    // Chooses the shown groups, then reads weaponType and combatType from the first held
    // (level 1 or more) "WeaponStart" and "WeaponBasicSelect" records.
    void CheckMasteryType();
    // One slot under the tier for that card, with its level label and its click.
    void MakeSlot(const CardData& card, MasteryCheck& tier, int max, const std::string& masteryType);
    // The mastery form of the card detail popup for this group.
    void OnClickCardIcon(const CardInfo& card, int max, bool isCan);
    void InitWeaponCardSlot() {}
};
