#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

// One squad to spawn or deploy, and the record a squad keeps of what it was made from.
struct Unit {
    std::string unitKey;
    engine::Ref<engine::GameObject> unitPrefeb;  // the squad's first body; null in the copy handed to a spawn
    int lv = 0;
    int grade = 0;
    int gridIdx = 0;
    int unitKeynum = -1;
    int curItem0 = 0;
    int curItem1 = 0;
    int curItem2 = 0;
};
