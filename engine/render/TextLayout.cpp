#include "engine/render/TextLayout.h"

#include <algorithm>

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
        if (hasPendingSpace_) {
            Append(pendingSpace_);
            hasPendingSpace_ = false;
        }
        if (line_.pieces.empty()) line_.height = measure_(run, {}).y;
        Push();
    }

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
        line_ = Line{};
    }

    static TextRun Styled(const TextRun& run, std::string_view text) {
        TextRun r = run;
        r.text = std::string(text);
        return r;
    }

    float maxWidth_;
    const TextLayout::Measure& measure_;
    std::vector<Line> lines_;
    Line line_;
    Piece pendingSpace_;
    bool hasPendingSpace_ = false;
};

}  // namespace

std::vector<TextLayout::Placed> TextLayout::Layout(const std::vector<TextRun>& runs, const Rect& rect,
                                                   TextAnchor alignment, const Measure& measure) {
    Breaker breaker(std::max(rect.width, 0.0f), measure);
    for (const TextRun& run : runs) breaker.Add(run);
    std::vector<Line> lines = breaker.Finish();

    float total = 0.0f;
    for (const Line& l : lines) total += l.height;
    const int a = static_cast<int>(alignment);
    const int column = a % 3;  // left, centre, right
    const int row = a / 3;     // upper, middle, lower
    float y = row == 0 ? 0.0f : row == 1 ? (rect.height - total) * 0.5f : rect.height - total;

    std::vector<Placed> placed;
    for (const Line& l : lines) {
        float x = column == 0 ? 0.0f : column == 1 ? (rect.width - l.width) * 0.5f : rect.width - l.width;
        for (const Piece& p : l.pieces) {
            // Pieces of one line share its baseline area: smaller ones sit at its bottom.
            placed.push_back({p.run, {x, y + (l.height - p.size.y)}, p.size});
            x += p.size.x;
        }
        y += l.height;
    }
    return placed;
}

}  // namespace engine
