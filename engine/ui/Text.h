#pragma once

#include <string>

#include "engine/core/Copyable.h"
#include "engine/ui/Graphic.h"

namespace engine {

enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };

// What a line does that grows wider than the rectangle: breaks before the word that does
// not fit, or runs on past the edge.
enum class HorizontalWrapMode { Wrap, Overflow };
// What lines do that reach below the rectangle: are left out whole, or run on past the edge.
enum class VerticalWrapMode { Truncate, Overflow };

// A text label in its rectangle. Rich-text tags stay in `text` as written; the window
// draws colour tags as colours. With best fit the label is drawn at the largest font size
// from resizeTextMinSize up to fontSize at which the whole text fits its rectangle (at the
// smallest, when none does).
class Text : public Copyable<Text, Graphic> {
public:
    std::string text;
    int fontSize = 36;
    TextAnchor alignment = TextAnchor::MiddleCenter;
    bool richText = true;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Overflow;
    bool resizeTextForBestFit = false;
    int resizeTextMinSize = 10;
};

// The engine's older, plain text element.
class LegacyText : public Copyable<LegacyText, Text> {};

}  // namespace engine
