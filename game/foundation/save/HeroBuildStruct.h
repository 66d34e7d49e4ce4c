#pragma once

#include <string>
#include <vector>

#include "engine/io/Json.h"

namespace save {

// One hero-build counter: the card it belongs to, its target, progress and reward state.
struct HeroBuildStruct {
    std::string cardName;
    int count = 0;
    int stack = 0;
    int rewardedCount = 0;
    bool isFinish = false;
    std::vector<float> value;
    std::vector<std::string> valueString;
};

#define HERO_BUILD_STRUCT_FIELDS(X) X(cardName) X(count) X(stack) X(rewardedCount) X(isFinish) X(value) X(valueString)
ENGINE_JSON_RECORD(HeroBuildStruct, HERO_BUILD_STRUCT_FIELDS)

}  // namespace save
