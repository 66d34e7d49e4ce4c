#pragma once

#include "engine/io/Json.h"

namespace save {

// One mission slot: progress and the mission's level.
struct QuestInfo {
    int count = 0;
    int lv = 0;
};

#define QUEST_INFO_FIELDS(X) X(count) X(lv)
ENGINE_JSON_RECORD(QuestInfo, QUEST_INFO_FIELDS)

}  // namespace save
