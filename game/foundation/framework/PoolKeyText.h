#pragma once

#include <string>
#include <string_view>
#include <type_traits>

#include <fmt/format.h>

#include "engine/core/EnumTable.h"

namespace Kov::detail {

// A pool key as text for log lines: texts as they are, named enumerations by name, numbers
// and other formattable keys through fmt.
template <class K>
std::string KeyText(const K& key) {
    if constexpr (std::is_convertible_v<const K&, std::string_view>) {
        return std::string(std::string_view(key));
    } else if constexpr (std::is_enum_v<K>) {
        if constexpr (requires { EnumTableOf(static_cast<K*>(nullptr)); }) {
            return engine::EnumToString(key);
        } else {
            return std::to_string(static_cast<long long>(key));
        }
    } else if constexpr (fmt::is_formattable<K>::value) {
        return fmt::format("{}", key);
    } else {
        return "(key)";
    }
}

}  // namespace Kov::detail
