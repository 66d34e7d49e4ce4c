#pragma once

#include <string>

#include "engine/core/DateTime.h"
#include "engine/io/Json.h"

namespace save {

// Declared beside the save records; no save path stores it.
struct BuffStruct {
    engine::DateTime buffTime;
    std::string buffName;
    int buffLv = 0;
};

#define BUFF_STRUCT_FIELDS(X) X(buffTime) X(buffName) X(buffLv)
ENGINE_JSON_RECORD(BuffStruct, BUFF_STRUCT_FIELDS)

}  // namespace save
