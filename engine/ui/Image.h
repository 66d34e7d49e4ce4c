#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"
#include "engine/ui/Sprite.h"

namespace engine {

enum class ImageType { Simple = 0, Sliced = 1, Tiled = 2, Filled = 3 };

// A picture on the UI: a sprite (by name) tinted by a colour, optionally filled in part.
class Image : public Behaviour {
public:
    const Sprite* sprite = nullptr;
    Color color = Color::white();
    ImageType type = ImageType::Simple;
    float fillAmount = 1.0f;
    bool raycastTarget = true;
};

}  // namespace engine
