#pragma once

#include <stdexcept>
#include <string>

namespace engine {

// Game data that cannot be used: the message names the file, row and column.
class DataError : public std::runtime_error {
public:
    explicit DataError(const std::string& what) : std::runtime_error(what) {}
};

}  // namespace engine
