/*
 * Does big-number arithmetic with float factors, converts colours and positions, and builds the
 * stat text and localised labels shown to the player. The functions keep no state between calls: a
 * result is returned or written into the builder, label or rectangle passed in. The float
 * polynomial sends its terms through the scaled multiplication, the label setters share one
 * binding lookup, and the stat-line writers share one separator step, so changing such a helper
 * changes its callers too.
 */
#include "game/foundation/Utility.h"

#include <fmt/format.h>

#include <cctype>

#include "engine/core/GameObject.h"
#include "engine/core/NullReferenceException.h"
#include "engine/math/Color32.h"
#include "engine/text/Localization.h"
#include "engine/text/Localize.h"
#include "engine/text/NumberFormat.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/combat/UnitStatsType.h"

using engine::BigInteger;

BigInteger Utility::MultiWithFloat(const BigInteger& a, float f) {
    // The factor is taken in single precision on purpose: 0.7 × 1000 is exactly 700 there.
    float scaled = f * 1000.0f;
    // Multiplying before dividing keeps small amounts alive: 15 × 0.25 becomes 15 × 250 / 1000 =
    // 3, while dividing first would give 0.
    return a * BigInteger(scaled) / 1000;
}

BigInteger Utility::GetPow(const BigInteger& n, float p4, float p3, float p2, float p1, float p0) {
    BigInteger n2 = n * n;
    BigInteger n3 = n2 * n;
    BigInteger n4 = n3 * n;
    // Cutting per term can total less than the exact sum: n = 3 with p2 = p1 = 0.5 gives 4 + 1 =
    // 5, not 6.
    return MultiWithFloat(n4, p4) + MultiWithFloat(n3, p3) + MultiWithFloat(n2, p2) + MultiWithFloat(n, p1) +
           BigInteger(p0);
}

BigInteger Utility::GetPow(const BigInteger& n, int p4, int p3, int p2, int p1, int p0) {
    BigInteger n2 = n * n;
    BigInteger n3 = n2 * n;
    BigInteger n4 = n3 * n;
    return n4 * p4 + n3 * p3 + n2 * p2 + n * p1 + p0;
}

float Utility::DivideToFloat(const BigInteger& dividend, const BigInteger& divisor) {
    BigInteger remainder;
    BigInteger quotient = BigInteger::DivRem(dividend, divisor, remainder);
    // The remainder supplies the fraction that integer division drops: 7 / 2 gives 3 + 1/2 = 3.5.
    return static_cast<float>(quotient) + static_cast<float>(remainder) / static_cast<float>(divisor);
}

namespace {

// Adds the binding on first use, so a label built without one can still be localised and later
// calls reuse it.
engine::Localize* Binding(engine::Text* label) {
    if (!label) throw engine::NullReferenceException();
    auto* binding = label->GetComponent<engine::Localize>();
    if (!binding) binding = label->gameObject()->AddComponent<engine::Localize>();
    return binding;
}

int HexPair(const std::string& hex, size_t at) {
    auto digit = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    };
    if (at + 2 > hex.size()) throw std::invalid_argument("Index and length must refer to a location within the string.");
    int hi = digit(hex[at]);
    int lo = digit(hex[at + 1]);
    if (hi < 0 || lo < 0) throw std::invalid_argument("Input string was not in a correct format.");
    return hi * 16 + lo;
}

// The search resumes where the text was cut, because the tail has moved there. `what` must not be
// empty, or the loop would never end.
void RemoveAll(std::string& text, std::string_view what) {
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at)) text.erase(at, what.size());
}

}  // namespace

void Utility::SetLocalizeAddLocalize(engine::Text* label) { Binding(label)->SetSecondaryTerm("Mat_eng"); }

void Utility::SetLocalizeTerm(const std::string& term, engine::Text* label) { Binding(label)->SetTerm(term, "Mat_eng"); }

void Utility::SetLocalizeTerm(const std::string& term, engine::LegacyText* label) { Binding(label)->SetTerm(term); }

void Utility::AppendLineIfNotEmpty(std::string& builder) {
    if (!builder.empty()) builder += '\n';
}

void Utility::AppendStatString(std::string& builder, const std::string& statName, float value) {
    if (!(value > 0.0f)) return;  // NaN shows nothing either
    AppendLineIfNotEmpty(builder);
    builder += statName;
    builder += '+';
    builder += engine::NumberFormat::G(value);
}

void Utility::AppendAbilityString(std::string& builder, const std::string& key, float value, const std::string& unit,
                                  const std::string& colour) {
    // "None" marks an unused slot and adds nothing. Any other key that is neither a stat name nor
    // a number throws in ParseEnum, before the builder is touched.
    if (key == "None") return;
    auto stat = ParseEnum<UnitStatsType>(key);
    // The term is built from the enum's number, so value 3 looks up "Stats3"; renumbering the enum
    // changes which text is shown.
    std::string term = "Stats" + std::to_string(static_cast<int>(stat));
    AppendLineIfNotEmpty(builder);
    builder += colour;
    builder += engine::Localization::Get(term);
    builder += "+<color=green>";
    builder += engine::NumberFormat::F(value, 1);
    builder += "</color>";
    builder += unit;
    // Closes the tag that `colour` is expected to open; the green tag around the number is already
    // closed.
    builder += "</color>";
}

engine::Color Utility::HexToColor(std::string hex) {
    RemoveAll(hex, "0x");
    RemoveAll(hex, "#");
    if (hex.size() < 6) throw std::invalid_argument("Colour text needs at least six hex digits: " + hex);
    int r = HexPair(hex, 0);
    int g = HexPair(hex, 2);
    int b = HexPair(hex, 4);
    // Alpha is read only from exactly eight digits; other accepted lengths are opaque. "#FF8000"
    // gives 255, 128, 0 with alpha 255.
    int a = hex.size() == 8 ? HexPair(hex, 6) : 255;
    return engine::Color(r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f);
}

std::string Utility::ColorToHex(const engine::Color& color) {
    engine::Color32 c(color);
    return fmt::format("{:02X}{:02X}{:02X}{:02X}", c.r, c.g, c.b, c.a);
}

std::string Utility::ChangeMoneyString(int money) { return engine::NumberFormat::N0(money); }

const engine::Sprite* Utility::GetItemSprite(const std::vector<const engine::Sprite*>& pictures,
                                             std::string_view name) {
    for (const engine::Sprite* s : pictures) {
        if (s && s->name() == name) return s;
    }
    return nullptr;
}

engine::Vector2 Utility::GetScreenToWorldPosition(engine::Canvas* canvas, const engine::Vector2& screenPosition) {
    if (!canvas) throw engine::NullReferenceException();
    engine::Vector3 world = canvas->worldCamera->ScreenToWorldPoint(
        engine::Vector3(screenPosition.x, screenPosition.y, 100.0f));
    return engine::Vector2(world.x, world.y);
}

// Pivot, rotation and scale of `to` stay as they are.
void Utility::CopyRectTransformSize(engine::RectTransform* from, engine::RectTransform* to) {
    if (!from || !to) throw engine::NullReferenceException();
    to->anchorMin = from->anchorMin;
    to->anchorMax = from->anchorMax;
    to->anchoredPosition = from->anchoredPosition;
    to->sizeDelta = from->sizeDelta;
}
