#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"

namespace engine {

class Canvas;

// Something the UI draws in its rectangle: the base of Image, RawImage and Text. A graphic
// with raycastTarget is what the pointer hits; it is drawn (and hit) only under a Canvas.
class Graphic : public Behaviour {
public:
    Color color = Color::white();
    bool raycastTarget = true;

    // The nearest canvas on this object or above it, or null.
    Canvas* canvas() const;
};

}  // namespace engine
