#pragma once

#include <vector>

#include "engine/core/Ref.h"

class CharactorManager;
class HeroStateControl;
class PassiveEffect;

namespace scenario {

// A small army of heroes holding their passives: the paladin, the priest and the rogue, each
// with both its passive cards and every upgrade card of them at level 1, stand face to face
// with sturdy enemies that hit back (on the shipped tables, on the passive scene's managers).
// No one walks and no one dies, so the passives act on their own, pass after pass and hit
// after hit, for as long as the frames run. The warm-up fills every pool: frames until two
// minutes of play in a row allocate nothing.
class PassiveArmy {
public:
    PassiveArmy();
    ~PassiveArmy();
    PassiveArmy(const PassiveArmy&) = delete;
    PassiveArmy& operator=(const PassiveArmy&) = delete;

    // Every hero holds both its passives, placed and hooked.
    bool ok() const;
    void Frame() const;
    // The heroes' passives, in the order of the heroes.
    const std::vector<engine::Ref<PassiveEffect>>& passives() const { return passives_; }

private:
    CharactorManager* board_ = nullptr;
    std::vector<HeroStateControl*> heroes_;
    std::vector<engine::Ref<PassiveEffect>> passives_;
};

}  // namespace scenario
