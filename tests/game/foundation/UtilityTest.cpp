/*
 * Checks the game's shared helpers by feeding in small fixed inputs and comparing whole results,
 * error texts included. Number tests run on big integers and pin down where digits are cut; text
 * tests cover enum names, JSON, colours and stat lines. Tests that create objects, draw random
 * numbers or read the log open a World first and look in its log for the expected errors.
 * Localization terms are shared state: a test that sets them clears them before it ends.
 */
#include <gtest/gtest.h>

#include <limits>
#include <list>
#include <set>
#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/text/Localization.h"
#include "engine/text/Localize.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/combat/UnitStatsType.h"
#include "game/foundation/ExtensionMethods.h"
#include "game/foundation/HighNumber.h"
#include "game/foundation/MathManager.h"
#include "game/foundation/Utility.h"
#include "tests/support/World.h"

using engine::BigInteger;

// Below a million, and for negative values, the digits come out plain. From a million up, the top
// group of three digits is followed by the next group and a letter, and the rest is cut, not
// rounded: 1999999 splits into 1, 999 and 999 and reads 1.999M, not 2.000M.
TEST(HighNumber, ShowsCutGroupsWithTheirLetter) {
    struct Case {
        const char* value;
        const char* text;
    };
    const Case cases[] = {
        {"0", "0"},
        {"999999", "999999"},
        {"1000000", "1.000M"},
        {"1234567", "1.234M"},
        {"1999999", "1.999M"},
        {"12345678", "12.345M"},
        {"999999999", "999.999M"},
        {"1000000000", "1.000A"},
        {"123456789012", "123.456A"},
        {"1234567890123", "1.234B"},
        {"-5000000", "-5000000"},
        {"100000000000000000000000000000000000000000000000000000000000000000000000000000000", "100.000Z"},  // 10^80
    };
    for (const Case& c : cases) {
        EXPECT_EQ(HighNumber(BigInteger::Parse(c.value)).ToString(), c.text) << c.value;
    }
    // This is 10^81, one digit longer than the 10^80 case. The last letter, at index 26, covers
    // 10^78 (26 groups of three zeros), which reaches up to 999.999Z. With no letter left, the
    // number falls back to plain digits.
    std::string eightyTwo = "1" + std::string(81, '0');
    EXPECT_EQ(HighNumber(BigInteger::Parse(eightyTwo)).ToString(), eightyTwo);
    EXPECT_EQ(HighNumber::multipliers()[13], "L");
    EXPECT_EQ(HighNumber::multipliers()[26], "Z");
}

// The expected values fit a factor turned into whole thousandths first, then a division by 1000
// that cuts toward zero. 7 x 0.5 is 7 * 500 / 1000 = 3, and -7 gives -3. For 0.7f the product with
// 1000 rounds to 700 in float, while double precision would give 699.99 and cut to 699.
TEST(Utility, MultiWithFloatCountsThreeDecimalsOfTheFactorInSinglePrecision) {
    struct Case {
        long long a;
        float f;
        long long expected;
    };
    const Case cases[] = {
        {1000, 1.2345f, 1234}, {7, 0.5f, 3},       {-7, 0.5f, -3},  {1000, 0.7f, 700},
        {1000, 0.0015f, 1},    {123, 0.0f, 0},     {10, -1.5f, -15}, {999, 0.001f, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Utility::MultiWithFloat(c.a, c.f), BigInteger(c.expected)) << c.a << " x " << c.f;
    }
}

