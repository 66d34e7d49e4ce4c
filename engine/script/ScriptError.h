#pragma once

#include <stdexcept>
#include <string>

namespace engine {

// Why a script line failed (a bad line, or a command that could not be carried out).
// The driver reports it with the line number and stops the run.
class ScriptError : public std::runtime_error {
public:
    explicit ScriptError(const std::string& reason) : std::runtime_error(reason) {}
};

}  // namespace engine
