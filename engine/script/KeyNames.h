#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/ui/KeyCode.h"

namespace engine {

// Keys by name, for scripts and tools: the KeyCode names in any case ("Escape", "return",
// "F1", "A", "Alpha1"), a single letter or digit ("a", "7"), and "Back" / "Esc" for Escape
// (the back key) and "Enter" for Return. Mouse buttons are not keys here.
class KeyNames {
public:
    static std::optional<KeyCode> Parse(std::string_view name);
    static std::string NameOf(KeyCode key);
};

}  // namespace engine
