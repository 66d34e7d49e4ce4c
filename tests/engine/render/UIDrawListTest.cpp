/*
 * Builds the list of items that the UI draws and holds it against what the event system hits, on
 * several screen sizes. The fixture's helpers set up canvases, panels and buttons; a world step
 * brings them up to date, and UIDrawList::Build then gives the items from back to front. Further
 * tests follow colours, text settings and the caret from the components into those items. The fill
 * tests need no world: they pass an Image and an item straight to ApplyFill and measure the shape
 * that comes out.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/UIDrawList.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiFixture.h"

namespace engine::testing {

namespace {

class UIDrawListTest : public UiTest {
protected:
    // The last hittable item covering the point: what a click there lands on, as drawn.
    static GameObject* TopDrawnAt(const std::vector<UIDrawItem>& items, const Vector2& p) {
        // Later items are drawn over earlier ones, so walking from the end meets the topmost
        // first. Items that let clicks through are passed over, not treated as a cover.
        for (auto it = items.rbegin(); it != items.rend(); ++it) {
            if (it->hittable && it->Covers(p)) return it->gameObject.get();
        }
        return nullptr;
    }

    // Matches by game object, so a Button finds the item of the graphic beside it. The result
    // points into the given list and is valid only until that list is assigned again; it is null
    // when the object has no item.
    const UIDrawItem* Find(const std::vector<UIDrawItem>& items, const Component* c) {
        for (const auto& item : items) {
            if (item.gameObject.get() == c->gameObject()) return &item;
        }
        return nullptr;
    }

    std::vector<std::string> Names(const std::vector<UIDrawItem>& items) {
        std::vector<std::string> names;
        for (const auto& item : items) names.push_back(item.gameObject->name);
        return names;
    }

    // A crowded UI: overlapping siblings, a second canvas created earlier but sorted
    // above, a nested canvas that sorts itself, a mask, a group that lets clicks
    // through, stretched anchors, an off-centre pivot, a scaled element, and things
    // that must not be hit.
    void BuildCrowdedUi() {
        // This canvas gets its panel last of all, but its order of 5 is what must put it above the
        // default canvas.
        Canvas* top = MakeCanvas("TopCanvas", 5);
        Panel("Back", nullptr, {0, 0}, {1600, 900});
        MakeButton("A", nullptr, nullptr, {-300, 100}, {400, 300});
        // A spans -500 to -100 across and B -350 to 50, so they share the strip from -350 to -100.
        MakeButton("B", nullptr, nullptr, {-150, 50}, {400, 300});  // overlaps A, later: on top
        Image* stretched = Panel("Stretched", nullptr);
        auto* srt = static_cast<RectTransform*>(&stretched->transform());
        srt->anchorMin = {0.0f, 0.0f};
        srt->anchorMax = {1.0f, 0.2f};
        // With spread anchors the size is added to the span between them. On a 1920 x 1080 canvas
        // this gives 1920 - 100 = 1820 by 216 - 20 = 196.
        srt->sizeDelta = {-100.0f, -20.0f};
        Image* pivoted = Panel("Pivoted", nullptr, {500, -200}, {300, 200});
        // The position now marks the top-left corner, so the panel reaches right and down from
        // there instead of lying around it.
        static_cast<RectTransform*>(&pivoted->transform())->pivot = {0.0f, 1.0f};
        Image* scaled = Panel("Scaled", nullptr, {-600, -250}, {200, 100});
        // The scale turns 200 x 100 into 300 x 50, and both the drawn rectangle and the hit test
        // have to follow it.
        scaled->transform().SetLocalScale({1.5f, 0.5f, 1.0f});

        Image* viewport = Panel("Viewport", nullptr, {200, 250}, {300, 200});
        viewport->gameObject()->AddComponent<RectMask2D>();
        // The viewport spans 50 to 350 across and this child 200 to 500. Points right of 350 must
        // neither show nor hit it, although they lie in its own rectangle.
        Panel("Clipped", viewport, {150, 0}, {300, 300});

        Image* through = Panel("Through", nullptr, {300, 0}, {300, 300});
        // The panel is still drawn, but a click on it must land on whatever lies below. The
        // decoration further down does the same through its own raycastTarget flag instead of a
        // group.
        through->gameObject()->AddComponent<CanvasGroup>()->blocksRaycasts = false;
        Image* decoration = Panel("Decoration", nullptr, {-500, 300}, {200, 200});
        decoration->raycastTarget = false;
        // This panel and the next overlap the decoration. One is off through its object and the
        // other through its component, and either would be found by the grid if it were kept by
        // mistake.
        Image* hidden = Panel("Hidden", nullptr, {-450, 250}, {200, 200});
        hidden->gameObject()->SetActive(false);
        Image* off = Panel("Off", nullptr, {-400, 200}, {200, 200});
        off->SetEnabled(false);

        Image* nested = Panel("NestedCanvas", nullptr, {0, -100}, {300, 300});
        auto* nc = nested->gameObject()->AddComponent<Canvas>();
        // Without this flag the nested canvas would be sorted along with its parent, and the 9
        // would have no effect. With it, the panel and its child rise even above the canvas of
        // order 5.
        nc->overrideSorting = true;
        nc->sortingOrder = 9;
        Panel("InNested", nested, {50, 50}, {200, 200});

        // Above everything of the first canvas, though created after it.
        Image* cover = Panel("TopCover", top, {-700, -350}, {300, 200});
        (void)cover;
    }
};

}  // namespace

TEST_F(UIDrawListTest, TheTopDrawnElementIsTheOneTheEventSystemHits) {
    BuildCrowdedUi();
    // Two screens have the 16:9 shape of the reference, one is narrower and one wider, so the
    // canvas scale is tried on differing shapes.
    const std::pair<int, int> screens[] = {{1920, 1080}, {1280, 720}, {800, 600}, {2560, 1080}};
    for (auto [w, h] : screens) {
        Screen::width = w;
        Screen::height = h;
        // The step comes after the new size is set and before both readings, so the list and the
        // raycasts work from the same layout.
        world.Step();
        auto items = UIDrawList::Build();
        int hits = 0;
        // Points off the round numbers the layout uses, so none sits on an edge.
        for (float y = 3.3f; y < h; y += 17.9f) {
            // On the 1280 x 720 screen this makes 56 columns and 41 rows, or 2296 points.
            for (float x = 2.7f; x < w; x += 23.1f) {
                Vector2 p{x, y};
                auto results = eventSystem->RaycastAll(p);
                GameObject* hit = results.empty() ? nullptr : results.front().gameObject.get();
                GameObject* drawn = TopDrawnAt(items, p);
                // Null on both sides means that nothing is there, which also counts as agreement.
                // The assertion ends the test at the first mismatch, since a single wrong
                // rectangle would otherwise fail at hundreds of points.
                ASSERT_EQ(hit, drawn) << "at " << x << "," << y << " on " << w << "x" << h << ": hit "
                                      << (hit ? hit->name : "nothing") << ", drawn " << (drawn ? drawn->name : "nothing");
                if (hit) ++hits;
            }
        }
        // Two empty answers agree as well, so without this check the test would pass even if
        // nothing were ever drawn or hit.
        EXPECT_GT(hits, 100) << "the grid should cross many elements";
        // Each element is drawn on exactly the rectangle that the hit test uses.
        for (const auto& item : items) {
            auto rect = RectTransform::ScreenRectOf(item.gameObject.get());
            ASSERT_TRUE(rect.has_value()) << item.gameObject->name;
            EXPECT_NEAR(rect->x, item.rect.x, 1e-3f) << item.gameObject->name;
            EXPECT_NEAR(rect->y, item.rect.y, 1e-3f) << item.gameObject->name;
            EXPECT_NEAR(rect->width, item.rect.width, 1e-3f) << item.gameObject->name;
            EXPECT_NEAR(rect->height, item.rect.height, 1e-3f) << item.gameObject->name;
        }
    }
}

TEST_F(UIDrawListTest, AClickAtTheDrawnCentreOfAButtonClicksIt) {
    Screen::width = 1280;
    Screen::height = 720;
    int clicks = 0;
    Button* button = MakeButton("Play", nullptr, &clicks, {-400, 200}, {300, 120});
    world.Step();
    auto items = UIDrawList::Build();
    const UIDrawItem* item = Find(items, button);
    ASSERT_NE(item, nullptr);
    // 1280 / 1920 of the reference: 200 x 80 pixels, centred 400 * 2/3 left and 200 * 2/3 up.
    EXPECT_NEAR(item->rect.width, 200.0f, 1e-3f);
    EXPECT_NEAR(item->rect.height, 80.0f, 1e-3f);
    // The screen centre is 640, 360 with y pointing up, which puts the button's centre at about
    // 373.3, 493.3.
    EXPECT_NEAR(item->rect.center().x, 640.0f - 400.0f * 2.0f / 3.0f, 1e-3f);
    EXPECT_NEAR(item->rect.center().y, 360.0f + 200.0f * 2.0f / 3.0f, 1e-3f);
    Input::SimulateClick(item->rect.center());
    // The simulated click is taken up during the step, so the counter is read only afterwards.
    world.Step();
    EXPECT_EQ(1, clicks);
    // Just outside its drawn corner is outside the button.
    Input::SimulateClick({item->rect.xMax() + 1.0f, item->rect.yMax() + 1.0f});
    world.Step();
    // The count stays at 1: the second click, one pixel beyond the corner both ways, has reached
    // nothing.
    EXPECT_EQ(1, clicks);
}

TEST_F(UIDrawListTest, DrawingOrderFollowsCanvasesSiblingsAndSkipsWhatIsOff) {
    // Created first but sorted at 3, so its panel must come last among those drawn.
    Canvas* high = MakeCanvas("High", 3);
    Panel("OnHigh", high);
    Panel("First", nullptr);
    Image* second = Panel("Second", nullptr);
    Panel("Child", second);
    Panel("Third", nullptr);
    Image* inactive = Panel("Inactive", nullptr);
    // This panel is itself active; it has to vanish because its parent is off.
    Panel("UnderInactive", inactive);
    inactive->gameObject()->SetActive(false);
    Panel("Disabled", nullptr)->SetEnabled(false);
    Canvas* off = MakeCanvas("OffCanvas", 10);
    Panel("OnOffCanvas", off);
    // A disabled canvas takes its panels out of the list, however high it is sorted.
    off->SetEnabled(false);
    Canvas* worldCanvas = MakeCanvas("WorldCanvas", 20);
    // A world-space canvas is not part of this list, so its panel must be missing despite the
    // order of 20.
    worldCanvas->renderMode = RenderMode::WorldSpace;
    Panel("InWorld", worldCanvas);
    world.Step();

    // A parent comes directly before its children, and they come before its next sibling: Child
    // follows Second and precedes Third.
    EXPECT_EQ((std::vector<std::string>{"First", "Second", "Child", "Third", "OnHigh"}), Names(UIDrawList::Build()));

    // Child moves along with Second. OnHigh stays last, because the order of the canvases comes
    // before the order of siblings.
    second->transform().SetAsLastSibling();
    world.Step();
    EXPECT_EQ((std::vector<std::string>{"First", "Third", "Second", "Child", "OnHigh"}), Names(UIDrawList::Build()));
}

TEST_F(UIDrawListTest, ColoursCarryGroupAlphaAndTheControlTint) {
    Image* outer = Panel("Outer", nullptr, {0, 0}, {800, 800});
    outer->gameObject()->AddComponent<CanvasGroup>()->alpha = 0.5f;
    Image* inner = Panel("Inner", outer, {0, 0}, {400, 400});
    inner->color = Color(1.0f, 1.0f, 1.0f, 0.8f);
    inner->gameObject()->AddComponent<CanvasGroup>()->alpha = 0.5f;
    Image* own = Panel("Own", inner, {0, 0}, {100, 100});
    auto* ownGroup = own->gameObject()->AddComponent<CanvasGroup>();
    ownGroup->alpha = 0.9f;
    // This cuts the group off from the two above it, so its alpha stays 0.9 instead of 0.9 * 0.5 *
    // 0.5.
    ownGroup->ignoreParentGroups = true;
    Image* invisible = Panel("Invisible", nullptr, {-800, 0}, {100, 100});
    invisible->gameObject()->AddComponent<CanvasGroup>()->alpha = 0.0f;

    Button* button = MakeButton("Tinted", nullptr, nullptr, {700, 300}, {200, 100});
    button->colors.normalColor = Color(1.0f, 1.0f, 1.0f, 1.0f);
    button->colors.highlightedColor = Color(0.5f, 0.5f, 0.5f, 1.0f);
    button->colors.disabledColor = Color(0.2f, 0.2f, 0.2f, 0.5f);
    // The graphic has no red, which shows that the tint is multiplied in: a tint that replaced the
    // colour would bring red with it.
    static_cast<Image*>(button->graphic())->color = Color(0.0f, 1.0f, 1.0f, 1.0f);
    world.Step();

    auto items = UIDrawList::Build();
    EXPECT_FLOAT_EQ(0.5f, Find(items, outer)->color.a);
    // The panel's own 0.8 times both groups, 0.5 * 0.5, gives 0.2.
    EXPECT_FLOAT_EQ(0.8f * 0.25f, Find(items, inner)->color.a);
    EXPECT_FLOAT_EQ(0.9f, Find(items, own)->color.a);
    // A fully clear item stays in the list and is only marked as not visible; dropping it would
    // lose its part in hit testing.
    EXPECT_FALSE(Find(items, invisible)->visible);
    EXPECT_TRUE(Find(items, invisible)->hittable) << "a clear group still takes clicks";
    EXPECT_EQ(Color(0.0f, 1.0f, 1.0f, 1.0f), Find(items, button)->color);

    PointerTo(CentreOf(button), false);  // hover: the highlighted tint
    // The list is a snapshot, so it has to be built again to show the new tint, and items must be
    // looked up afresh.
    items = UIDrawList::Build();
    EXPECT_EQ(Color(0.0f, 0.5f, 0.5f, 1.0f), Find(items, button)->color);

    button->interactable = false;
    // No step lies between the change and this build: the tint is worked out from the button's
    // state at the time of building.
    items = UIDrawList::Build();
    EXPECT_EQ(Color(0.0f, 0.2f, 0.2f, 0.5f), Find(items, button)->color);
}

namespace {

// Sums the cross products of neighbouring corners, which is twice the signed area. For (0,0),
// (4,0), (0,3) the sum is 12 and the area 6. The absolute value makes the turning direction
// irrelevant, and the modulo joins the last corner to the first. The outline must not cross
// itself; fewer than three points give 0.
float PolygonArea(const std::vector<Vector2>& p) {
    float twice = 0.0f;
    for (size_t i = 0; i < p.size(); ++i) {
        const Vector2& a = p[i];
        const Vector2& b = p[(i + 1) % p.size()];
        twice += a.x * b.y - b.x * a.y;
    }
    return std::fabs(twice) * 0.5f;
}

// The plain average of the corners, not the centre of the area, which is enough to tell the side
// on which a shape lies. The list must not be empty, as the sum is divided by its size.
Vector2 Mean(const std::vector<Vector2>& p) {
    Vector2 sum{};
    for (const auto& v : p) sum += v;
    return sum / static_cast<float>(p.size());
}

}  // namespace

TEST(UIDrawListFill, LinearFillsShowTheirPartFromTheOrigin) {
    struct Case {
        FillMethod method;
        // 0 fills from the left or the bottom, 1 from the right or the top.
        int origin;
        float amount;
        Rect shown;
        Rect uv;
    };
    const Rect r(100, 50, 200, 100);
    // A quarter of the 200 pixels is 50. From the right it starts at 100 + 200 - 50 = 250, and the
    // texture part moves along to 0.75, so the picture is cut off and not squeezed.
    const Case cases[] = {
        {FillMethod::Horizontal, 0, 0.25f, {100, 50, 50, 100}, {0, 0, 0.25f, 1}},
        {FillMethod::Horizontal, 1, 0.25f, {250, 50, 50, 100}, {0.75f, 0, 0.25f, 1}},
        {FillMethod::Vertical, 0, 0.5f, {100, 50, 200, 50}, {0, 0, 1, 0.5f}},
        {FillMethod::Vertical, 1, 0.5f, {100, 100, 200, 50}, {0, 0.5f, 1, 0.5f}},
        {FillMethod::Horizontal, 0, 7.0f, {100, 50, 200, 100}, {0, 0, 1, 1}},  // more than all is all
    };
    for (const Case& c : cases) {
        Image image;
        image.type = ImageType::Filled;
        image.fillMethod = c.method;
        image.fillOrigin = c.origin;
        image.fillAmount = c.amount;
        UIDrawItem item;
        item.rect = r;
        // Set beforehand, so that the check at the end of the loop shows that a partial fill
        // leaves it alone.
        item.visible = true;
        UIDrawList::ApplyFill(image, item);
        SCOPED_TRACE(::testing::Message() << "method " << static_cast<int>(c.method) << " origin " << c.origin);
        EXPECT_EQ(UIDrawItem::Fill::Part, item.fill);
        EXPECT_FLOAT_EQ(c.shown.x, item.shown.x);
        EXPECT_FLOAT_EQ(c.shown.y, item.shown.y);
        EXPECT_FLOAT_EQ(c.shown.width, item.shown.width);
        EXPECT_FLOAT_EQ(c.shown.height, item.shown.height);
        EXPECT_FLOAT_EQ(c.uv.x, item.uv.x);
        EXPECT_FLOAT_EQ(c.uv.y, item.uv.y);
        EXPECT_FLOAT_EQ(c.uv.width, item.uv.width);
        EXPECT_FLOAT_EQ(c.uv.height, item.uv.height);
        EXPECT_TRUE(item.visible);
    }
    // Nothing (or not a number) shows nothing.
    for (float amount : {0.0f, -1.0f, std::nanf("")}) {
        Image image;
        image.type = ImageType::Filled;
        image.fillMethod = FillMethod::Radial360;
        // Comparisons with a NaN are false, so a test for amounts of zero or less would not catch
        // it by itself.
        image.fillAmount = amount;
        UIDrawItem item;
        item.rect = r;
        item.visible = true;
        UIDrawList::ApplyFill(image, item);
        EXPECT_FALSE(item.visible) << amount;
    }
}

TEST(UIDrawListFill, RadialFillsCoverTheirShareOnTheOriginSide) {
    struct Case {
        FillMethod method;
        int origin;
        bool clockwise;
        float amount;
        float share;    // of the rectangle's area
        // A 0 leaves that axis unchecked. The three-quarter fill has 0 on both and is judged by
        // its area and bounds alone.
        Vector2 side;   // which way from the rectangle's centre the filled part lies
    };
    // A wide rectangle: the fill turns in the picture's own square, so these shares hold
    // whatever the rectangle's shape.
    const Rect r(40, 20, 200, 100);
    const Case cases[] = {
        {FillMethod::Radial360, 2, true, 0.25f, 0.25f, {1, 1}},     // from the top, clockwise: top right
        {FillMethod::Radial360, 2, false, 0.25f, 0.25f, {-1, 1}},   // counter-clockwise: top left
        {FillMethod::Radial360, 0, true, 0.25f, 0.25f, {-1, -1}},   // from the bottom, clockwise: bottom left
        {FillMethod::Radial360, 1, true, 0.5f, 0.5f, {0, -1}},      // from the right, half: the lower half
        {FillMethod::Radial360, 2, true, 0.125f, 0.125f, {1, 1}},
        {FillMethod::Radial360, 3, true, 0.75f, 0.75f, {0, 0}},
        {FillMethod::Radial180, 0, true, 0.5f, 0.5f, {-1, 0}},      // from the bottom edge: the left half first
        {FillMethod::Radial180, 2, true, 0.5f, 0.5f, {1, 0}},       // from the top edge: the right half
        {FillMethod::Radial180, 1, false, 0.5f, 0.5f, {0, -1}},     // from the left edge, the other way: the bottom
        {FillMethod::Radial90, 0, true, 0.5f, 0.5f, {-1, 1}},       // from the bottom-left corner: upper-left triangle
        {FillMethod::Radial90, 2, false, 0.5f, 0.5f, {-1, 1}},      // from the top-right corner, the other way
    };
    for (const Case& c : cases) {
        Image image;
        image.type = ImageType::Filled;
        image.fillMethod = c.method;
        image.fillOrigin = c.origin;
        image.fillClockwise = c.clockwise;
        image.fillAmount = c.amount;
        UIDrawItem item;
        item.rect = r;
        UIDrawList::ApplyFill(image, item);
        SCOPED_TRACE(::testing::Message() << "method " << static_cast<int>(c.method) << " origin " << c.origin
                                          << " clockwise " << c.clockwise << " amount " << c.amount);
        // The corners are read only after this check, because a fill of another kind is not
        // described by the fan.
        ASSERT_EQ(UIDrawItem::Fill::Fan, item.fill);
        // The rectangle has 20000 square pixels. An eighth of a turn runs from the top middle to
        // the corner, a triangle of 100 * 50 / 2 = 2500, which is the expected 0.125. An angle of
        // 45 degrees taken in pixels would meet the top edge after 50 and cover just 1250.
        EXPECT_NEAR(c.share * r.width * r.height, PolygonArea(item.fan), 0.5f);
        // The right area alone could still come from a shape that sticks out of the picture, so
        // every corner is held to the rectangle, with a little room for rounding.
        for (const auto& p : item.fan) {
            EXPECT_GE(p.x, r.xMin() - 1e-3f);
            EXPECT_LE(p.x, r.xMax() + 1e-3f);
            EXPECT_GE(p.y, r.yMin() - 1e-3f);
            EXPECT_LE(p.y, r.yMax() + 1e-3f);
        }
        Vector2 m = Mean(item.fan) - r.center();
        if (c.side.x != 0) {
            // Multiplying by the expected sign lets one comparison serve both directions.
            EXPECT_GT(m.x * c.side.x, 0.0f);
        }
        if (c.side.y != 0) {
            EXPECT_GT(m.y * c.side.y, 0.0f);
        }
    }
}

TEST_F(UIDrawListTest, TextAndRawImagesCarryWhatTheWindowNeeds) {
    Screen::width = 960;
    Screen::height = 540;
    GameObject* go = Element("Label", nullptr, {0, 0}, {400, 100})->gameObject();
    // Only the height is doubled, to show that the font size follows the vertical scale.
    go->transform().SetLocalScale({1.0f, 2.0f, 1.0f});
    auto* text = go->AddComponent<Text>();
    text->text = "<color=red>Hi</color>";
    text->fontSize = 40;
    text->alignment = TextAnchor::UpperLeft;
    GameObject* rawGo = Element("Portrait", nullptr, {300, 0}, {100, 100})->gameObject();
    auto* raw = rawGo->AddComponent<RawImage>();
    raw->texture = "HeroView";
    raw->uvRect = Rect(0.25f, 0.0f, 0.5f, 1.0f);
    // A text without characters keeps its item, but the item is not visible.
    Text* empty = Element("Empty", nullptr)->gameObject()->AddComponent<Text>();
    world.Step();

    auto items = UIDrawList::Build();
    const UIDrawItem* label = Find(items, text);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(UIDrawItem::Kind::Text, label->kind);
    EXPECT_FLOAT_EQ(40.0f * 0.5f * 2.0f, label->fontPixels);  // half-size screen, doubled height
    EXPECT_EQ(TextAnchor::UpperLeft, label->alignment);
    EXPECT_TRUE(label->richText);
    EXPECT_TRUE(label->visible);
    const UIDrawItem* portrait = Find(items, raw);
    ASSERT_NE(portrait, nullptr);
    EXPECT_EQ(UIDrawItem::Kind::RawImage, portrait->kind);
    EXPECT_EQ("HeroView", portrait->picture);
    EXPECT_FLOAT_EQ(0.25f, portrait->uv.x);
    EXPECT_FALSE(Find(items, empty)->visible);
    EXPECT_EQ(0.0f, label->minFontPixels) << "no best fit: drawn at its size";
    EXPECT_FALSE(label->caret);
}

TEST_F(UIDrawListTest, ALabelsOverflowAndBestFitAndAFocusedFieldsCaretReachTheWindow) {
    Screen::width = 960;
    Screen::height = 540;
    Image* back = Panel("Field", nullptr, {0, 0}, {400, 60});
    auto* field = back->gameObject()->AddComponent<InputField>();
    Text* text = Element("Text", back, {0, 0}, {380, 50})->gameObject()->AddComponent<Text>();
    text->fontSize = 32;
    text->horizontalOverflow = HorizontalWrapMode::Overflow;
    text->verticalOverflow = VerticalWrapMode::Truncate;
    text->resizeTextForBestFit = true;
    text->resizeTextMinSize = 12;
    // Links the field to the label that shows its text. The caret is therefore looked for on the
    // label's item, not on that of the field's background.
    field->textComponent = text;
    field->SetText("Ann");
    world.Step();

    auto items = UIDrawList::Build();
    const UIDrawItem* label = Find(items, text);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(HorizontalWrapMode::Overflow, label->horizontalOverflow);
    EXPECT_EQ(VerticalWrapMode::Truncate, label->verticalOverflow);
    EXPECT_FLOAT_EQ(16.0f, label->fontPixels);  // half-size screen
    // The smallest size is scaled like the set size: 12 * 0.5 = 6.
    EXPECT_FLOAT_EQ(6.0f, label->minFontPixels);
    // Setting the text from code does not begin an edit, so there is no caret yet.
    EXPECT_FALSE(label->caret);
    // Typing into it: the caret shows at the end of its text until the edit ends.
    ASSERT_TRUE(field->Type("e"));
    items = UIDrawList::Build();
    EXPECT_TRUE(Find(items, text)->caret);
    field->EndEdit();
    items = UIDrawList::Build();
    EXPECT_FALSE(Find(items, text)->caret);
}

}  // namespace engine::testing
