#pragma once

#include <string>

// One line of a reward popup.
class Rewards {
public:
    std::string rewardType;  // "Item" (an item key), "Skill" (a skill card name) or "Character" (a hero key)
    std::string rewardName;
    int count = 0;
    std::string desc;
};
