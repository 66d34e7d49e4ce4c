#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"

namespace engine {

enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };

// A text label. Rich-text tags stay in `text` as written; the window draws colour tags
// as colours.
class Text : public Behaviour {
public:
    std::string text;
    Color color = Color::white();
    int fontSize = 36;
    TextAnchor alignment = TextAnchor::MiddleCenter;
    bool richText = true;
};

// The engine's older, plain text element.
class LegacyText : public Text {};

}  // namespace engine
