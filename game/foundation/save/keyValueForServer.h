#pragma once

#include <string>

#include "engine/io/Json.h"

namespace save {

// Declared beside the save records; no save path stores it.
struct keyValueForServer {
    std::string key;
    std::string value;
};

#define KEY_VALUE_FOR_SERVER_FIELDS(X) X(key) X(value)
ENGINE_JSON_RECORD(keyValueForServer, KEY_VALUE_FOR_SERVER_FIELDS)

}  // namespace save
