#pragma once

#include <string>

#include "engine/math/Color.h"

namespace engine {

// A piece of text in one colour and style. `size` is in the label's font units (0: the
// label's own size).
struct TextRun {
    std::string text;
    Color color;
    bool bold = false;
    bool italic = false;
    float size = 0.0f;

    bool SameStyle(const TextRun& o) const {
        return color == o.color && bold == o.bold && italic == o.italic && size == o.size;
    }
};

}  // namespace engine
