/*
 * Checks how anchors, pivots, offsets and scales turn into rectangles in screen pixels through the
 * canvas scale. The first test builds a fresh element for each table row at that row's screen
 * size. The second alters one element and the canvas step by step, so its checks depend on the
 * state left by earlier steps.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/math/Vector3.h"
#include "tests/engine/ui/UiFixture.h"

using namespace engine;

using RectTransformTest = engine::testing::UiTest;

namespace {

// The assertion leaves only this function when there is no rectangle, which guards the
// dereferences below; the calling test goes on.
void ExpectRect(const std::optional<Rect>& r, float x0, float y0, float x1, float y1) {
    ASSERT_TRUE(r.has_value());
    EXPECT_NEAR(r->xMin(), x0, 0.01f);
    EXPECT_NEAR(r->yMin(), y0, 0.01f);
    EXPECT_NEAR(r->xMax(), x1, 0.01f);
    EXPECT_NEAR(r->yMax(), y1, 0.01f);
}

}  // namespace

TEST_F(RectTransformTest, ScreenRectsFollowAnchorsPivotsAndTheCanvasScale) {
    struct Case {
        const char* what;
        int width, height;
        // A function rather than an element, so that the element is built after its row's screen
        // size has been set.
        std::function<RectTransform*()> make;
        float x0, y0, x1, y1;  // expected, in screen pixels
    };
    // From the canvas centre (960, 540) the element moves to (1060, 590) and reaches 100 and 50 to
    // either side: x 960 to 1160, y 540 to 640.
    auto centred = [this] { return Element("Centred", nullptr, {100, 50}, {200, 100}); };
    // The upper right corner sits at (1900, 1060), 20 inside the canvas corner, and the size
    // extends left and down to (1600, 960).
    auto corner = [this] {
        RectTransform* rt = Element("Corner", nullptr, {-20, -20}, {300, 100});
        rt->anchorMin = rt->anchorMax = rt->pivot = {1, 1};
        return rt;
    };
    auto stretched = [this] {
        RectTransform* rt = Element("Stretch", nullptr);
        rt->anchorMin = {0, 0};
        rt->anchorMax = {1, 1};
        rt->SetOffsetMin({10, 20});
        rt->SetOffsetMax({-30, -40});
        return rt;
    };
    // The parent's lower left corner is at (960, 540) and half scale makes it 200 wide, so the
    // child is centred on (1160, 740). Its own 100 shrinks to 50: x 1135 to 1185, y 715 to 765.
    auto nested = [this] {
        RectTransform* parent = Element("Scaled", nullptr, {0, 0}, {400, 400});
        parent->pivot = {0, 0};
        parent->SetLocalScale({0.5f, 0.5f, 1.0f});
        RectTransform* child = Element("Child", parent, {0, 0}, {100, 100});
        child->anchorMin = child->anchorMax = {1, 1};
        return child;
    };
    // The horizontal anchors span the canvas, so a width of 0 means the full width; the pivot at
    // the top makes the bar hang 100 down from the edge.
    auto topBar = [this] {
        RectTransform* rt = Element("TopBar", nullptr, {0, 0}, {0, 100});
        rt->anchorMin = {0, 1};
        rt->anchorMax = {1, 1};
        rt->pivot = {0.5f, 1};
        return rt;
    };
    const float k = 1280.0f / 1920.0f;
    const float w = 1000.0f / 1920.0f;
    const Case cases[] = {
        {"reference size", 1920, 1080, centred, 960, 540, 1160, 640},
        {"centred, 1280x720", 1280, 720, centred, 960 * k, 540 * k, 1160 * k, 640 * k},
        {"top-right corner", 1280, 720, corner, 1600 * k, 960 * k, 1900 * k, 1060 * k},
        {"stretched with margins", 1280, 720, stretched, 10 * k, 20 * k, 1890 * k, 1040 * k},
        {"inside a half-scale parent", 1280, 720, nested, 1135 * k, 715 * k, 1185 * k, 765 * k},
        // A square screen keeps the width: the canvas is 1920 units tall.
        {"top bar on a square screen", 1000, 1000, topBar, 0, 1820 * w, 1000, 1000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Screen::width = c.width;
        Screen::height = c.height;
        RectTransform* rt = c.make();
        ExpectRect(rt->GetScreenRect(), c.x0, c.y0, c.x1, c.y1);
        EXPECT_TRUE(rt->ContainsScreenPoint(*rt->GetScreenCenter()));
        // The nested case returns the child, so its parent is the one to destroy; otherwise it
        // would stay on the canvas for later rows.
        Object::DestroyImmediate(rt->transform().parent() == &canvas->transform() ? rt->gameObject()
                                                                                  : rt->parent()->gameObject());
    }
}

TEST_F(RectTransformTest, MovesScalesAndCanvasSettings) {
    Screen::width = 1280;
    Screen::height = 720;
    RectTransform* rt = Element("Box", nullptr, {0, 0}, {200, 100});
    // A transform move adds to the anchored position (what position tweens drive).
    rt->SetLocalPosition({30, 0, 0});
    EXPECT_NEAR(rt->GetScreenCenter()->x, (960 + 30) * 1280.0f / 1920.0f, 0.01f);
    rt->SetLocalPosition(Vector3::zero());
    rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 500);
    EXPECT_EQ(rt->rect().width, 500);

    // Matching the height instead of the width.
    canvas->matchWidthOrHeight = 1.0f;
    Screen::width = 1000;
    Screen::height = 1000;
    EXPECT_NEAR(canvas->scaleFactor(), 1000.0f / 1080.0f, 1e-5f);
    EXPECT_NEAR(canvas->canvasSize().y, 1080.0f, 0.01f);

    // A screen with no size yet keeps one pixel per unit instead of dividing by zero.
    Screen::width = 0;
    Screen::height = 0;
    EXPECT_EQ(canvas->scaleFactor(), 1.0f);
    EXPECT_TRUE(rt->GetScreenRect().has_value());

    // Only screen-space canvases have screen rectangles.
    canvas->renderMode = RenderMode::WorldSpace;
    EXPECT_FALSE(rt->GetScreenRect().has_value());
    // No RectTransform, then one under no canvas, then a null object: each yields an empty result.
    GameObject* loose = GameObject::Create("Loose");
    EXPECT_FALSE(RectTransform::ScreenRectOf(loose).has_value());
    loose->AddComponent<RectTransform>();
    EXPECT_FALSE(RectTransform::ScreenRectOf(loose).has_value());
    EXPECT_FALSE(RectTransform::ScreenRectOf(nullptr).has_value());
}
