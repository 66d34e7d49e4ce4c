#include <gtest/gtest.h>

#include "engine/ui/HorizontalLayoutGroup.h"
#include "tests/engine/ui/UiFixture.h"

using namespace engine;

using HorizontalLayoutGroupTest = engine::testing::UiTest;

// A row of a narrow, a wide and a hidden child, 10 apart, in a 600 x 200 box whose own
// pivot and anchors are off-centre: the row is centred in the box all the same.
TEST_F(HorizontalLayoutGroupTest, ActiveChildrenLineUpCentredInTheBoxWithTheirSizes) {
    RectTransform* box = Element("Row", nullptr, {0, 0}, {600, 200});
    box->anchorMin = box->anchorMax = box->pivot = {0, 0};
    box->anchoredPosition = {100, 100};  // the box spans x 100-700, y 100-300 on the 1920 x 1080 screen
    auto* row = box->gameObject()->AddComponent<HorizontalLayoutGroup>();
    row->spacing = 10.0f;
    RectTransform* narrow = Element("Narrow", box, {500, 500}, {100, 50});
    RectTransform* hidden = Element("Hidden", box, {0, 0}, {400, 50});
    hidden->gameObject()->SetActive(false);
    RectTransform* wide = Element("Wide", box, {0, 0}, {200, 80});
    wide->anchorMin = {0, 0};  // anchors are the row's to set
    wide->pivot = {0, 1};
    world.Step();

    // 100 + 10 + 200 = 310 wide, from x 400 - 155 = 245 to 555; each centred on y 200.
    auto n = RectTransform::ScreenRectOf(narrow->gameObject()).value();
    auto w = RectTransform::ScreenRectOf(wide->gameObject()).value();
    EXPECT_FLOAT_EQ(n.xMin(), 245.0f);
    EXPECT_FLOAT_EQ(n.xMax(), 345.0f);
    EXPECT_FLOAT_EQ(w.xMin(), 355.0f);
    EXPECT_FLOAT_EQ(w.xMax(), 555.0f);
    EXPECT_FLOAT_EQ(n.center().y, 200.0f);
    EXPECT_FLOAT_EQ(w.center().y, 200.0f);

    // A child shown later takes its place in hierarchy order on the next frame.
    hidden->gameObject()->SetActive(true);
    world.Step();
    auto h = RectTransform::ScreenRectOf(hidden->gameObject()).value();
    n = RectTransform::ScreenRectOf(narrow->gameObject()).value();
    EXPECT_FLOAT_EQ(n.xMin(), 400.0f - (100 + 400 + 200 + 20) / 2.0f);
    EXPECT_FLOAT_EQ(h.xMin(), n.xMax() + 10.0f);
    EXPECT_FLOAT_EQ(RectTransform::ScreenRectOf(wide->gameObject())->xMin(), h.xMax() + 10.0f);
}