// The first factor belongs to the fourth power and the last one stands alone. Cutting each term
// matters in the second case: summing first would give 0.3 * (3 + 9 + 27 + 81) = 36, while the
// separately cut terms give 34.
TEST(Utility, GetPowCutsEachFloatTermAndKeepsIntTermsExact) {
    // 0.5*16 + 0.5*8 + 0.5*4 + 0.5*2 + 0.9 with n = 2: 8 + 4 + 2 + 1 + 0
    EXPECT_EQ(Utility::GetPow(BigInteger(2), 0.5f, 0.5f, 0.5f, 0.5f, 0.9f), BigInteger(15));
    // Terms cut separately: 0.3*3 -> 0, 0.3*9 -> 2, 0.3*27 -> 8, 0.3*81 -> 24
    EXPECT_EQ(Utility::GetPow(BigInteger(3), 0.3f, 0.3f, 0.3f, 0.3f, 0.0f), BigInteger(24 + 8 + 2 + 0));
    // With n = 10 the int factors become the digits: 10000 + 2000 + 300 + 40 + 5. Swapped factors
    // would show at once.
    EXPECT_EQ(Utility::GetPow(BigInteger(10), 1, 2, 3, 4, 5), BigInteger(12345));
}

TEST(Utility, DivideToFloatKeepsTheFraction) {
    EXPECT_FLOAT_EQ(Utility::DivideToFloat(7, 2), 3.5f);
    EXPECT_FLOAT_EQ(Utility::DivideToFloat(-7, 2), -3.5f);
    // Both operands are beyond 64 bits, so the ratio has to come from the big integers themselves
    // and not from a narrowing to long long.
    EXPECT_FLOAT_EQ(Utility::DivideToFloat(BigInteger::Parse("30000000000000000000"), BigInteger::Parse("60000000000000000000")), 0.5f);
    // A zero divisor raises an exception instead of yielding the infinity that float division
    // would give.
    EXPECT_THROW(Utility::DivideToFloat(1, 0), std::exception);
}

TEST(Utility, IsNullOrEmptyMeansNothingOrTheLowerCaseWordNull) {
    EXPECT_TRUE(Utility::IsNullOrEmpty(""));
    EXPECT_TRUE(Utility::IsNullOrEmpty("null"));
    // The cast picks the pointer overload, so a missing string is checked apart from an empty one.
    EXPECT_TRUE(Utility::IsNullOrEmpty(static_cast<const std::string*>(nullptr)));
    EXPECT_FALSE(Utility::IsNullOrEmpty("NULL"));
    EXPECT_FALSE(Utility::IsNullOrEmpty(" "));
    EXPECT_FALSE(Utility::IsNullOrEmpty("nul"));
}

TEST(Utility, ParseEnumTakesExactNamesAndNumbers) {
    EXPECT_EQ(Utility::ParseEnum<UnitStatsType>("Blood"), UnitStatsType::Blood);
    // Digits are read as the enum's underlying value, and Blood is 12. The stat line test relies
    // on the same number for its term.
    EXPECT_EQ(Utility::ParseEnum<UnitStatsType>("12"), UnitStatsType::Blood);
    // The number inside a Dummy name is not its value: Dummy195 is 213 and Dummy255 is 273, both
    // 18 higher. Inserting an enum entry before them would shift these.
    EXPECT_EQ(Utility::ParseEnum<UnitStatsType>("Dummy195"), static_cast<UnitStatsType>(213));
    EXPECT_EQ(static_cast<int>(Utility::ParseEnum<UnitStatsType>("Dummy255")), 273);
    // A wrong-case name, or a number that is not plain digits, names nothing.
    for (const char* text : {"blood", "-12", "+12", " 12", "12 ", "", "99999999999"}) {
        // A try block is used because the message matters too: it must repeat the input unchanged,
        // blanks included. The last input has eleven digits and does not fit a 32-bit int.
        try {
            Utility::ParseEnum<UnitStatsType>(text);
            ADD_FAILURE() << "'" << text << "' must not parse";
        } catch (const std::invalid_argument& e) {
            EXPECT_EQ(std::string(e.what()), std::string("Failed to parse enum value: ") + text);
        }
    }
}

