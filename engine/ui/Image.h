#pragma once

#include "engine/core/Copyable.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"

namespace engine {

enum class ImageType { Simple = 0, Sliced = 1, Tiled = 2, Filled = 3 };
enum class FillMethod { Horizontal = 0, Vertical = 1, Radial90 = 2, Radial180 = 3, Radial360 = 4 };

// A picture on the UI: a sprite (by name) tinted by `color`. A Filled image shows the
// part `fillAmount` (0 to 1) of it, growing from `fillOrigin` along `fillMethod`.
// Without a sprite it draws a plain rectangle of its colour.
class Image : public Copyable<Image, Graphic> {
public:
    const Sprite* sprite = nullptr;
    ImageType type = ImageType::Simple;
    float fillAmount = 1.0f;
    FillMethod fillMethod = FillMethod::Radial360;
    int fillOrigin = 0;
    bool fillClockwise = true;
    bool preserveAspect = false;
};

}  // namespace engine
