#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/io/Json.h"

// The saved record of one hero or unit type of the roster, looked up by its key.
struct HeroSaveStruct {
    int lv = 0;                   // permanent level; 0 = not owned
    std::string unitStringKey;
    int count = 0;                // spare copies
    int enhanceGrade = 0;         // level within the current run; 0 = not unlocked this run
    int exp = 0;
    std::string changeType;
    std::optional<std::vector<int>> equipList;       // always three entries once normalised
    int rocateIdx = 0;            // saved grid cell; 0 or less = none
    int extraGrade = 0;
    bool isGenerated = false;     // placed on the field this run
    std::optional<std::vector<std::string>> itemList;  // keys of the items the hero wears

    // Normalises in place: three equip entries, an item list.
    void InitStats() {
        if (!equipList || equipList->size() != 3) equipList = std::vector<int>{0, 0, 0};
        if (!itemList) itemList = std::vector<std::string>{};
    }
};

#define HERO_SAVE_STRUCT_FIELDS(X) \
    X(lv) X(unitStringKey) X(count) X(enhanceGrade) X(exp) X(changeType) X(equipList) X(rocateIdx) X(extraGrade) \
    X(isGenerated) X(itemList)
ENGINE_JSON_RECORD(HeroSaveStruct, HERO_SAVE_STRUCT_FIELDS)
