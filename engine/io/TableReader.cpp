#include "engine/io/TableReader.h"

#include <algorithm>

namespace engine {

void TableReader::Fail(const char* column, const std::string& problem) const {
    throw DataError(file_ + ": row " + std::to_string(rowIndex_) + ", column '" + column + "': " + problem);
}

void TableReader::RejectUnknown(const std::vector<std::string>& known) const {
    for (auto it = row_.begin(); it != row_.end(); ++it) {
        if (std::find(known.begin(), known.end(), it.key()) == known.end()) Fail(it.key().c_str(), "no such column");
    }
}

std::string TableReader::Describe(const nlohmann::json& v) {
    switch (v.type()) {
        case nlohmann::json::value_t::null: return "nothing";
        case nlohmann::json::value_t::boolean: return "true/false";
        case nlohmann::json::value_t::string: return "text \"" + v.get<std::string>() + "\"";
        case nlohmann::json::value_t::number_float: return "the number " + v.dump();
        case nlohmann::json::value_t::number_integer:
        case nlohmann::json::value_t::number_unsigned: return "the number " + v.dump();
        case nlohmann::json::value_t::array: return "a list";
        case nlohmann::json::value_t::object: return "a record";
        default: return "something else";
    }
}

}  // namespace engine
