/*
 * Trims ASCII white space from both ends of a name and cuts it by characters rather than bytes,
 * working on a view until the final copy.
 */
#include "game/shell/PlayerName.h"

namespace {

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }
// UTF-8 bytes after a character's first have the top bits 10.
bool IsContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0u) == 0x80u; }

}  // namespace

std::string PlayerName::Clean(std::string_view name) {
    while (!name.empty() && IsSpace(name.front())) name.remove_prefix(1);
    while (!name.empty() && IsSpace(name.back())) name.remove_suffix(1);
    int characters = 0;
    size_t end = 0;
    for (; end < name.size(); ++end) {
        if (IsContinuation(name[end])) continue;
        // Stops at the first byte of the 17th character, so the 16th keeps all its bytes. Sixteen
        // two-byte characters give 32 bytes.
        if (characters == kMaxLength) break;
        ++characters;
    }
    std::string cut(name.substr(0, end));
    // Cutting may leave white space at the new end.
    while (!cut.empty() && IsSpace(cut.back())) cut.pop_back();
    return cut;
}
