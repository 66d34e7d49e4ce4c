#pragma once

#include <string>

namespace engine {

// The rig description an animator plays a model with. Headless, only its name is kept.
struct Avatar {
    std::string name;
};

}  // namespace engine
