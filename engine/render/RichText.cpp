/*
 * Turns marked-up label text into styled runs in one pass from left to right. Parse keeps a list
 * of the tags now open; each stretch of plain text is appended in the style that list gives at
 * that moment. A tag that is not accepted leaves the list alone and is appended as text.
 * ParseColor reads the colour values, and Strip joins the text of the parsed runs.
 */
#include "engine/render/RichText.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace engine {

namespace {

// The cast to unsigned char matters: tolower is undefined for negative values, which bytes outside
// ASCII can be where char is signed.
std::string Lower(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Only a matching pair is removed. The size test keeps a lone quote character from counting as
// both ends.
std::string_view Unquote(std::string_view v) {
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front()) {
        return v.substr(1, v.size() - 2);
    }
    return v;
}

// One open tag. `color` and `size` carry meaning only for the kind of the same name.
struct Style {
    enum class Kind { Color, Bold, Italic, Size };
    Kind kind;
    Color color;
    float size = 0.0f;
};

}  // namespace

std::optional<Color> RichText::ParseColor(std::string_view value) {
    value = Unquote(value);
    if (!value.empty() && value.front() == '#') {
        std::string_view hex = value.substr(1);
        if (hex.size() != 3 && hex.size() != 4 && hex.size() != 6 && hex.size() != 8) return std::nullopt;
        for (char c : hex) {
            if (HexDigit(c) < 0) return std::nullopt;
        }
        // Channels that are not given stay at 1, so the forms without alpha are opaque.
        float ch[4] = {1.0f, 1.0f, 1.0f, 1.0f};
        if (hex.size() <= 4) {
            // Multiplying by 17 doubles the digit: 8 becomes 136, the same as 88 in the long form,
            // and F becomes 255.
            for (size_t i = 0; i < hex.size(); ++i) ch[i] = static_cast<float>(HexDigit(hex[i]) * 17) / 255.0f;
        } else {
            for (size_t i = 0; i < hex.size() / 2; ++i) {
                ch[i] = static_cast<float>(HexDigit(hex[2 * i]) * 16 + HexDigit(hex[2 * i + 1])) / 255.0f;
            }
        }
        return Color(ch[0], ch[1], ch[2], ch[3]);
    }
    // "green" is the half-bright shade here and "lime" the full one, so "green" differs from
    // Color::green().
    static const struct {
        const char* name;
        Color color;
    } kNames[] = {
        {"black", Color::black()},        {"white", Color::white()},
        {"red", Color::red()},            {"green", Color(0.0f, 128.0f / 255.0f, 0.0f)},
        {"lime", Color::green()},         {"blue", Color::blue()},
        {"yellow", Color(1.0f, 1.0f, 0.0f)}, {"cyan", Color::cyan()},
        {"aqua", Color::cyan()},          {"magenta", Color::magenta()},
        {"fuchsia", Color::magenta()},    {"grey", Color(128.0f / 255.0f, 128.0f / 255.0f, 128.0f / 255.0f)},
        {"gray", Color(128.0f / 255.0f, 128.0f / 255.0f, 128.0f / 255.0f)},
        {"orange", Color(1.0f, 165.0f / 255.0f, 0.0f)},
        {"purple", Color(128.0f / 255.0f, 0.0f, 128.0f / 255.0f)},
        {"brown", Color(165.0f / 255.0f, 42.0f / 255.0f, 42.0f / 255.0f)},
        {"silver", Color(192.0f / 255.0f, 192.0f / 255.0f, 192.0f / 255.0f)},
        {"maroon", Color(128.0f / 255.0f, 0.0f, 0.0f)},
        {"navy", Color(0.0f, 0.0f, 128.0f / 255.0f)},
        {"olive", Color(128.0f / 255.0f, 128.0f / 255.0f, 0.0f)},
        {"teal", Color(0.0f, 128.0f / 255.0f, 128.0f / 255.0f)},
    };
    std::string name = Lower(value);
    for (const auto& n : kNames) {
        if (name == n.name) return n.color;
    }
    return std::nullopt;
}

