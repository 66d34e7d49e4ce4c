#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class MasterySlot;

// One tier of a mastery section and its unlock rule: it opens once its parent tier has a
// card at its maximum, and a tier of exclusive choices closes once one is taken.
class MasteryCheck : public engine::Behaviour {
public:
    int maxMasteryCount = 3;  // not read
    bool isMax = false;       // some slot of the tier is at its maximum
    // The tier that must be at its maximum before this one opens; none for a root tier.
    // A scene setting: a tier of an earlier section, or an earlier tier of the same one.
    engine::Ref<MasteryCheck> parentMateryCheck;
    engine::Ref<MasteryCheck> childMateryCheck;  // not read
    bool masteryEnable = false;                  // not read
    std::vector<engine::Ref<MasterySlot>> childMastery;
    bool isCanUpgrade = true;  // points may be spent here
    bool isOnly = false;       // only one card of the tier may reach its maximum

    // isMax from the slots, then CheckEnable.
    void CheckMastery();
    // Open (parent at maximum or none): icons opaque, isCanUpgrade true, then CheckOnly;
    // closed: icons half transparent, isCanUpgrade false. Buttons stay interactable.
    void CheckEnable();
    // With isOnly, some slot at its maximum and some not: isCanUpgrade false.
    void CheckOnly();

private:
    // Every live slot's button interactable and its icon in white at that alpha.
    void DrawSlots(float alpha);
};
