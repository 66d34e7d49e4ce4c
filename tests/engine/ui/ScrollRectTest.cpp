#include <gtest/gtest.h>

#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "tests/engine/ui/UiFixture.h"

using namespace engine;

namespace {

// A 400x400 view over a list 1200 tall whose rows are 100-tall buttons.
class ScrollRectTest : public engine::testing::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        Image* view = Panel("Scroll View", nullptr, {0, 0}, {400, 400});
        view->gameObject()->AddComponent<RectMask2D>();
        scroll = view->gameObject()->AddComponent<ScrollRect>();
        content = Element("Content", view, {0, 0}, {0, 1200});
        content->anchorMin = {0, 1};
        content->anchorMax = {1, 1};
        content->pivot = {0.5f, 1};
        scroll->content = content;
        scroll->horizontal = false;
        for (int i = 0; i < 12; ++i) {
            Button* b = MakeButton("Row", content, &clicks[i], {0, -50.0f - 100.0f * static_cast<float>(i)}, {380, 100});
            auto* row = dynamic_cast<RectTransform*>(&b->transform());
            row->anchorMin = row->anchorMax = {0.5f, 1};
            rows[i] = row;
        }
    }

    ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;
    RectTransform* rows[12] = {};
    int clicks[12] = {};
};

}  // namespace

TEST_F(ScrollRectTest, NormalizedPositionMapsTheContentEdgesToTheView) {
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1.0f);  // top row showing
    EXPECT_FLOAT_EQ(scroll->horizontalNormalizedPosition(), 0.0f);  // no room to scroll
    Vector2 seen{-1, -1};
    scroll->onValueChanged.AddListener([&](Vector2 v) { seen = v; });

    scroll->SetNormalizedPosition({0, 0});  // the bottom of the list
    EXPECT_NEAR(content->anchoredPosition.y, 800.0f, 0.01f);
    EXPECT_NEAR(seen.y, 0.0f, 1e-5f);
    scroll->SetVerticalNormalizedPosition(0.5f);
    EXPECT_NEAR(content->anchoredPosition.y, 400.0f, 0.01f);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.5f, 1e-5f);

    // Only rows inside the view can be hit: the mask clips the rest.
    scroll->SetVerticalNormalizedPosition(1.0f);
    Click(rows[5]);  // below the view
    Click(rows[1]);
    EXPECT_EQ(clicks[5], 0);
    EXPECT_EQ(clicks[1], 1);
}

TEST_F(ScrollRectTest, DraggingScrollsAndTakesTheClickAwayFromTheRow) {
    Vector2 start = CentreOf(rows[1]);
    PointerTo(start, true);
    PointerTo(start + Vector2(0, 50), true);   // past the drag threshold: the drag begins here
    PointerTo(start + Vector2(0, 200), true);  // 150 further up
    PointerTo(start + Vector2(0, 200), false);
    EXPECT_EQ(clicks[1], 0);
    EXPECT_NEAR(content->anchoredPosition.y, 150.0f, 0.01f);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1.0f - 150.0f / 800.0f, 1e-4f);

    // Clamped: pulling down past the top stops at the top.
    scroll->movementType = ScrollRect::MovementType::Clamped;
    start = CentreOf(rows[2]);
    PointerTo(start, true);
    PointerTo(start - Vector2(0, 20), true);
    PointerTo(start - Vector2(0, 500), true);
    EXPECT_NEAR(content->anchoredPosition.y, 0.0f, 0.01f);
    PointerTo(start - Vector2(0, 500), false);

    // Elastic: it may be pulled past the edge and settles back on release.
    scroll->movementType = ScrollRect::MovementType::Elastic;
    PointerTo(start, true);
    PointerTo(start - Vector2(0, 20), true);
    PointerTo(start - Vector2(0, 120), true);
    EXPECT_NEAR(content->anchoredPosition.y, -100.0f, 0.01f);
    PointerTo(start - Vector2(0, 120), false);
    EXPECT_NEAR(content->anchoredPosition.y, 0.0f, 0.01f);

    // A press that stays within the threshold is still a click on the row.
    PointerTo(CentreOf(rows[0]), true);
    PointerTo(CentreOf(rows[0]) + Vector2(0, 5), true);
    PointerTo(CentreOf(rows[0]) + Vector2(0, 5), false);
    EXPECT_EQ(clicks[0], 1);
}
