#pragma once

#include "engine/text/BigInteger.h"
#include "engine/text/NumberFormat.h"

#include <concepts>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

namespace engine {

// The current language's texts, looked up by term. A missing term shows the
// term itself so a gap in a translation is visible on screen, not a crash.
class Localization {
public:
    using Table = std::unordered_map<std::string, std::string>;

    // Replaces the table with the JSON object in `path` ({"Term": "Text"}).
    // On failure the error is logged, the table is left empty and it returns false.
    static bool LoadFile(const std::string& path);
    static void SetTerms(Table terms);
    static void Clear();

    static std::string Get(std::string_view term);
    static bool Has(std::string_view term);

    // "{0}", "{1}", ... take the arguments; "{{" and "}}" are literal braces.
    // Anything else, including a placeholder without an argument, is kept as
    // written: translators make mistakes and a text must never throw.
    static std::string Format(std::string_view pattern, const std::vector<std::string>& args);

    static std::string GetFormat(std::string_view term, const std::vector<std::string>& args);

    // Arguments become text the way the rest of the UI prints them: strings as
    // they are, integers as plain digits, floats shortest round-trip.
    template <class... A>
    static std::string GetFormat(std::string_view term, const A&... args) {
        return GetFormat(term, std::vector<std::string>{ArgumentText(args)...});
    }

    static std::string CurrentLanguage();
    static void SetCurrentLanguage(std::string language);

private:
    template <class T>
    static std::string ArgumentText(const T& value) {
        if constexpr (std::is_convertible_v<const T&, std::string_view>) {
            return std::string(std::string_view(value));
        } else if constexpr (std::same_as<T, char>) {
            return std::string(1, value);
        } else if constexpr (std::same_as<T, bool>) {
            return value ? "True" : "False";
        } else if constexpr (std::integral<T>) {
            return std::to_string(value);
        } else if constexpr (std::same_as<T, float>) {
            return NumberFormat::G(value);
        } else if constexpr (std::floating_point<T>) {
            return NumberFormat::G(static_cast<double>(value));
        } else if constexpr (std::same_as<T, BigInteger>) {
            return value.ToString();
        } else {
            static_assert(sizeof(T) == 0, "Localization::GetFormat: no text form for this argument type");
        }
    }
};

}  // namespace engine
