#include "engine/io/Json.h"

namespace engine {

std::size_t JsonTooDeepAt(std::string_view text) {
    int depth = 0;
    bool inString = false;
    bool escaped = false;
    // Brackets inside strings do not count. A text that is not JSON at all is left for the
    // parser to refuse.
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (escaped) escaped = false;
            else if (c == '\\') escaped = true;
            else if (c == '"') inString = false;
            continue;
        }
        switch (c) {
            case '"': inString = true; break;
            case '[':
            case '{':
                if (++depth > kMaxJsonDepth) return i + 1;
                break;
            case ']':
            case '}': --depth; break;
            default: break;
        }
    }
    return 0;
}

}  // namespace engine