std::vector<TextRun> RichText::Parse(std::string_view text, const Color& base, bool rich) {
    std::vector<TextRun> runs;
    std::vector<Style> open;
    // Rebuilds the style from the base by replaying the open tags, oldest first, so the latest
    // colour or size wins. Alpha is taken from that one tag times the base: 0.5 in a label at 0.5
    // gives 0.25, however deep the nesting.
    auto current = [&] {
        TextRun r;
        r.color = base;
        for (const Style& s : open) {
            switch (s.kind) {
                case Style::Kind::Color: r.color = Color(s.color.r, s.color.g, s.color.b, s.color.a * base.a); break;
                case Style::Kind::Bold: r.bold = true; break;
                case Style::Kind::Italic: r.italic = true; break;
                case Style::Kind::Size: r.size = s.size; break;
            }
        }
        return r;
    };
    // Joins text to the last run when the style is equal, so "a<b></b>c" yields a single run "ac".
    auto append = [&](std::string_view piece) {
        if (piece.empty()) return;
        TextRun r = current();
        if (!runs.empty() && runs.back().SameStyle(r)) {
            runs.back().text += piece;
        } else {
            r.text = std::string(piece);
            runs.push_back(std::move(r));
        }
    };
    // Reads the tag at text[0] == '<'; true when it was markup (and is consumed).
    auto readTag = [&](std::string_view tag) -> bool {
        // Cuts off the angle brackets; the caller passes a tag that has both.
        std::string_view body = tag.substr(1, tag.size() - 2);
        bool closing = !body.empty() && body.front() == '/';
        if (closing) body.remove_prefix(1);
        std::string_view name = body;
        std::string_view value;
        if (auto eq = body.find('='); eq != std::string_view::npos) {
            name = body.substr(0, eq);
            value = body.substr(eq + 1);
        }
        std::string key = Lower(name);
        Style::Kind kind;
        if (key == "color" || key == "colour") kind = Style::Kind::Color;
        else if (key == "b") kind = Style::Kind::Bold;
        else if (key == "i") kind = Style::Kind::Italic;
        else if (key == "size") kind = Style::Kind::Size;
        else return false;
        if (closing) {
            if (!value.empty()) return false;
            // Searches from the newest tag, and may remove one from the middle of the list: after
            // "<b><i></b>" italic is still open.
            auto it = std::find_if(open.rbegin(), open.rend(), [kind](const Style& s) { return s.kind == kind; });
            if (it == open.rend()) return false;
            // A reverse iterator's base() points one element further on, so stepping once more
            // first yields the element that was found.
            open.erase(std::next(it).base());
            return true;
        }
        Style s{kind, Color(), 0.0f};
        if (kind == Style::Kind::Color) {
            auto c = ParseColor(value);
            if (!c) return false;
            s.color = *c;
        } else if (kind == Style::Kind::Size) {
            std::string_view v = Unquote(value);
            float size = 0.0f;
            auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), size);
            // The number must use up the whole value, so "12px" is refused. Writing the test as
            // !(size > 0) also refuses NaN, and the upper limit refuses infinity.
            if (ec != std::errc() || end != v.data() + v.size() || !(size > 0.0f) || size > 10000.0f) return false;
            s.size = size;
        } else if (!value.empty()) {
            return false;
        }
        open.push_back(s);
        return true;
    };

    size_t i = 0;
    size_t plainStart = 0;
    // With `rich` off the loop is skipped and the final append takes the whole text as one run.
    while (rich && i < text.size()) {
        if (text[i] != '<') {
            ++i;
            continue;
        }
        size_t close = text.find('>', i + 1);
        if (close == std::string_view::npos) break;
        size_t nextOpen = text.find('<', i + 1);
        // Another '<' before the '>' means this one is plain text: in "a < b <i>" the scan
        // restarts at "<i>". plainStart stays put, so the skipped part is still appended later.
        if (nextOpen != std::string_view::npos && nextOpen < close) {
            i = nextOpen;
            continue;
        }
        // The text before the tag keeps the style it was written in.
        append(text.substr(plainStart, i - plainStart));
        std::string_view tag = text.substr(i, close - i + 1);
        // Each refusal in readTag comes before `open` is changed, so the tag's own characters take
        // the surrounding style.
        if (!readTag(tag)) append(tag);
        plainStart = close + 1;
        i = close + 1;
    }
    // Picks up what follows the last complete tag, including a '<' that is never closed.
    append(text.substr(plainStart));
    return runs;
}

// The base colour has no effect on the text, so white is as good as any other.
std::string RichText::Strip(std::string_view text) {
    std::string out;
    for (const TextRun& r : Parse(text, Color::white(), true)) out += r.text;
    return out;
}

}  // namespace engine
