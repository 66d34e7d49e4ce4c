#pragma once

#include <cstdint>
#include <limits>
#include <string>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/EnumTable.h"
#include "engine/io/DataError.h"

namespace engine {

template <class T>
concept NamedEnum = std::is_enum_v<T> && requires { EnumTableOf(static_cast<T*>(nullptr)); };

// Reads the columns of one data-table row strictly: a column the row lacks, a column of
// the wrong type, or a number that an enumeration with named values does not name, is a
// DataError naming the file, row and column. Every row holds every column of its table.
class TableReader {
public:
    TableReader(const nlohmann::json& row, const std::string& file, int rowIndex)
        : row_(row), file_(file), rowIndex_(rowIndex) {}

    template <class T>
    void Column(const char* name, T& out) {
        auto it = row_.find(name);
        if (it == row_.end()) Fail(name, "missing (every row holds every column of its table)");
        Read(*it, name, out);
    }

    // Fails on a column the row record does not have (a misspelt column name).
    void RejectUnknown(const std::vector<std::string>& known) const;

    [[noreturn]] void Fail(const char* column, const std::string& problem) const;

private:
    void Read(const nlohmann::json& v, const char* column, int& out) const {
        if (!v.is_number_integer()) Fail(column, "expected a whole number, found " + Describe(v));
        // Numbers of 0 and above arrive unsigned; past the signed 64-bit range, a signed read would wrap.
        if (v.is_number_unsigned() && v.get<uint64_t>() > static_cast<uint64_t>(std::numeric_limits<int>::max()))
            Fail(column, "number out of range");
        auto n = v.get<int64_t>();
        if (n < std::numeric_limits<int>::min() || n > std::numeric_limits<int>::max()) Fail(column, "number out of range");
        out = static_cast<int>(n);
    }
    void Read(const nlohmann::json& v, const char* column, float& out) const {
        if (!v.is_number()) Fail(column, "expected a number, found " + Describe(v));
        const double d = v.get<double>();
        if (d < -std::numeric_limits<float>::max() || d > std::numeric_limits<float>::max())
            Fail(column, "number out of range");
        out = static_cast<float>(d);
    }
    void Read(const nlohmann::json& v, const char* column, double& out) const {
        if (!v.is_number()) Fail(column, "expected a number, found " + Describe(v));
        out = v.get<double>();
    }
    void Read(const nlohmann::json& v, const char* column, bool& out) const {
        if (!v.is_boolean()) Fail(column, "expected true or false, found " + Describe(v));
        out = v.get<bool>();
    }
    void Read(const nlohmann::json& v, const char* column, std::string& out) const {
        if (!v.is_string()) Fail(column, "expected text, found " + Describe(v));
        out = v.get<std::string>();
    }
    template <NamedEnum E>
    void Read(const nlohmann::json& v, const char* column, E& out) const {
        int n = 0;
        Read(v, column, n);
        if (!EnumTableFor<E>().Name(n)) Fail(column, "no value " + std::to_string(n) + " in its enumeration");
        out = static_cast<E>(n);
    }
    // An enumeration without named values takes any whole number.
    template <class E>
        requires(std::is_enum_v<E> && !NamedEnum<E>)
    void Read(const nlohmann::json& v, const char* column, E& out) const {
        int n = 0;
        Read(v, column, n);
        out = static_cast<E>(n);
    }
    template <class T>
    void Read(const nlohmann::json& v, const char* column, std::vector<T>& out) const {
        if (!v.is_array()) Fail(column, "expected a list, found " + Describe(v));
        out.clear();
        out.reserve(v.size());
        for (const auto& element : v) {
            T item{};
            Read(element, column, item);
            out.push_back(std::move(item));
        }
    }

    static std::string Describe(const nlohmann::json& v);

    const nlohmann::json& row_;
    const std::string& file_;
    int rowIndex_;
};

}  // namespace engine
