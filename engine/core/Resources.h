#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Template.h"

namespace engine {

// Templates by resource path ("Effect/Hit", "CharImage/Orc"). Registered once by
// the game at start-up; they survive world resets.
class Resources {
public:
    static void Register(std::string path, Template::Builder builder);
    // The template at that path, or null when there is none.
    static const Template* Load(std::string_view path);
    // Every template under a folder path ("Effect/"), in path order.
    static std::vector<const Template*> LoadAll(std::string_view folder);
    static bool Has(std::string_view path);
};

}  // namespace engine
