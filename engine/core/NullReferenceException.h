#pragma once

#include <stdexcept>
#include <string>

namespace engine {

// Thrown when code reaches through a reference whose object is gone (or never was).
// The engine boundaries catch it like any other exception, so it ends only that step.
class NullReferenceException : public std::runtime_error {
public:
    explicit NullReferenceException(const std::string& what = "Object reference not set to an instance of an object.")
        : std::runtime_error(what) {}
};

}  // namespace engine
