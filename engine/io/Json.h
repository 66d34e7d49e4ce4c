#pragma once

// JSON helpers for records mapped by field name.
#include <optional>
#include <stdexcept>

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

// Field lists for records: a missing or null field keeps the value it had, so older
// or partial texts read into sound records.
#define ENGINE_JSON_WRITE_FIELD(field) j[#field] = v.field;
#define ENGINE_JSON_READ_FIELD(field)                                   \
    if (auto it = j.find(#field); it != j.end() && !it->is_null()) {    \
        it->get_to(v.field);                                            \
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
