#pragma once

#include <string>

#include "engine/ui/Graphic.h"

namespace engine {

enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };

// A text label in its rectangle. Rich-text tags stay in `text` as written; the window
// draws colour tags as colours.
class Text : public Graphic {
public:
    std::string text;
    int fontSize = 36;
    TextAnchor alignment = TextAnchor::MiddleCenter;
    bool richText = true;
};

// The engine's older, plain text element.
class LegacyText : public Text {};

}  // namespace engine
