#pragma once

#include <stdexcept>
#include <string>

// A call that the object's current state does not allow.
class InvalidOperationException : public std::logic_error {
public:
    explicit InvalidOperationException(const std::string& what) : std::logic_error(what) {}
};
