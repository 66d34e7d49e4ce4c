/*
 * Copies text while replacing malformed bytes: ValidUtf8 asks CharacterLength about each position,
 * and a result of 0 becomes one replacement character.
 */
#include "engine/text/Utf8.h"

#include <cstddef>

namespace engine {

namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

bool IsContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// The length of the well-formed character at the start of `s`, or 0 when there is none.
std::size_t CharacterLength(std::string_view s) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
    // Needs a non-empty view, which the loop in ValidUtf8 guarantees.
    const unsigned char lead = byte(0);
    if (lead < 0x80) return 1;
    std::size_t length = 0;
    char32_t code = 0;
    // 0xC0 and 0xC1 could only start overlong pairs, so the overlong test below can skip length 2.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        code = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        code = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        code = lead & 0x07;
    } else {
        return 0;
    }
    if (s.size() < length) return 0;
    for (std::size_t i = 1; i < length; ++i) {
        if (!IsContinuation(byte(i))) return 0;
        code = (code << 6) | (byte(i) & 0x3F);
    }
    const bool overlong = (length == 3 && code < 0x800) || (length == 4 && code < 0x10000);
    const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
    if (overlong || surrogate || code > 0x10FFFF) return 0;
    return length;
}

}  // namespace

std::string ValidUtf8(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        if (std::size_t length = CharacterLength(text.substr(i))) {
            out.append(text.substr(i, length));
            i += length;
        } else {
            out.append(kReplacement);
            // Advances one byte only, so a good character after a broken one survives: E2 82 41
            // gives two replacements and then "A".
            ++i;
        }
    }
    return out;
}

}  // namespace engine
