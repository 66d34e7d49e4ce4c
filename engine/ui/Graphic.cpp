/*
 * Finds a graphic's canvas by a search up its parents.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

namespace engine {

Canvas* Graphic::canvas() const { return gameObject()->GetComponentInParent<Canvas>(true); }

}  // namespace engine
