#pragma once

#include <string_view>

#include "engine/math/Color32.h"

namespace Kov {

// The framework's own log (its external module): the framework writes through it, the game
// writes to the engine log directly. Every line goes to the engine log unchanged.
class Logg {
public:
    static void Error(std::string_view message);
    static void Warn(std::string_view message);
    static void Info(std::string_view message);
    // An information line in a colour: "<color=#RRGGBB>" + message + "</color>" (upper-case
    // hex digits; the alpha is not written).
    static void Info(std::string_view message, engine::Color32 c);
};

}  // namespace Kov
