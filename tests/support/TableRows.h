#pragma once

#include <string>

#include <nlohmann/json.hpp>

namespace engine::testing {

// Hand-written rows of a shipped table made whole, as every row of a table file must be:
// each column of the shipped table that a row leaves out is added blank (empty text, 0,
// false or an empty list, by the column's type there). Columns a row gives stay as given,
// unknown ones included; an element that is not a record is left as it is.
nlohmann::json FullRows(const std::string& worksheet, const nlohmann::json& rows);

}  // namespace engine::testing
