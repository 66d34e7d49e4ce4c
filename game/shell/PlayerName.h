#pragma once

#include <string>
#include <string_view>

// The rule for a player's display name wherever it is entered.
class PlayerName {
public:
    static constexpr int kMaxLength = 16;  // characters, as the backend's display names allow

    // The name without surrounding white space, cut to kMaxLength characters (never
    // inside a UTF-8 character).
    static std::string Clean(std::string_view name);
};
