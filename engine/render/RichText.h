#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/render/TextRun.h"

namespace engine {

// Reads the markup of a rich-text label into runs of one colour and style. Known tags:
// <color=#RGB>, <color=#RGBA>, <color=#RRGGBB>, <color=#RRGGBBAA>, <color=name> (also with the value in
// quotes) and </color>, <b></b>, <i></i>, <size=N></size>. Tags nest; a closing tag closes
// the latest open one of its kind. Anything else (an unknown tag, a colour that does not
// read, a closing tag with nothing open) is shown as written. A tag colour replaces the
// label's colour but keeps its alpha as a factor, so fading a label fades its tags too.
class RichText {
public:
    static std::vector<TextRun> Parse(std::string_view text, const Color& base, bool rich = true);
    // The text without its markup.
    static std::string Strip(std::string_view text);
    // A colour as rich text writes it: "#RGB", "#RRGGBB", "#RRGGBBAA" or a name.
    static std::optional<Color> ParseColor(std::string_view value);
};

}  // namespace engine
