#pragma once

namespace engine {

enum class LoadSceneMode { Single = 0, Additive = 1 };

}  // namespace engine
