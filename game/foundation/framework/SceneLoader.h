#pragma once

#include <string>

#include "engine/core/Event.h"

namespace Kov {

// The framework's scene changer. Its events are raised with a scene name at the start and
// the end of a change made through it; plain singletons that are not persistent drop their
// instance on OnSceneChanging.
class SceneLoader {
public:
    static inline engine::Event<std::string> OnSceneChanging;
    static inline engine::Event<std::string> OnSceneChanged;
};

}  // namespace Kov
