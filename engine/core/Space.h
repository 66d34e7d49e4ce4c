#pragma once

namespace engine {

enum class Space { World = 0, Self = 1 };

}  // namespace engine
