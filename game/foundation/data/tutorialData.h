#pragma once

#include <string>

#include "engine/io/DataTable.h"

// One tutorial step and the step that follows it. Key: `name`.
#define TUTORIAL_COLUMNS(X)        \
    X(std::string, name, Name)     \
    X(std::string, next, Next)     \
    X(std::string, reward, Reward) \
    X(std::string, desc, Desc)     \
    X(int, value1, Value1)         \
    X(int, valuelevel, Valuelevel) \
    X(int, valuemax, Valuemax)
ENGINE_KEYED_TABLE_ROW(tutorialData, TUTORIAL_COLUMNS, name)

using tutorial = engine::DataTable<tutorialData>;
