#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/ui/Sprite.h"

// One portrait rig: a model that the portrait service turns into a picture of a hero or
// unit key. The rig's camera and render textures join with the window's portrait capture.
class RenderUnit : public engine::Behaviour {
public:
    const engine::Sprite* sprite = nullptr;  // the portrait, loaded when the service starts
    std::string fileName;                    // the rig's name: the key it shows
};
