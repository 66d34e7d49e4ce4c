#pragma once

#include <string_view>

namespace Kov {

// Names where an asset singleton's data lives. A type declares it as a static member:
//   static constexpr Kov::AssetPathAttribute assetPath{"Settings/Balance"};
// A declaration on a base type counts for the types derived from it.
struct AssetPathAttribute {
    constexpr explicit AssetPathAttribute(std::string_view path) : Path(path) {}
    std::string_view Path;
};

}  // namespace Kov
