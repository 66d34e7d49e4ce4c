/*
 * Sets a Slider's value from code and with the pointer, and checks the stored value, its
 * normalised form, the fill's anchors and the events raised. The first test runs on one slider
 * throughout, so each step starts from the value the previous one left. The second turns pointer
 * positions into fractions of the bar's width on screen.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "engine/ui/Slider.h"
#include "tests/engine/ui/UiFixture.h"

using namespace engine;

using SliderTest = engine::testing::UiTest;

TEST_F(SliderTest, ValueIsClampedAndRoundedAndChangesAreAnnounced) {
    auto* slider = Element("Slider", nullptr, {0, 0}, {400, 40})->gameObject()->AddComponent<Slider>();
    std::vector<float> seen;
    slider->onValueChanged.AddListener([&](float v) { seen.push_back(v); });
    slider->SetMaxValue(10.0f);

    struct Case {
        bool whole;
        float input;
        float expected;
    };
    const Case cases[] = {
        {false, -3.0f, 0.0f}, {false, 4.25f, 4.25f}, {false, 12.0f, 10.0f},
        {true, 2.5f, 2.0f},   {true, 3.5f, 4.0f},    {true, 7.4f, 7.0f},  // halves go to the even number
        {true, 99.0f, 10.0f},
    };
    for (const Case& c : cases) {
        slider->SetWholeNumbers(c.whole);
        slider->SetValue(c.input);
        EXPECT_FLOAT_EQ(slider->value(), c.expected) << c.input << (c.whole ? " whole" : "");
    }

    // Drops the events of the table cases. The last case left the value at 10, which is why
    // setting 10 again changes nothing.
    seen.clear();
    slider->SetValue(10.0f);  // unchanged: no event
    slider->SetValueWithoutNotify(5.0f);
    // NaN is neither below nor above a bound, so a plain range check would let it through; the 5
    // set silently before must remain.
    slider->SetValue(std::numeric_limits<float>::quiet_NaN());  // ignored
    EXPECT_TRUE(seen.empty());
    EXPECT_FLOAT_EQ(slider->value(), 5.0f);

    // Narrowing the range moves the value into it, with an event.
    slider->SetMaxValue(3.0f);
    EXPECT_FLOAT_EQ(slider->value(), 3.0f);
    EXPECT_EQ(seen, (std::vector<float>{3.0f}));
    EXPECT_FLOAT_EQ(slider->normalizedValue(), 1.0f);

    // An empty range (a cooldown of 0) shows an empty slider instead of dividing by zero.
    slider->SetMaxValue(0.0f);
    EXPECT_FLOAT_EQ(slider->value(), 0.0f);
    EXPECT_FLOAT_EQ(slider->normalizedValue(), 0.0f);
}

TEST_F(SliderTest, FillFollowsTheValueAndThePointerSetsIt) {
    auto* root = dynamic_cast<RectTransform*>(&Panel("Slider", nullptr, {0, 0}, {400, 40})->transform());
    auto* slider = root->gameObject()->AddComponent<Slider>();
    // Stretched over the bar with no margins, so the fill's anchors are fractions of the bar
    // itself.
    RectTransform* area = Element("Fill Area", root, {0, 0}, {0, 0});
    area->anchorMin = {0, 0};
    area->anchorMax = {1, 1};
    RectTransform* fill = Element("Fill", area, {0, 0}, {0, 0});
    slider->fillRect = fill;
    slider->SetMaxValue(4.0f);
    slider->SetValue(1.0f);
    // 1 out of 4 is a quarter of the width. The anchors are already up to date here, before any
    // world step.
    EXPECT_EQ(fill->anchorMax, Vector2(0.25f, 1.0f));

    // Pressing at three quarters of the bar's width.
    Rect bar = *root->GetScreenRect();
    Vector2 at{bar.xMin() + bar.width * 0.75f, bar.center().y};
    Input::SimulateClick(at);
    world.Step();
    EXPECT_FLOAT_EQ(slider->value(), 3.0f);

    // Dragging follows the pointer from the first pixel (no drag threshold).
    Vector2 quarter{bar.xMin() + bar.width * 0.25f, bar.center().y};
    PointerTo(quarter, true);
    PointerTo(quarter + Vector2(4, 0), true);
    // On a bar 400 pixels wide, 4 pixels are 0.01 of the range of 4, so the value goes from 1 to
    // 1.04.
    EXPECT_NEAR(slider->value(), 1.0f + 4.0f * 4.0f / bar.width, 1e-4f);
    PointerTo(quarter + Vector2(4, 0), false);

    const float kept = slider->value();
    slider->interactable = false;
    // An accepted click here would set a value close to 0, well away from the kept one.
    Input::SimulateClick({bar.xMin() + 1.0f, bar.center().y});
    world.Step();
    EXPECT_FLOAT_EQ(slider->value(), kept);
}
