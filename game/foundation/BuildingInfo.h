#pragma once

#include "engine/io/Json.h"

// Declared beside the save records; no save path stores it.
struct BuildingInfo {
    int grade = 0;
    int lv = 0;
    int Grade() const { return grade; }
    int Lv() const { return lv; }
};

#define BUILDING_INFO_FIELDS(X) X(grade) X(lv)
ENGINE_JSON_RECORD(BuildingInfo, BUILDING_INFO_FIELDS)
