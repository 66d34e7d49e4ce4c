/*
 * Builds a two-way lookup between enumerator names and values, either from the enumerator list as
 * source text or from ready entries. Both constructors fill entries_ and then call Index(), which
 * derives the name map and, for small non-negative values, a direct table by value. Parse uses the
 * first and Name the second, falling back to a scan.
 */
#include "engine/core/EnumTable.h"

#include <cctype>
#include <cstdlib>
#include <stdexcept>

namespace engine {

namespace {

std::string_view Trim(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    return s;
}

long long Literal(std::string_view text) {
    std::string s(Trim(text));
    size_t shift = s.find("<<");
    if (shift != std::string::npos) {
        // Each side is read as a literal of its own: "1 << 3" gives 1 and 3, so 8.
        return Literal(s.substr(0, shift)) << Literal(s.substr(shift + 2));
    }
    if (s.size() > 2 && s[0] == '(' && s.back() == ')') return Literal(s.substr(1, s.size() - 2));
    char* end = nullptr;
    long long v = std::strtoll(s.c_str(), &end, 0);
    // Text left after the number is an error, so a value naming another enumerator throws. Empty
    // text needs its own test because strtoll leaves end on the terminator.
    if (s.empty() || *end != '\0') throw std::invalid_argument("enum value is not a literal: " + s);
    return v;
}

}  // namespace

EnumTable::EnumTable(std::string_view declaration) {
    long long next = 0;
    while (!declaration.empty()) {
        size_t comma = declaration.find(',');
        std::string_view item = Trim(declaration.substr(0, comma));
        declaration = comma == std::string_view::npos ? std::string_view() : declaration.substr(comma + 1);
        // Allows for a trailing comma in the list.
        if (item.empty()) continue;
        size_t eq = item.find('=');
        std::string name(Trim(item.substr(0, eq)));
        long long value = next;
        if (eq != std::string_view::npos) value = Literal(item.substr(eq + 1));
        entries_.push_back({static_cast<int>(value), std::move(name)});
        next = value + 1;
    }
    Index();
}

EnumTable::EnumTable(std::vector<EnumEntry> entries) : entries_(std::move(entries)) { Index(); }

void EnumTable::Index() {
    int maxValue = -1;
    for (size_t i = 0; i < entries_.size(); ++i) {
        // The keys are views of the names in entries_, which must not change afterwards. emplace
        // keeps the first entry when a name is repeated.
        byName_.emplace(entries_[i].name, static_cast<int>(entries_[i].value));
        // -2 is final: one value outside 0 to 4096 rules out the direct table, which bounds its
        // size at 4097 slots.
        if (entries_[i].value < 0 || entries_[i].value > 4096) maxValue = -2;
        if (maxValue != -2 && entries_[i].value > maxValue) maxValue = entries_[i].value;
    }
    if (maxValue >= 0) {
        byValue_.assign(static_cast<size_t>(maxValue) + 1, -1);
        for (size_t i = 0; i < entries_.size(); ++i) {
            int& slot = byValue_[static_cast<size_t>(entries_[i].value)];
            // The first entry with a value keeps the slot, matching the order of the scan in Name.
            if (slot < 0) slot = static_cast<int>(i);
        }
    }
}

std::optional<int> EnumTable::Parse(std::string_view name) const {
    auto it = byName_.find(name);
    if (it == byName_.end()) return std::nullopt;
    return it->second;
}

const std::string* EnumTable::Name(int value) const {
    if (!byValue_.empty()) {
        if (value < 0 || value >= static_cast<int>(byValue_.size()) || byValue_[value] < 0) return nullptr;
        return &entries_[static_cast<size_t>(byValue_[value])].name;
    }
    for (const auto& e : entries_) {
        if (e.value == value) return &e.name;
    }
    return nullptr;
}

}  // namespace engine
