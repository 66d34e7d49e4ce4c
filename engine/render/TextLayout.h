#pragma once

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/render/TextRun.h"
#include "engine/ui/Text.h"

namespace engine {

struct UIDrawItem;

// Lays runs of text out in a label's rectangle: breaks lines at newlines and, when it
// wraps, where a line would grow wider than the rectangle, before the word that does not
// fit (a word wider than the whole line stays whole and overflows); spaces at a break are
// dropped. Lines are placed by the label's alignment; truncating leaves out the lines that
// reach below the rectangle, else they overflow it.
class TextLayout {
public:
    // The size in pixels of a piece of text in a run's style: (width, line height).
    // Called with an empty piece for the height of an empty line.
    using Measure = std::function<Vector2(const TextRun& style, std::string_view piece)>;
    // The same at a font size in pixels (the run's own size is not read).
    using PixelMeasure = std::function<Vector2(const TextRun& style, std::string_view piece, float pixels)>;

    // A run placed in the rectangle; `offset` is its top-left corner from the
    // rectangle's top-left, in pixels, x to the right and y downward.
    struct Placed {
        TextRun run;
        Vector2 offset;
        Vector2 size;
    };

    struct Options {
        TextAnchor alignment = TextAnchor::MiddleCenter;
        bool wrap = true;
        bool truncate = false;
    };

    // The lines as placed, with the size of the whole block and whether lines were left out.
    struct Block {
        std::vector<Placed> placed;
        float width = 0.0f;   // of the widest line
        float height = 0.0f;  // of the lines kept
        bool truncated = false;
    };

    static Block Arrange(const std::vector<TextRun>& runs, const Rect& rect, const Options& options,
                         const Measure& measure);
    static std::vector<Placed> Layout(const std::vector<TextRun>& runs, const Rect& rect, TextAnchor alignment,
                                      const Measure& measure) {
        return Arrange(runs, rect, {alignment, true, false}, measure).placed;
    }

    // A label of the draw list as the window draws it: its markup read, fitted to its font
    // size (best fit: the largest whole pixel size from its smallest up that fits), and,
    // for a focused input field, one line scrolled so that the caret at its end shows.
    // Each placed run's `size` field holds its font size in pixels.
    struct Label {
        std::vector<Placed> placed;
        float fontPixels = 0.0f;
        bool fits = false;     // the whole text lies inside the rectangle
        bool clipped = false;  // scrolled: drawn cut to the rectangle
        std::optional<Rect> caret;  // from the rectangle's top-left, y downward
    };
    static Label LayoutLabel(const UIDrawItem& item, const PixelMeasure& measure);
};

}  // namespace engine
