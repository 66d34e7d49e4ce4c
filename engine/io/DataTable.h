#pragma once

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/io/DataError.h"
#include "engine/io/Json.h"
#include "engine/io/TableReader.h"

namespace engine {

// A read-only data table: the worksheet's rows in order, addressed by position or by
// the key column (exact text, the first matching row wins).
template <class RowT>
struct DataTable {
    using Row = RowT;

    std::string SheetName;
    std::string WorksheetName;
    std::vector<RowT> dataArray;

    int Count() const { return static_cast<int>(dataArray.size()); }

    // The first row whose key column equals `key`, or null. Tables without a key
    // column answer null. The key index is built on the first lookup and again when
    // the row array has grown, shrunk or moved since.
    const RowT* Find(std::string_view key) const {
        if constexpr (requires(const RowT& r) { RowT::KeyOf(r); }) {
            if (indexedRows_ != dataArray.data() || indexedCount_ != dataArray.size()) BuildIndex();
            auto it = index_.find(key);
            if (it != index_.end() && RowT::KeyOf(dataArray[it->second]) != key) {
                BuildIndex();  // the rows were assigned anew in place
                it = index_.find(key);
            }
            return it == index_.end() ? nullptr : &dataArray[it->second];
        } else {
            (void)key;
            return nullptr;
        }
    }

    // Reads a table file strictly; a DataError names the file, row and column.
    static DataTable Load(const std::filesystem::path& file) {
        const std::string name = file.string();
        std::ifstream in(file, std::ios::binary);
        if (!in) throw DataError(name + ": the table file is missing");
        std::stringstream text;
        text << in.rdbuf();
        nlohmann::json doc;
        try {
            doc = ParseJson(text.str());
        } catch (const std::exception& e) {
            throw DataError(name + ": not valid JSON (" + e.what() + ")");
        }
        if (!doc.is_object()) throw DataError(name + ": the file must hold one table record");
        DataTable table;
        auto readText = [&](const char* field, std::string& out) {
            auto it = doc.find(field);
            if (it == doc.end() || it->is_null()) return;
            if (!it->is_string()) throw DataError(name + ": " + field + " must be text");
            out = it->template get<std::string>();
        };
        readText("SheetName", table.SheetName);
        readText("WorksheetName", table.WorksheetName);
        auto rows = doc.find("dataArray");
        if (rows != doc.end() && !rows->is_null()) {
            if (!rows->is_array()) throw DataError(name + ": dataArray must be a list of rows");
            table.dataArray.reserve(rows->size());
            int index = 0;
            for (const auto& rowJson : *rows) {
                if (!rowJson.is_object()) throw DataError(name + ": row " + std::to_string(index) + " is not a record");
                TableReader reader(rowJson, name, index);
                reader.RejectUnknown(RowT::ColumnNames());
                RowT row;
                RowT::ReadRow(reader, row);
                // A row that no lookup can find is a mistake in the data.
                if constexpr (requires { RowT::KeyColumn(); }) {
                    if (RowT::KeyOf(row).empty()) reader.Fail(RowT::KeyColumn(), "the key is empty");
                }
                table.dataArray.push_back(std::move(row));
                ++index;
            }
        }
        return table;
    }

private:
    void BuildIndex() const {
        index_.clear();
        for (size_t i = 0; i < dataArray.size(); ++i) index_.emplace(RowT::KeyOf(dataArray[i]), i);  // first wins
        indexedRows_ = dataArray.data();
        indexedCount_ = dataArray.size();
    }
    // Which rows the index was built from; a copied table indexes its own rows again.
    mutable const RowT* indexedRows_ = nullptr;
    mutable size_t indexedCount_ = 0;
    struct KeyHash {
        using is_transparent = void;
        size_t operator()(std::string_view k) const { return std::hash<std::string_view>{}(k); }
    };
    mutable std::unordered_map<std::string, size_t, KeyHash, std::equal_to<>> index_;
};

}  // namespace engine

// Row records from one list of columns: X(type, field, Header). The header is the
// read-write accessor's name.
#define ENGINE_ROW_FIELD(T, name, Header) T name{};
#define ENGINE_ROW_ACCESSOR(T, name, Header) \
    T& Header() { return name; }             \
    const T& Header() const { return name; }
#define ENGINE_ROW_READ(T, name, Header) reader.Column(#name, row.name);
#define ENGINE_ROW_COLUMN_NAME(T, name, Header) #name,

#define ENGINE_TABLE_ROW_BODY(Row, COLUMNS)                                          \
    COLUMNS(ENGINE_ROW_FIELD)                                                        \
    COLUMNS(ENGINE_ROW_ACCESSOR)                                                     \
    static void ReadRow(::engine::TableReader& reader, Row& row) { COLUMNS(ENGINE_ROW_READ) } \
    static const std::vector<std::string>& ColumnNames() {                           \
        static const std::vector<std::string> names{COLUMNS(ENGINE_ROW_COLUMN_NAME)}; \
        return names;                                                                \
    }

// A row addressed by position only.
#define ENGINE_TABLE_ROW(Row, COLUMNS) \
    struct Row {                       \
        ENGINE_TABLE_ROW_BODY(Row, COLUMNS) \
    };

// A row with a key column.
#define ENGINE_KEYED_TABLE_ROW(Row, COLUMNS, keyField)                        \
    struct Row {                                                              \
        ENGINE_TABLE_ROW_BODY(Row, COLUMNS)                                   \
        static const std::string& KeyOf(const Row& r) { return r.keyField; }   \
        static constexpr const char* KeyColumn() { return #keyField; }        \
    };
