/*
 * Reads a shipped table's JSON and uses its first row as the column template for hand-written
 * rows.
 */
#include "tests/support/TableRows.h"

#include <fstream>
#include <stdexcept>

#include "engine/io/Application.h"

namespace engine::testing {

namespace {

// Picks the blank by the sample's JSON type; a nested object or a null falls to the default and
// gives null.
nlohmann::json Blank(const nlohmann::json& like) {
    switch (like.type()) {
        case nlohmann::json::value_t::string: return "";
        case nlohmann::json::value_t::boolean: return false;
        case nlohmann::json::value_t::number_float: return 0.0;
        case nlohmann::json::value_t::number_integer:
        case nlohmann::json::value_t::number_unsigned: return 0;
        case nlohmann::json::value_t::array: return nlohmann::json::array();
        default: return nullptr;
    }
}

}  // namespace

nlohmann::json FullRows(const std::string& worksheet, const nlohmann::json& rows) {
    std::ifstream in(Application::dataPath() / "tables" / (worksheet + ".json"));
    // A missing or malformed file throws here instead of giving rows without their columns.
    const nlohmann::json shipped = nlohmann::json::parse(in).at("dataArray");
    if (shipped.empty()) throw std::invalid_argument("no shipped row of " + worksheet + " to take the columns from");
    nlohmann::json full = nlohmann::json::array();
    for (const nlohmann::json& row : rows) {
        nlohmann::json whole = row;
        if (whole.is_object()) {
            // Only the first shipped row counts. If it is {"id": "a", "cost": 5}, the row {"id":
            // "x"} gains cost 0 and keeps its id.
            for (const auto& [column, value] : shipped.front().items()) {
                if (!whole.contains(column)) whole[column] = Blank(value);
            }
        }
        full.push_back(std::move(whole));
    }
    return full;
}

}  // namespace engine::testing
