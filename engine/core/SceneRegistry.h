#pragma once

#include <string>
#include <string_view>

#include "engine/core/SceneManager.h"

namespace engine::detail {

// Scene builders by name; outlives world resets.
class SceneRegistry {
public:
    static void Register(std::string name, SceneManager::Builder builder);
    static const SceneManager::Builder* Find(std::string_view name);
};

}  // namespace engine::detail
