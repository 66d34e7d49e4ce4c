#pragma once

// JSON helpers for records mapped by field name.
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

// Optional values read and write as null when empty.
namespace nlohmann {
template <class T>
struct adl_serializer<std::optional<T>> {
    static void to_json(json& j, const std::optional<T>& value) {
        if (value) j = *value;
        else j = nullptr;
    }
    static void from_json(const json& j, std::optional<T>& value) {
        if (j.is_null()) value.reset();
        else value = j.get<T>();
    }
};
}  // namespace nlohmann

namespace engine {

// The deepest nesting of lists and records that a JSON text the game reads may have. No
// file or record of ours comes near it; a much deeper value would load, then overflow the
// stack when it is copied or written out.
inline constexpr int kMaxJsonDepth = 64;

// The byte (counted from 1, as the parser counts) of the bracket that opens a level past
// kMaxJsonDepth, or 0 when the text stays within it.
std::size_t JsonTooDeepAt(std::string_view text);

// Parses a JSON text as nlohmann::json::parse does, except that a text nested deeper than
// kMaxJsonDepth does not parse either: it fails with a nlohmann::json::parse_error naming
// the byte where the limit is passed. Every JSON text the game reads goes through here.
template <class BasicJson = nlohmann::json>
BasicJson ParseJson(std::string_view text) {
    if (std::size_t at = JsonTooDeepAt(text)) {
        throw nlohmann::json::parse_error::create(
            101, at, "lists and records nested deeper than " + std::to_string(kMaxJsonDepth) + " levels", nullptr);
    }
    return BasicJson::parse(text);
}

// The same without exceptions: a text that does not parse gives a discarded value.
template <class BasicJson = nlohmann::json>
BasicJson ParseJsonOrDiscarded(std::string_view text) {
    if (JsonTooDeepAt(text)) return BasicJson(BasicJson::value_t::discarded);
    return BasicJson::parse(text, nullptr, false);
}

// Reads a value into `out`. Numbers are read strictly: a fraction in a whole number, or a
// number out of range, fails the read instead of turning into some other number, so a
// damaged file never reads as a wrong balance or level. Lists and optional values are read
// element by element the same way; everything else goes through its own from_json.
template <class T>
void ReadJsonValue(const nlohmann::json& j, T& out);
template <class T>
void ReadJsonValue(const nlohmann::json& j, std::vector<T>& out);
template <class T>
void ReadJsonValue(const nlohmann::json& j, std::optional<T>& out);

inline void ReadJsonValue(const nlohmann::json& j, int& out) {
    if (!j.is_number_integer()) {
        throw std::invalid_argument(std::string("expected a whole number, found ") + j.type_name() +
                                    (j.is_number() ? " " + j.dump() : std::string()));
    }
    const bool fits = j.is_number_unsigned()
                          ? j.get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<int>::max())
                          : j.get<std::int64_t>() >= std::numeric_limits<int>::min() &&
                                j.get<std::int64_t>() <= std::numeric_limits<int>::max();
    if (!fits) throw std::out_of_range("whole number out of range: " + j.dump());
    out = static_cast<int>(j.get<std::int64_t>());
}

// A number too large for a float fails too, rather than reading as infinity.
inline void ReadJsonValue(const nlohmann::json& j, float& out) {
    if (!j.is_number()) throw std::invalid_argument(std::string("expected a number, found ") + j.type_name());
    const double value = j.get<double>();
    if (!(value >= -std::numeric_limits<float>::max() && value <= std::numeric_limits<float>::max())) {
        throw std::out_of_range("number out of range: " + j.dump());
    }
    out = static_cast<float>(value);
}

template <class T>
void ReadJsonValue(const nlohmann::json& j, std::vector<T>& out) {
    if (!j.is_array()) throw std::invalid_argument(std::string("expected a list, found ") + j.type_name());
    std::vector<T> list;
    list.reserve(j.size());
    for (const nlohmann::json& element : j) {
        T value{};
        ReadJsonValue(element, value);
        list.push_back(std::move(value));
    }
    out = std::move(list);
}

template <class T>
void ReadJsonValue(const nlohmann::json& j, std::optional<T>& out) {
    if (j.is_null()) {
        out.reset();
        return;
    }
    T value{};
    ReadJsonValue(j, value);
    out = std::move(value);
}

template <class T>
void ReadJsonValue(const nlohmann::json& j, T& out) {
    if constexpr (std::is_enum_v<T>) {
        int n = 0;
        ReadJsonValue(j, n);
        out = static_cast<T>(n);
    } else {
        j.get_to(out);
    }
}

}  // namespace engine

// Field lists for records: a missing or null field keeps the value it had, so older
// or partial texts read into sound records.
#define ENGINE_JSON_WRITE_FIELD(field) j[#field] = v.field;
#define ENGINE_JSON_READ_FIELD(field)                                   \
    if (auto it = j.find(#field); it != j.end() && !it->is_null()) {    \
        ::engine::ReadJsonValue(*it, v.field);                          \
    }

// Declares to_json and from_json for a record from an X-macro list of its fields:
//   #define POINT_FIELDS(X) X(x) X(y)
//   ENGINE_JSON_RECORD(Point, POINT_FIELDS)
// Put it in the record's namespace.
#define ENGINE_JSON_RECORD(Type, FIELDS)                                                    \
    inline void to_json(nlohmann::json& j, const Type& v) {                                 \
        j = nlohmann::json::object();                                                       \
        FIELDS(ENGINE_JSON_WRITE_FIELD)                                                     \
    }                                                                                       \
    inline void from_json(const nlohmann::json& j, Type& v) {                               \
        if (!j.is_object()) throw std::invalid_argument(#Type " must be a JSON object");    \
        FIELDS(ENGINE_JSON_READ_FIELD)                                                      \
    }
