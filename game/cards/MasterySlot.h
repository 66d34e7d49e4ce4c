#pragma once

#include <string>

#include "engine/core/Behaviour.h"

struct CardData;

// One card of the mastery tree, made by its group under a tier.
class MasterySlot : public engine::Behaviour {
public:
    std::string masteryName;               // the card name
    const CardData* masteryData = nullptr;  // its card row
    bool isMax = false;                     // never set
    int maxCount = 0;                       // the card's maximum level
    std::string masteryType;                // "Mastery" (the tree) or "Mastery2" (the second list)

    // Whether the card stands at its maximum: its owned level for "Mastery", its level in
    // the second mastery list for "Mastery2"; false for any other type.
    bool IsMax() const;
    bool CanRemovePoint() const { return true; }
};
