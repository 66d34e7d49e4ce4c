/*
 * Pairs a tutorial key with a count and registers both as a JSON record.
 */
#pragma once

#include <string>

#include "engine/io/Json.h"

namespace save {

// A tutorial in progress.
struct TutorialData {
    // Declaring the constructor below suppresses the implicit default one.
    TutorialData() = default;
    TutorialData(std::string key, int c) : tutorialKey(std::move(key)), count(c) {}
    std::string tutorialKey;
    int count = 0;
};

#define TUTORIAL_DATA_FIELDS(X) X(tutorialKey) X(count)
ENGINE_JSON_RECORD(TutorialData, TUTORIAL_DATA_FIELDS)

}  // namespace save
