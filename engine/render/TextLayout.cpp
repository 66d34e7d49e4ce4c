/*
 * Breaks styled runs into lines and places them in a rectangle. Breaker cuts runs into words,
 * spaces and newlines and collects the lines; Arrange drops the lines that do not fit if asked,
 * then aligns the rest. LayoutLabel sits on top: it parses the markup, may call Arrange repeatedly
 * to find a font size, and adds the caret of an input field. Text sizes come from the caller's
 * measure function, so the same code works with any font source.
 */
#include "engine/render/TextLayout.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/render/RichText.h"
#include "engine/render/UIDrawItem.h"

namespace engine {

namespace {

struct Piece {
    TextRun run;  // text and style
    Vector2 size;
};

struct Line {
    std::vector<Piece> pieces;
    float width = 0.0f;
    float height = 0.0f;
};

bool IsSpace(char c) { return c == ' ' || c == '\t'; }

// Sizes within half a pixel of the rectangle's count as inside it.
constexpr float kSlack = 0.5f;

// Builds lines from tokens. Call Add for the runs in order, then Finish once, which moves the
// lines out. Spaces are held in pendingSpace_ until the next word or newline shows whether they
// belong to the line.
class Breaker {
public:
    Breaker(float maxWidth, const TextLayout::Measure& measure) : maxWidth_(maxWidth), measure_(measure) {}

    void Add(const TextRun& run) {
        const std::string& s = run.text;
        size_t i = 0;
        while (i < s.size()) {
            if (s[i] == '\r') {
                ++i;
                continue;
            }
            if (s[i] == '\n') {
                EndLine(run);
                ++i;
                continue;
            }
            // A token is a stretch of only spaces or only other characters; newlines and carriage
            // returns end it.
            size_t j = i;
            bool space = IsSpace(s[i]);
            while (j < s.size() && s[j] != '\n' && s[j] != '\r' && IsSpace(s[j]) == space) ++j;
            std::string_view token(s.data() + i, j - i);
            if (space) AddSpace(run, token);
            else AddWord(run, token);
            i = j;
        }
    }

    std::vector<Line> Finish() {
        // Text that ends in a newline gets no extra empty line, because line_ is empty again by
        // then.
        if (!line_.pieces.empty()) Push();  // trailing spaces are dropped
        return std::move(lines_);
    }

private:
    void AddSpace(const TextRun& run, std::string_view token) {
        pendingSpace_ = Piece{Styled(run, token), measure_(run, token)};
        hasPendingSpace_ = true;
    }

    void AddWord(const TextRun& run, std::string_view token) {
        Vector2 size = measure_(run, token);
        float spaceWidth = hasPendingSpace_ ? pendingSpace_.size.x : 0.0f;
        // At a width of 100, a line of 60, a space of 5 and a word of 40 make 105, so the word
        // starts the next line. An empty line takes a word of any width; otherwise an overlong
        // word would push an empty line first.
        if (!line_.pieces.empty() && line_.width + spaceWidth + size.x > maxWidth_) {
            hasPendingSpace_ = false;
            Push();  // the spaces before the word that did not fit go with the break
        }
        if (hasPendingSpace_) {
            Append(pendingSpace_);
            hasPendingSpace_ = false;
        }
        Append(Piece{Styled(run, token), size});
    }

    void EndLine(const TextRun& run) {
        // Spaces before a written newline stay and count toward the line's width, unlike those at
        // a wrap.
        if (hasPendingSpace_) {
            Append(pendingSpace_);
            hasPendingSpace_ = false;
        }
        // An empty line has no piece to give it a height, so the style of the run holding the
        // newline does.
        if (line_.pieces.empty()) line_.height = measure_(run, {}).y;
        Push();
    }

