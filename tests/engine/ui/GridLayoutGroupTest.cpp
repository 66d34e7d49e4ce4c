#include <gtest/gtest.h>

#include "engine/ui/GridLayoutGroup.h"
#include "tests/engine/ui/UiFixture.h"

using namespace engine;

using GridLayoutGroupTest = engine::testing::UiTest;

// Five cells in rows of two, from the upper left of a padded 300 x 300 box whose pivot and
// anchors are off-centre; a hidden child takes no cell, and one shown later takes its
// place in hierarchy order on the next frame.
TEST_F(GridLayoutGroupTest, ActiveChildrenFillRowsFromTheUpperLeftWithTheCellSize) {
    RectTransform* box = Element("Grid", nullptr, {0, 0}, {300, 300});
    box->anchorMin = box->anchorMax = box->pivot = {0, 0};
    box->anchoredPosition = {100, 100};  // the box spans x 100-400, y 100-400
    auto* grid = box->gameObject()->AddComponent<GridLayoutGroup>();
    grid->cellSize = {60, 40};
    grid->spacing = {10, 5};
    grid->padding.left = 20;
    grid->padding.top = 30;
    grid->constraintCount = 2;
    std::vector<RectTransform*> cells;
    for (int i = 0; i < 5; ++i) cells.push_back(Element("Cell" + std::to_string(i), box, {500, 500}, {7, 7}));
    cells[1]->gameObject()->SetActive(false);
    cells[2]->pivot = {0, 1};
    world.Step();

    auto at = [](RectTransform* rt) { return RectTransform::ScreenRectOf(rt->gameObject()).value(); };
    // Rows start at x 120 and, downwards, at y 370, 325 and 280 (cell tops).
    const struct {
        int cell;
        float x, top;
    } kPlaced[] = {{0, 120, 370}, {2, 190, 370}, {3, 120, 325}, {4, 190, 325}};
    for (const auto& p : kPlaced) {
        SCOPED_TRACE("cell " + std::to_string(p.cell));
        const Rect r = at(cells[static_cast<size_t>(p.cell)]);
        EXPECT_FLOAT_EQ(r.xMin(), p.x);
        EXPECT_FLOAT_EQ(r.yMax(), p.top);
        EXPECT_FLOAT_EQ(r.width, 60.0f);
        EXPECT_FLOAT_EQ(r.height, 40.0f);
    }

    cells[1]->gameObject()->SetActive(true);
    world.Step();
    EXPECT_FLOAT_EQ(at(cells[1]).xMin(), 190.0f);
    EXPECT_FLOAT_EQ(at(cells[2]).xMin(), 120.0f);
    EXPECT_FLOAT_EQ(at(cells[4]).yMax(), 280.0f);
}