TEST(Utility, JsonListsRoundTripAndTheQuotedEmptyArrayIsEmpty) {
    // The input is a JSON string whose content is [], not an array. It is accepted as an empty
    // list, as is the bare [] on the next line.
    EXPECT_TRUE(Utility::FromJson<int>("\"[]\"").empty());
    EXPECT_TRUE(Utility::FromJson<int>("[]").empty());
    std::vector<std::string> names{"a", "b"};
    EXPECT_EQ(Utility::FromJson<std::string>(Utility::ToJson(names)), names);
    EXPECT_EQ(Utility::ToJson(std::vector<int>{1, 2}), "[1,2]");
    EXPECT_THROW(Utility::FromJson<int>("{\"a\":1}"), std::exception);
    EXPECT_THROW(Utility::FromJson<int>("not json"), std::exception);
    // The wrapper stores its list under the key "Items", whereas ToJson writes a bare array.
    Utility::Wrapper<int> w{{3, 4}};
    EXPECT_EQ(nlohmann::json(w).dump(), "{\"Items\":[3,4]}");
}

TEST(Utility, ColoursConvertBothWays) {
    engine::Color half = Utility::HexToColor("#FF000080");
    // The last two hex digits are alpha: 0x80 is 128, hence 128 / 255. Six digits, as in the next
    // case, mean full alpha.
    EXPECT_EQ(half, engine::Color(1, 0, 0, 128 / 255.0f));
    EXPECT_EQ(Utility::HexToColor("0x00FF00"), engine::Color(0, 1, 0, 1));
    EXPECT_EQ(Utility::ColorToHex(engine::Color::white()), "FFFFFFFF");
    // Channels are clamped to 0..1 before conversion, so 2.0 becomes FF and -1.0 becomes 00. 0.5 *
    // 255 is 127.5, which rounds up to 128, or 80 in hex.
    EXPECT_EQ(Utility::ColorToHex(engine::Color(2.0f, -1.0f, 0.5f, 1.0f)), "FF0080FF");
    EXPECT_THROW(Utility::HexToColor("#FFF"), std::invalid_argument);
    EXPECT_THROW(Utility::HexToColor("GG0000"), std::invalid_argument);
}