    // Neighbours of equal style become one piece whose width is the sum of the measured parts; the
    // line grows either way.
    void Append(const Piece& p) {
        if (!line_.pieces.empty() && line_.pieces.back().run.SameStyle(p.run)) {
            line_.pieces.back().run.text += p.run.text;
            line_.pieces.back().size.x += p.size.x;
            line_.pieces.back().size.y = std::max(line_.pieces.back().size.y, p.size.y);
        } else {
            line_.pieces.push_back(p);
        }
        line_.width += p.size.x;
        line_.height = std::max(line_.height, p.size.y);
    }

    void Push() {
        lines_.push_back(std::move(line_));
        // Moving leaves the old width and height in place, so the line must be reset before the
        // next word is added.
        line_ = Line{};
    }

    static TextRun Styled(const TextRun& run, std::string_view text) {
        TextRun r = run;
        r.text = std::string(text);
        return r;
    }

    float maxWidth_;
    // Held by reference, so the function must outlive the breaker.
    const TextLayout::Measure& measure_;
    std::vector<Line> lines_;
    Line line_;
    Piece pendingSpace_;
    bool hasPendingSpace_ = false;
};

}  // namespace

TextLayout::Block TextLayout::Arrange(const std::vector<TextRun>& runs, const Rect& rect, const Options& options,
                                      const Measure& measure) {
    // An infinite width turns wrapping off, leaving only written newlines. A negative width counts
    // as zero, which puts each word on its own line.
    const float maxWidth = options.wrap ? std::max(rect.width, 0.0f) : std::numeric_limits<float>::infinity();
    Breaker breaker(maxWidth, measure);
    for (const TextRun& run : runs) breaker.Add(run);
    std::vector<Line> lines = breaker.Finish();

    Block block;
    if (options.truncate) {
        // Only whole lines that end inside the rectangle are kept.
        float kept = 0.0f;
        size_t n = 0;
        while (n < lines.size() && kept + lines[n].height <= rect.height + kSlack) kept += lines[n++].height;
        // Set before the surplus lines are cut, since the best-fit search relies on it to reject a
        // size.
        block.truncated = n < lines.size();
        lines.resize(n);
    }
    for (const Line& l : lines) {
        block.height += l.height;
        block.width = std::max(block.width, l.width);
    }
    // The alignment value is read as a 3 by 3 grid, row by row: 5 gives column 2 and row 1, right
    // and middle.
    const int a = static_cast<int>(options.alignment);
    const int column = a % 3;  // left, centre, right
    const int row = a / 3;     // upper, middle, lower
    const float total = block.height;
    // Block taller than the rectangle gives a negative start when centred: 120 in 100 starts at
    // -10 and overflows equally at both ends.
    float y = row == 0 ? 0.0f : row == 1 ? (rect.height - total) * 0.5f : rect.height - total;

    for (const Line& l : lines) {
        float x = column == 0 ? 0.0f : column == 1 ? (rect.width - l.width) * 0.5f : rect.width - l.width;
        for (const Piece& p : l.pieces) {
            // Pieces of one line share its baseline area: smaller ones sit at its bottom.
            block.placed.push_back({p.run, {x, y + (l.height - p.size.y)}, p.size});
            x += p.size.x;
        }
        y += l.height;
    }
    return block;
}

TextLayout::Label TextLayout::LayoutLabel(const UIDrawItem& item, const PixelMeasure& measure) {
    const Rect area(0.0f, 0.0f, item.rect.width, item.rect.height);
    const std::vector<TextRun> parsed = RichText::Parse(item.text, item.color, item.richText);
    Options options;
    options.alignment = item.alignment;
    // A field being typed in keeps to one line and scrolls instead.
    options.wrap = item.horizontalOverflow == HorizontalWrapMode::Wrap && !item.caret;
    options.truncate = item.verticalOverflow == VerticalWrapMode::Truncate;

    // The runs at a base size: sized runs keep their share of it.
    auto at = [&](float pixels) {
        // With a label of 20 pixels tried at 10, the scale is 0.5, so a run that would be 30
        // pixels is measured at 15.
        const float scale = item.fontPixels > 0.0f ? pixels / item.fontPixels : 1.0f;
        std::vector<TextRun> runs = parsed;
        for (TextRun& r : runs) r.size = (r.size > 0.0f ? r.size * item.fontUnitPixels : item.fontPixels) * scale;
        return runs;
    };
    // Hands over the pixel size that `at` stored in the run; runs straight from the parser would
    // still carry font units.
    const Measure sized = [&](const TextRun& run, std::string_view piece) { return measure(run, piece, run.size); };
    auto fits = [&](const Block& b) {
        return !b.truncated && b.width <= area.width + kSlack && b.height <= area.height + kSlack;
    };

    float pixels = item.fontPixels;
    Block block;
    if (item.minFontPixels > 0.0f && item.minFontPixels < item.fontPixels) {
        // The largest whole size that fits; the smallest when none does.
        int lo = std::max(1, static_cast<int>(std::lround(item.minFontPixels)));
        int hi = std::max(lo, static_cast<int>(std::lround(item.fontPixels)));
        int best = lo;
        // Binary search, which takes it that a size fits whenever a larger one does. From 10 to 20
        // it tries 15 first; if that fits, it goes on with 16 to 20.
        while (lo <= hi) {
            const int mid = lo + (hi - lo) / 2;
            if (fits(Arrange(at(static_cast<float>(mid)), area, options, sized))) {
                best = mid;
                lo = mid + 1;
            } else {
                hi = mid - 1;
            }
        }
        pixels = static_cast<float>(best);
    }
    // The search keeps only the size, so the chosen one is laid out once more.
    block = Arrange(at(pixels), area, options, sized);

    Label label;
    label.fontPixels = pixels;
    label.fits = fits(block);
    label.placed = std::move(block.placed);
    if (!item.caret) return label;

    // The caret stands after the last piece (at the line's start when there is none) and
    // is kept inside the rectangle by moving the whole line.
    const float lineHeight = measure(parsed.empty() ? TextRun{} : parsed.back(), {}, pixels).y;
    // 8% of the font size but at least 2 pixels: 20 gives 2, 50 gives 4.
    const float caretWidth = std::max(2.0f, std::round(pixels * 0.08f));
    Vector2 caretAt;
    if (label.placed.empty()) {
        const int column = static_cast<int>(item.alignment) % 3;
        const int row = static_cast<int>(item.alignment) / 3;
        caretAt = {column == 0 ? 0.0f : column == 1 ? area.width * 0.5f : area.width - caretWidth,
                   row == 0 ? 0.0f : row == 1 ? (area.height - lineHeight) * 0.5f : area.height - lineHeight};
    } else {
        const Placed& last = label.placed.back();
        // The caret's bottom meets the bottom of the last piece, even when that piece has another
        // size.
        caretAt = {last.offset.x + last.size.x, last.offset.y + last.size.y - lineHeight};
    }
    float shift = 0.0f;
    // In a width of 200, a caret 2 wide at 210 gives a shift of -12, which puts its right edge on
    // the border.
    if (caretAt.x + caretWidth > area.width) shift = area.width - caretWidth - caretAt.x;
    else if (!label.placed.empty() && label.placed.front().offset.x < 0.0f) {
        // Text that begins left of the rectangle moves right, but no further than the caret has
        // room for.
        shift = std::min(-label.placed.front().offset.x, area.width - caretWidth - caretAt.x);
    }
    if (shift != 0.0f) {
        for (Placed& p : label.placed) p.offset.x += shift;
        label.clipped = true;
    }
    // In a rectangle narrower than the caret, the caret stays at the left edge.
    caretAt.x = std::max(0.0f, caretAt.x + shift);
    label.caret = Rect(caretAt.x, caretAt.y, caretWidth, lineHeight);
    return label;
}

}  // namespace engine
