#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

struct EnumEntry {
    int value;
    std::string name;
};

// Names and values of an enumeration, for parsing names and printing values.
class EnumTable {
public:
    // From the enumerator list as written: "A, B = 5, C" (C is 6). Values may be
    // decimal or hex literals, or "X << N".
    explicit EnumTable(std::string_view declaration);
    explicit EnumTable(std::vector<EnumEntry> entries);
    EnumTable(const EnumTable&) = delete;  // the name index points into entries_
    EnumTable& operator=(const EnumTable&) = delete;

    const std::vector<EnumEntry>& entries() const { return entries_; }
    int size() const { return static_cast<int>(entries_.size()); }
    // Exact, case-sensitive.
    std::optional<int> Parse(std::string_view name) const;
    // The first name with that value, or null.
    const std::string* Name(int value) const;

private:
    void Index();

    std::vector<EnumEntry> entries_;
    std::unordered_map<std::string_view, int> byName_;
    std::vector<int> byValue_;  // entry index per value, for dense tables
};

// Found by argument-dependent lookup on a pointer to the enum (see ENGINE_ENUM).
template <class E>
const EnumTable& EnumTableFor() {
    return EnumTableOf(static_cast<E*>(nullptr));
}

// The value's name, or its number when no name has it.
template <class E>
std::string EnumToString(E value) {
    const std::string* name = EnumTableFor<E>().Name(static_cast<int>(value));
    return name ? *name : std::to_string(static_cast<int>(value));
}

template <class E>
std::optional<E> EnumFromName(std::string_view name) {
    auto v = EnumTableFor<E>().Parse(name);
    if (!v) return std::nullopt;
    return static_cast<E>(*v);
}

template <class E>
int EnumCount() {
    return EnumTableFor<E>().size();
}

}  // namespace engine

// Declares `enum class Name { ... }` with a name table, at namespace scope.
#define ENGINE_ENUM(Name, ...)                                             \
    enum class Name { __VA_ARGS__ };                                       \
    inline const ::engine::EnumTable& EnumTableOf(Name*) {                 \
        static const ::engine::EnumTable table(#__VA_ARGS__);              \
        return table;                                                      \
    }

// The same inside a class.
#define ENGINE_NESTED_ENUM(Name, ...)                                      \
    enum class Name { __VA_ARGS__ };                                       \
    friend const ::engine::EnumTable& EnumTableOf(Name*) {                 \
        static const ::engine::EnumTable table(#__VA_ARGS__);              \
        return table;                                                      \
    }
