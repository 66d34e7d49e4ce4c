/*
 * Translates between key names and KeyCode values by scanning two constant tables from top to
 * bottom. Parse tries a lone digit first, then the main table, then the aliases, ignoring ASCII
 * case in both tables. NameOf searches the main table only, so an alias can be read but is not
 * given back as a name.
 */
#include "engine/script/KeyNames.h"

#include <utility>

namespace engine {

namespace {

struct Entry {
    std::string_view name;
    KeyCode key;
};

// NameOf returns the spelling exactly as it stands here, so a key added to this table works in
// both directions.
constexpr Entry kKeys[] = {
    {"Backspace", KeyCode::Backspace},
    {"Tab", KeyCode::Tab},
    {"Clear", KeyCode::Clear},
    {"Return", KeyCode::Return},
    {"Pause", KeyCode::Pause},
    {"Escape", KeyCode::Escape},
    {"Space", KeyCode::Space},
    {"Exclaim", KeyCode::Exclaim},
    {"Quote", KeyCode::Quote},
    {"Comma", KeyCode::Comma},
    {"Minus", KeyCode::Minus},
    {"Period", KeyCode::Period},
    {"Slash", KeyCode::Slash},
    {"Alpha0", KeyCode::Alpha0},
    {"Alpha1", KeyCode::Alpha1},
    {"Alpha2", KeyCode::Alpha2},
    {"Alpha3", KeyCode::Alpha3},
    {"Alpha4", KeyCode::Alpha4},
    {"Alpha5", KeyCode::Alpha5},
    {"Alpha6", KeyCode::Alpha6},
    {"Alpha7", KeyCode::Alpha7},
    {"Alpha8", KeyCode::Alpha8},
    {"Alpha9", KeyCode::Alpha9},
    {"Semicolon", KeyCode::Semicolon},
    {"Equals", KeyCode::Equals},
    {"LeftBracket", KeyCode::LeftBracket},
    {"Backslash", KeyCode::Backslash},
    {"RightBracket", KeyCode::RightBracket},
    {"BackQuote", KeyCode::BackQuote},
    {"A", KeyCode::A},
    {"B", KeyCode::B},
    {"C", KeyCode::C},
    {"D", KeyCode::D},
    {"E", KeyCode::E},
    {"F", KeyCode::F},
    {"G", KeyCode::G},
    {"H", KeyCode::H},
    {"I", KeyCode::I},
    {"J", KeyCode::J},
    {"K", KeyCode::K},
    {"L", KeyCode::L},
    {"M", KeyCode::M},
    {"N", KeyCode::N},
    {"O", KeyCode::O},
    {"P", KeyCode::P},
    {"Q", KeyCode::Q},
    {"R", KeyCode::R},
    {"S", KeyCode::S},
    {"T", KeyCode::T},
    {"U", KeyCode::U},
    {"V", KeyCode::V},
    {"W", KeyCode::W},
    {"X", KeyCode::X},
    {"Y", KeyCode::Y},
    {"Z", KeyCode::Z},
    {"Delete", KeyCode::Delete},
    {"KeypadEnter", KeyCode::KeypadEnter},
    {"UpArrow", KeyCode::UpArrow},
    {"DownArrow", KeyCode::DownArrow},
    {"RightArrow", KeyCode::RightArrow},
    {"LeftArrow", KeyCode::LeftArrow},
    {"Insert", KeyCode::Insert},
    {"Home", KeyCode::Home},
    {"End", KeyCode::End},
    {"PageUp", KeyCode::PageUp},
    {"PageDown", KeyCode::PageDown},
    {"F1", KeyCode::F1},
    {"F2", KeyCode::F2},
    {"F3", KeyCode::F3},
    {"F4", KeyCode::F4},
    {"F5", KeyCode::F5},
    {"F6", KeyCode::F6},
    {"F7", KeyCode::F7},
    {"F8", KeyCode::F8},
    {"F9", KeyCode::F9},
    {"F10", KeyCode::F10},
    {"F11", KeyCode::F11},
    {"F12", KeyCode::F12},
    {"RightShift", KeyCode::RightShift},
    {"LeftShift", KeyCode::LeftShift},
    {"RightControl", KeyCode::RightControl},
    {"LeftControl", KeyCode::LeftControl},
    {"RightAlt", KeyCode::RightAlt},
    {"LeftAlt", KeyCode::LeftAlt},
};

// Extra spellings for input only: "esc" parses to Escape, and NameOf then gives "Escape".
constexpr Entry kAliases[] = {
    {"Back", KeyCode::Escape},
    {"Esc", KeyCode::Escape},
    {"Enter", KeyCode::Return},
};

// Folds ASCII letters without consulting the locale; other bytes pass through unchanged.
char Lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool SameIgnoringCase(std::string_view a, std::string_view b) {
    // Equal sizes keep b[i] in range below, and stop a prefix such as "Esc" from matching
    // "Escape".
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (Lower(a[i]) != Lower(b[i])) return false;
    }
    return true;
}

}  // namespace

std::optional<KeyCode> KeyNames::Parse(std::string_view name) {
    // The table lists digits only as "Alpha0" to "Alpha9", so a bare digit is worked out here.
    // This relies on the ten codes being consecutive: "7" gives Alpha0 + 7, which is Alpha7.
    if (name.size() == 1 && name[0] >= '0' && name[0] <= '9') {
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (name[0] - '0'));
    }
    for (const Entry& e : kKeys) {
        if (SameIgnoringCase(e.name, name)) return e.key;
    }
    for (const Entry& e : kAliases) {
        if (SameIgnoringCase(e.name, name)) return e.key;
    }
    // An empty name ends here too, since no entry has one.
    return std::nullopt;
}

std::string KeyNames::NameOf(KeyCode key) {
    for (const Entry& e : kKeys) {
        if (e.key == key) return std::string(e.name);
    }
    // Parse does not reverse this fallback: a longer number matches no entry, and a single digit
    // means an Alpha key.
    return std::to_string(static_cast<int>(key));
}

}  // namespace engine
