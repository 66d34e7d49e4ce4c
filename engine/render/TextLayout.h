#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/render/TextRun.h"
#include "engine/ui/Text.h"

namespace engine {

// Lays runs of text out in a label's rectangle: breaks lines at newlines and, where a
// line would grow wider than the rectangle, before the word that does not fit (a word
// wider than the whole line stays whole and overflows); spaces at a break are dropped.
// Lines are placed by the label's alignment and may overflow the rectangle's height.
class TextLayout {
public:
    // The size in pixels of a piece of text in a run's style: (width, line height).
    // Called with an empty piece for the height of an empty line.
    using Measure = std::function<Vector2(const TextRun& style, std::string_view piece)>;

    // A run placed in the rectangle; `offset` is its top-left corner from the
    // rectangle's top-left, in pixels, x to the right and y downward.
    struct Placed {
        TextRun run;
        Vector2 offset;
        Vector2 size;
    };

    static std::vector<Placed> Layout(const std::vector<TextRun>& runs, const Rect& rect, TextAnchor alignment,
                                      const Measure& measure);
};

}  // namespace engine
