#pragma once

#include <charconv>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/EnumTable.h"
#include "engine/core/SystemRandom.h"
#include "engine/io/Json.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/text/BigInteger.h"
#include "engine/ui/Sprite.h"

namespace engine {
class Canvas;
class LegacyText;
class RectTransform;
class Text;
}  // namespace engine

// Stateless helpers every part of the game leans on: big-number arithmetic with float
// factors, JSON lists for the save, enum parsing, label localisation, stat lines.
class Utility {
public:
    // A list wrapped in an object, for JSON readers that want an object at the top.
    template <class T>
    struct Wrapper {
        std::vector<T> Items;
        NLOHMANN_DEFINE_TYPE_INTRUSIVE(Wrapper, Items)
    };

    // a × f with only three decimals of f counting, cut toward zero.
    static engine::BigInteger MultiWithFloat(const engine::BigInteger& a, float f);
    // p4·n⁴ + p3·n³ + p2·n² + p1·n + p0, each float term cut separately.
    static engine::BigInteger GetPow(const engine::BigInteger& n, float p4, float p3, float p2, float p1, float p0);
    // The exact integer polynomial.
    static engine::BigInteger GetPow(const engine::BigInteger& n, int p4, int p3, int p2, int p1, int p0);
    // The quotient with its fraction. A zero divisor fails like the integer division.
    static float DivideToFloat(const engine::BigInteger& dividend, const engine::BigInteger& divisor);

    // No text, the empty text or exactly "null".
    static bool IsNullOrEmpty(std::string_view text) { return text.empty() || text == "null"; }
    static bool IsNullOrEmpty(const std::string* text) { return !text || IsNullOrEmpty(std::string_view(*text)); }
    static bool IsNullOrEmpty(const char* text) { return !text || IsNullOrEmpty(std::string_view(text)); }

    // The value named by the text (exact case), or the value of a text of decimal digits.
    template <class T>
    static T ParseEnum(std::string_view text);

    template <class T>
    static std::string ToJson(const std::vector<T>& list) {
        return nlohmann::json(list).dump();
    }
    // The quoted empty-array text ("[]" in quotes) is an empty list; anything else must
    // be a JSON array of T or the read fails.
    template <class T>
    static std::vector<T> FromJson(std::string_view text) {
        if (text == "\"[]\"") return {};
        std::vector<T> list;
        engine::ReadJsonValue(engine::ParseJson(text), list);
        return list;
    }

    // A new list with the elements in random order; `list` is left empty.
    template <class E>
    static std::vector<E> ShuffleList(std::vector<E>& list);

    static void SetLocalizeAddLocalize(engine::Text* label);
    static void SetLocalizeTerm(const std::string& term, engine::Text* label);
    static void SetLocalizeTerm(const std::string& term, engine::LegacyText* label);

    static void AppendLineIfNotEmpty(std::string& builder);
    static void AppendStatString(std::string& builder, const std::string& statName, float value);
    static void AppendAbilityString(std::string& builder, const std::string& key, float value,
                                    const std::string& unit, const std::string& colour);

    static engine::Color HexToColor(std::string hex);
    static std::string ColorToHex(const engine::Color& color);
    static std::string ChangeMoneyString(int money);
    static const engine::Sprite* GetItemSprite(const std::vector<const engine::Sprite*>& pictures,
                                               std::string_view name);
    static engine::Vector2 GetScreenToWorldPosition(engine::Canvas* canvas, const engine::Vector2& screenPosition);
    static void CopyRectTransformSize(engine::RectTransform* from, engine::RectTransform* to);
};

template <class T>
T Utility::ParseEnum(std::string_view text) {
    if (auto value = engine::EnumFromName<T>(text)) return *value;
    // Only plain decimal digits count as a number: no sign, no spaces.
    bool numeric = !text.empty();
    for (char c : text) numeric = numeric && c >= '0' && c <= '9';
    if (numeric) {
        int number = 0;
        auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), number);
        if (ec == std::errc() && end == text.data() + text.size()) return static_cast<T>(number);
    }
    throw std::invalid_argument("Failed to parse enum value: " + std::string(text));
}

template <class E>
std::vector<E> Utility::ShuffleList(std::vector<E>& list) {
    engine::SystemRandom random;
    std::vector<E> shuffled;
    shuffled.reserve(list.size());
    while (!list.empty()) {
        int index = random.Next(0, static_cast<int>(list.size()));
        shuffled.push_back(std::move(list[static_cast<size_t>(index)]));
        list.erase(list.begin() + index);
    }
    return shuffled;
}
