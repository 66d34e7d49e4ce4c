#pragma once

#include <string>
#include <string_view>

namespace engine {

// The text as valid UTF-8: every byte that does not belong to a well-formed character
// (a stray continuation byte, a cut-off or overlong sequence, a surrogate, a code point
// past U+10FFFF) becomes U+FFFD; valid text comes back unchanged.
std::string ValidUtf8(std::string_view text);

}  // namespace engine
