#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class MasteryGroup;

// The mastery screen: the three job groups, of which a held job card leaves only its own.
class MasteryControl : public engine::Behaviour {
public:
    engine::Ref<MasteryGroup> war;
    engine::Ref<MasteryGroup> rogue;
    engine::Ref<MasteryGroup> mage;

    // Rebuilds the three groups (after a mastery reset).
    void AfterClear();
    // Shows every group while no job card is held (at level 1 or more), else only the
    // held job's group ("Warrior", "Rogue" or "Mage"; another name hides all three).
    void Init();

protected:
    void OnEnable() override;

private:
    void RebuildGroups();
};