TEST(Utility, StatLinesAreAppendedOnlyWhenThereIsSomethingToShow) {
    // The display name is looked up under "Stats" plus the numeric enum value, so Blood, being 12,
    // needs the term Stats12.
    engine::Localization::SetTerms({{"Stats12", "Lifesteal"}});
    std::string sb;
    // "None" adds nothing even with a positive value.
    Utility::AppendAbilityString(sb, "None", 5.0f, "%", "<color=white>");
    Utility::AppendStatString(sb, "Blood", 0.0f);
    Utility::AppendStatString(sb, "Blood", -1.0f);
    // NaN makes every ordering comparison false, so a guard written as "value <= 0" would let it
    // through. The value has to be proved greater than zero.
    Utility::AppendStatString(sb, "Blood", std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(sb, "");
    // 2.25 is exact in binary and shows as 2.3, so a half is rounded up; rounding half to even
    // would print 2.2.
    Utility::AppendAbilityString(sb, "Blood", 2.25f, "%", "<color=white>");
    EXPECT_EQ(sb, "<color=white>Lifesteal+<color=green>2.3</color>%</color>");
    // The line break goes in front of the new entry because the text already holds one, which
    // leaves no break at the start or end. This variant prints the given name as it is, without a
    // term or colours.
    Utility::AppendStatString(sb, "Blood", 1.5f);
    EXPECT_EQ(sb, "<color=white>Lifesteal+<color=green>2.3</color>%</color>\nBlood+1.5");
    EXPECT_THROW(Utility::AppendAbilityString(sb, "NoSuchStat", 1.0f, "", ""), std::invalid_argument);
    engine::Localization::Clear();
    EXPECT_EQ(Utility::ChangeMoneyString(1234567), "1,234,567");
}

// Setting a term creates the binding when the label has none and fills the text at once, with no
// frame step between. The secondary term is given to Text but left empty for LegacyText.
TEST(Utility, LabelsGetABindingWithTheSecondaryTerm) {
    engine::testing::World world;
    engine::Localization::SetTerms({{"Title", "Castle"}});
    auto* label = engine::GameObject::Create("label")->AddComponent<engine::Text>();
    Utility::SetLocalizeTerm("Title", label);
    auto* binding = label->GetComponent<engine::Localize>();
    ASSERT_NE(binding, nullptr);
    EXPECT_EQ(binding->Term(), "Title");
    EXPECT_EQ(binding->SecondaryTerm(), "Mat_eng");
    EXPECT_EQ(label->text, "Castle");

    auto* legacy = engine::GameObject::Create("legacy")->AddComponent<engine::LegacyText>();
    Utility::SetLocalizeTerm("Title", legacy);
    EXPECT_EQ(legacy->GetComponent<engine::Localize>()->SecondaryTerm(), "");

    auto* plain = engine::GameObject::Create("plain")->AddComponent<engine::Text>();
    // The binding exists beforehand with its own term, so the call below may add the secondary
    // term but must not replace "Kept".
    plain->GetComponent<engine::Text>()->gameObject()->AddComponent<engine::Localize>()->SetTerm("Kept");
    Utility::SetLocalizeAddLocalize(plain);
    EXPECT_EQ(plain->GetComponent<engine::Localize>()->Term(), "Kept");
    EXPECT_EQ(plain->GetComponent<engine::Localize>()->SecondaryTerm(), "Mat_eng");
    engine::Localization::Clear();
}

TEST(Utility, RectSizeCopyAndScreenToWorld) {
    engine::testing::World world;
    auto* from = engine::GameObject::Create("from")->AddComponent<engine::RectTransform>();
    auto* to = engine::GameObject::Create("to")->AddComponent<engine::RectTransform>();
    from->anchorMin = {0, 0};
    from->anchorMax = {1, 1};
    from->anchoredPosition = {5, 6};
    from->sizeDelta = {-10, -20};
    // The source pivot differs from the target's 0.5, 0.5, so a copied pivot would show in the
    // last check.
    from->pivot = {0, 1};
    Utility::CopyRectTransformSize(from, to);
    EXPECT_EQ(to->anchorMax, engine::Vector2(1, 1));
    EXPECT_EQ(to->sizeDelta, engine::Vector2(-10, -20));
    EXPECT_EQ(to->pivot, engine::Vector2(0.5f, 0.5f)) << "the pivot is not part of the size";

    auto* cameraObject = engine::GameObject::Create("cam");
    cameraObject->transform().SetPosition({3, 4, -10});
    auto* canvas = engine::GameObject::Create("canvas")->AddComponent<engine::Canvas>();
    canvas->worldCamera = cameraObject->AddComponent<engine::Camera>();
    // The point is the middle of a 1920 by 1080 screen, so the result is the camera's own x and y.
    // Another screen size in the test world would move it.
    engine::Vector2 centre = Utility::GetScreenToWorldPosition(canvas, {960, 540});
    EXPECT_EQ(centre, engine::Vector2(3, 4));
}

TEST(ExtensionMethods, RandByProbWalksTheWeightsInOrder) {
    engine::testing::World world;
    std::vector<int> items{1, 2, 3};
    // Weights are taken off the draw until it is no longer above zero. A draw of 2 stays 2 after
    // both zero weights and drops to -3 at the third, which picks 3.
    for (int i = 0; i < 500; ++i) EXPECT_EQ(ExtensionMethods::RandByProb(items, {0.0f, 0.0f, 5.0f}), 3);
    // A draw of exactly 0 stops at the first weight it brings to 0.
    engine::Random::SetState({0, 1, 2, 0});
    EXPECT_EQ(ExtensionMethods::RandByProb(items, {0.0f, 0.0f, 5.0f}), 1);
    // Unequal lengths are logged and give the default value, 0, which is not among the items and
    // so cannot be a real pick.
    EXPECT_EQ(ExtensionMethods::RandByProb(items, {1.0f}), 0);
    EXPECT_TRUE(world.log().Contains(engine::LogType::Error, "has Not same length"));
}

TEST(ExtensionMethods, ShufflesKeepTheElements) {
    engine::testing::World world;
    std::vector<int> list{0, 1, 2, 3, 4, 5, 6, 7};
    ExtensionMethods::Shuffle(list);
    // Multisets ignore order but count duplicates, so a lost or doubled element is caught while
    // any permutation passes.
    EXPECT_EQ(std::multiset<int>(list.begin(), list.end()), (std::multiset<int>{0, 1, 2, 3, 4, 5, 6, 7}));

    std::vector<int> ranged{0, 1, 2, 3, 4, 5};
    // The end index is exclusive: positions 2, 3 and 4 may change, while 0, 1 and 5 must keep
    // their values.
    ExtensionMethods::Shuffle(ranged, 2, 5);
    EXPECT_EQ(ranged[0], 0);
    EXPECT_EQ(ranged[1], 1);
    EXPECT_EQ(ranged[5], 5);

    std::vector<int> untouched{0, 1, 2, 3};
    // An empty range and an end beyond the four elements are both refused, leaving the list as it
    // was.
    ExtensionMethods::Shuffle(untouched, 2, 2);
    ExtensionMethods::Shuffle(untouched, 0, 9);
    EXPECT_EQ(untouched, (std::vector<int>{0, 1, 2, 3}));
    EXPECT_TRUE(world.log().Contains(engine::LogType::Error, "Invalid index begin(2) end(2)"));

    std::vector<std::string> source{"a", "b", "c"};
    // The elements are moved out of the source, so callers must go on with the returned list.
    auto shuffled = Utility::ShuffleList(source);
    EXPECT_TRUE(source.empty());
    EXPECT_EQ(std::multiset<std::string>(shuffled.begin(), shuffled.end()), (std::multiset<std::string>{"a", "b", "c"}));
}

TEST(ExtensionMethods, PicksAndPops) {
    engine::testing::World world;
    std::vector<int> empty;
    EXPECT_EQ(ExtensionMethods::Rand(empty), 0);
    std::list<int> seq{4, 5, 6};
    int picked = ExtensionMethods::Rand(seq);
    EXPECT_TRUE(picked >= 4 && picked <= 6);
    EXPECT_EQ(ExtensionMethods::Rand(std::list<int>{}), 0);

    std::vector<int> stack{1, 2};
    // Starting at -1 shows that both calls write the output: first the popped 2, then 0 when the
    // stack is empty.
    int out = -1;
    EXPECT_TRUE(ExtensionMethods::TryPop(stack, out));
    EXPECT_EQ(out, 2);
    EXPECT_EQ(ExtensionMethods::Pop(stack), 1);
    EXPECT_FALSE(ExtensionMethods::TryPop(stack, out));
    EXPECT_EQ(out, 0);
    EXPECT_TRUE(ExtensionMethods::IsEmpty(stack));
    EXPECT_EQ(ExtensionMethods::ChangeAlpha(engine::Color::red(), 0.25f), engine::Color(1, 0, 0, 0.25f));
}

TEST(MathManager, MeasuresOnTheGroundPlane) {
    engine::testing::World world;
    auto* m = engine::GameObject::Create("math")->AddComponent<MathManager>();
    EXPECT_EQ(MathManager::instance.get(), m);
    // Height is ignored: x and z differ by 3 and 4, so the distance is 5 despite the 150 in y. The
    // dot product below is 1 * 3 + 2 * 4 = 11, where including y would add 81.
    EXPECT_FLOAT_EQ(m->Distance2D({0, 100, 0}, {3, -50, 4}), 5.0f);
    EXPECT_FLOAT_EQ(m->Dot2D({1, 9, 2}, {3, 9, 4}), 11.0f);
}
