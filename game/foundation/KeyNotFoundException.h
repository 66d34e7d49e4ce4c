#pragma once

#include <stdexcept>
#include <string>

// A key that a lookup needs and the data lacks.
class KeyNotFoundException : public std::out_of_range {
public:
    explicit KeyNotFoundException(const std::string& what) : std::out_of_range(what) {}
};
