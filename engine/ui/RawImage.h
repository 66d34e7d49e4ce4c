#pragma once

#include <string>

#include "engine/math/Rect.h"
#include "engine/ui/Graphic.h"

namespace engine {

// A texture shown as it is (a camera's render texture, a portrait), by name, tinted by
// `color`; `uvRect` is the part of the texture shown, in 0-1 texture coordinates.
class RawImage : public Graphic {
public:
    std::string texture;
    Rect uvRect{0.0f, 0.0f, 1.0f, 1.0f};
};

}  // namespace engine
