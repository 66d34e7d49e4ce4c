#include <gtest/gtest.h>

#include "engine/ui/VerticalLayoutGroup.h"
#include "tests/engine/ui/UiFixture.h"

using namespace engine;

using VerticalLayoutGroupTest = engine::testing::UiTest;

namespace {

Rect ScreenRect(const RectTransform* rt) { return RectTransform::ScreenRectOf(rt->gameObject()).value(); }

}  // namespace

// A 400 x 600 box spanning x 100-500, y 100-700 on the 1920 x 1080 screen, its own pivot
// off-centre; children of 200 x 100 and 100 x 50, 10 apart, inside 20 / 30 / 40 / 50 of
// padding (left, right, top, bottom).
TEST_F(VerticalLayoutGroupTest, ChildrenStackTopToBottomInTheirAlignedPlaceInsideThePadding) {
    RectTransform* box = Element("Column", nullptr, {0, 0}, {400, 600});
    box->anchorMin = box->anchorMax = box->pivot = {0, 0};
    box->anchoredPosition = {100, 100};
    auto* column = box->gameObject()->AddComponent<VerticalLayoutGroup>();
    column->spacing = 10.0f;
    column->padding = {20, 30, 40, 50};
    RectTransform* wide = Element("Wide", box, {300, 300}, {200, 100});
    RectTransform* hidden = Element("Hidden", box, {0, 0}, {100, 80});
    hidden->gameObject()->SetActive(false);
    RectTransform* narrow = Element("Narrow", box, {0, 0}, {100, 50});
    narrow->pivot = {1, 0};  // the pivot is the child's own; its place is the layout's

    // The area inside the padding: x 120-470, y 150-660. The block is 160 high.
    struct Case {
        TextAnchor alignment;
        float top;      // of the first child
        float wideX;    // left edge of the 200-wide child
        float narrowX;  // left edge of the 100-wide child
    };
    const Case cases[] = {
        {TextAnchor::UpperLeft, 660, 120, 120},     {TextAnchor::UpperCenter, 660, 195, 245},
        {TextAnchor::MiddleRight, 485, 270, 370},   {TextAnchor::MiddleCenter, 485, 195, 245},
        {TextAnchor::LowerLeft, 310, 120, 120},     {TextAnchor::LowerRight, 310, 270, 370},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.alignment));
        column->childAlignment = c.alignment;
        world.Step();
        const Rect w = ScreenRect(wide);
        const Rect n = ScreenRect(narrow);
        EXPECT_FLOAT_EQ(w.yMax(), c.top);
        EXPECT_FLOAT_EQ(w.height, 100.0f);
        EXPECT_FLOAT_EQ(n.yMax(), w.yMin() - 10.0f);  // the hidden child takes no place
        EXPECT_FLOAT_EQ(n.height, 50.0f);
        EXPECT_FLOAT_EQ(w.xMin(), c.wideX);
        EXPECT_FLOAT_EQ(n.xMin(), c.narrowX);
    }
}

TEST_F(VerticalLayoutGroupTest, ShowingHidingAndReorderingChildrenLaysTheColumnOutAgain) {
    RectTransform* box = Element("Column", nullptr, {0, 0}, {400, 600});  // y 240-840 on screen
    auto* column = box->gameObject()->AddComponent<VerticalLayoutGroup>();
    column->childAlignment = TextAnchor::UpperCenter;
    column->spacing = 5.0f;
    RectTransform* a = Element("A", box, {0, 0}, {300, 100});
    RectTransform* b = Element("B", box, {0, 0}, {300, 100});
    RectTransform* c = Element("C", box, {0, 0}, {300, 100});
    b->gameObject()->SetActive(false);
    world.Step();
    EXPECT_FLOAT_EQ(ScreenRect(a).yMax(), 840.0f);
    EXPECT_FLOAT_EQ(ScreenRect(c).yMax(), 735.0f);

    // Shown, B takes its place in hierarchy order; moved last, A goes to the foot.
    b->gameObject()->SetActive(true);
    a->SetAsLastSibling();
    world.Step();
    EXPECT_FLOAT_EQ(ScreenRect(b).yMax(), 840.0f);
    EXPECT_FLOAT_EQ(ScreenRect(c).yMax(), 735.0f);
    EXPECT_FLOAT_EQ(ScreenRect(a).yMax(), 630.0f);

    // Laid out at once on request, before the frame ends.
    c->gameObject()->SetActive(false);
    column->SetLayoutVertical();
    EXPECT_FLOAT_EQ(ScreenRect(a).yMax(), 735.0f);
}
