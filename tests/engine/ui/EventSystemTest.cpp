/*
 * Drives the UI event system with a simulated pointer and checks which element reacts. Tests build
 * elements with the fixture's helpers, then send input with Click and PointerTo, or feed Input
 * directly and run a frame with world.Step. Listeners add to counters or to a list, which the
 * tests compare after the input. Covered are stacking order, blocking by covers and groups, what
 * counts as a click, enter and exit, selection, and listeners that throw.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiFixture.h"

using namespace engine;
using engine::testing::UiTest;

using EventSystemTest = UiTest;

TEST_F(EventSystemTest, ClickGoesToTheTopMostElementOnly) {
    int first = 0, second = 0;
    Button* a = MakeButton("A", nullptr, &first);
    Button* b = MakeButton("B", nullptr, &second);  // later sibling: drawn on top
    // Click aims at the place of the element, not at the element itself. Both buttons share one
    // place, so clicking there for A reaches B.
    Click(a);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);

    b->transform().SetAsFirstSibling();  // now A is on top
    Click(a);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);

    // A canvas with a higher sorting order is on top whatever the hierarchy says.
    int over = 0;
    Canvas* popupCanvas = MakeCanvas("Popup", 5);
    // Created after the popup canvas but with a lower sorting order, so creation order alone would
    // give the wrong winner.
    Canvas* late = MakeCanvas("Late", 0);
    MakeButton("Late", late, nullptr);
    MakeButton("Over", popupCanvas, &over);
    Click(a);
    EXPECT_EQ(over, 1);
    EXPECT_EQ(first, 1);

    // A label inside the button is hit, and the click goes up to the button.
    int labelled = 0;
    Canvas* top = MakeCanvas("Top", 9);
    Button* withLabel = MakeButton("WithLabel", top, &labelled);
    Element("Label", withLabel, {0, 0}, {150, 50})->gameObject()->AddComponent<Text>()->text = "OK";
    Click(withLabel);
    EXPECT_EQ(labelled, 1);
    // The selection also goes to the button, not to the label that was hit.
    EXPECT_EQ(eventSystem->currentSelectedGameObject(), withLabel->gameObject());
}

TEST_F(EventSystemTest, CoveredButtonDoesNotReactUntilTheCoverLetsThePointerThrough) {
    int clicks = 0;
    Button* button = MakeButton("Button", nullptr, &clicks);
    Image* cover = Panel("Cover", nullptr, {0, 0}, {1920, 1080});
    Click(button);
    EXPECT_EQ(clicks, 0);
    // The front entry of RaycastAll is the top-most hit, here the cover and not the button below
    // it.
    EXPECT_EQ(eventSystem->RaycastAll(CentreOf(button)).front().gameObject.get(), cover->gameObject());

    // Each case opens a way through the cover and then closes it again, so the next case starts
    // with a cover that blocks. The lambdas capture nothing, which lets them convert to plain
    // function pointers.
    struct Case {
        const char* what;
        void (*open)(Image*);
        void (*close)(Image*);
    };
    // The last case removes its group with DestroyImmediate, so the group is already gone when the
    // next click is sent.
    const Case cases[] = {
        {"raycastTarget off", [](Image* c) { c->raycastTarget = false; }, [](Image* c) { c->raycastTarget = true; }},
        {"graphic disabled", [](Image* c) { c->SetEnabled(false); }, [](Image* c) { c->SetEnabled(true); }},
        {"object inactive", [](Image* c) { c->gameObject()->SetActive(false); },
         [](Image* c) { c->gameObject()->SetActive(true); }},
        {"group not blocking",
         [](Image* c) { c->gameObject()->AddComponent<CanvasGroup>()->blocksRaycasts = false; },
         [](Image* c) { Object::DestroyImmediate(c->GetComponent<CanvasGroup>()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        clicks = 0;
        c.open(cover);
        Click(button);
        EXPECT_EQ(clicks, 1);
        c.close(cover);
        Click(button);
        // Still 1 after the second click, because the restored cover took it.
        EXPECT_EQ(clicks, 1);
    }
}

TEST_F(EventSystemTest, NonInteractableButtonsDoNotReactAndDoNotPassTheClickOn) {
    int outer = 0, inner = 0;
    Button* parent = MakeButton("Outer", nullptr, &outer, {0, 0}, {600, 400});
    Button* child = MakeButton("Inner", parent, &inner);

    child->interactable = false;
    Click(child);
    EXPECT_EQ(inner, 0);
    EXPECT_EQ(outer, 0);  // the disabled button still takes the click

    // The button's own flag is set back first, so only the group on the parent can be what blocks
    // it.
    child->interactable = true;
    auto* group = parent->gameObject()->AddComponent<CanvasGroup>();
    group->interactable = false;
    EXPECT_FALSE(child->IsInteractable());
    Click(child);
    EXPECT_EQ(inner, 0);

    // A group that ignores its parents lets its subtree work again.
    auto* own = child->gameObject()->AddComponent<CanvasGroup>();
    own->ignoreParentGroups = true;
    EXPECT_TRUE(child->IsInteractable());
    Click(child);
    EXPECT_EQ(inner, 1);

    // A disabled button component takes no events: the click reaches the button above.
    group->interactable = true;
    // The outer group was made interactable again just before, because it also governs the outer
    // button, which could not count the click otherwise.
    child->SetEnabled(false);
    Click(child);
    EXPECT_EQ(inner, 1);
    EXPECT_EQ(outer, 1);
}

TEST_F(EventSystemTest, APressIsAClickOnlyWhenReleasedOnTheSameElement) {
    int a = 0, b = 0;
    Button* left = MakeButton("Left", nullptr, &a, {-300, 0});
    Button* right = MakeButton("Right", nullptr, &b, {300, 0});
    // A point over neither button. The second argument of PointerTo tells whether the pointer is
    // held down there.
    const Vector2 empty{100, 100};

    PointerTo(CentreOf(left), true);
    PointerTo(empty, true);
    PointerTo(empty, false);
    EXPECT_EQ(a, 0);

    PointerTo(CentreOf(left), true);
    PointerTo(CentreOf(right), false);
    // The sum covers both buttons: neither the one pressed nor the one under the release may count
    // a click.
    EXPECT_EQ(a + b, 0);

    // Off and back on before the release is still a click.
    PointerTo(CentreOf(left), true);
    PointerTo(empty, true);
    PointerTo(CentreOf(left), false);
    EXPECT_EQ(a, 1);

    // Press and release in one frame (what a script driver sends) clicks too.
    Input::SimulatePointer(CentreOf(right), true);
    Input::SimulatePointer(CentreOf(right), false);
    // Press and release are both handled in this single step, so the event system must not look
    // only at the final pointer state, which is up.
    world.Step();
    EXPECT_EQ(b, 1);
}

TEST_F(EventSystemTest, PointerOverUiEnterExitAndTriggerOrder) {
    Image* icon = Panel("Icon", nullptr, {0, 0});
    auto* trigger = icon->gameObject()->AddComponent<EventTrigger>();
    std::vector<std::string> seen;
    // The name is captured by value because record's parameter is gone when the listener runs;
    // seen is captured by reference and outlives the input below.
    auto record = [&](const char* name) { return [&seen, name](BaseEventData&) { seen.push_back(name); }; };
    trigger->AddListener(EventTriggerType::PointerEnter, record("enter"));
    trigger->AddListener(EventTriggerType::PointerExit, record("exit"));
    trigger->AddListener(EventTriggerType::PointerDown, record("down"));
    trigger->AddListener(EventTriggerType::PointerUp, record("up"));
    trigger->AddListener(EventTriggerType::PointerClick, record("click"));
    Vector2 pressedAt;
    // A second listener for the same event, this time with pointer data. Both run: "down" still
    // appears in seen and pressedAt is filled.
    trigger->AddPointerListener(EventTriggerType::PointerDown, [&](PointerEventData& d) { pressedAt = d.position; });

    EXPECT_FALSE(eventSystem->IsPointerOverGameObject());  // no pointer yet
    world.Step();
    EXPECT_FALSE(eventSystem->IsPointerOverGameObject(0));

    PointerTo({50, 50}, false);
    EXPECT_FALSE(eventSystem->IsPointerOverGameObject());
    PointerTo(CentreOf(icon), false);
    EXPECT_TRUE(eventSystem->IsPointerOverGameObject(0));
    // The pointer is already over the icon, so this adds down, up and click but no second enter.
    Click(icon);
    EXPECT_EQ(pressedAt, CentreOf(icon));
    world.Step();  // a still pointer sends nothing new
    // Hiding the icon sends exit on the next step although the pointer has not moved.
    icon->gameObject()->SetActive(false);
    world.Step();  // the icon left from under the pointer
    EXPECT_FALSE(eventSystem->IsPointerOverGameObject());
    icon->gameObject()->SetActive(true);
    world.Step();
    PointerTo({50, 50}, false);
    // The first enter comes from moving onto the icon, the next three from the click, exit from
    // hiding the icon, the second enter from showing it again, and the last exit from moving away.
    EXPECT_EQ(seen, (std::vector<std::string>{"enter", "down", "up", "click", "enter", "exit"}));
}

TEST_F(EventSystemTest, SwitchingTheEventSystemOffStopsUiInput) {
    int clicks = 0;
    Button* button = MakeButton("Button", nullptr, &clicks);
    eventSystem->gameObject()->SetActive(false);
    EXPECT_EQ(EventSystem::current(), nullptr);
    Click(button);
    EXPECT_EQ(clicks, 0);
    eventSystem->gameObject()->SetActive(true);
    // FindOrCreate must return the existing event system once it is active again, not add a second
    // one.
    EXPECT_EQ(EventSystem::FindOrCreate(), eventSystem);
    Click(button);
    EXPECT_EQ(clicks, 1);

    // Pressing empty space clears the selection.
    EXPECT_EQ(eventSystem->currentSelectedGameObject(), button->gameObject());
    // Nothing is at this point, so the press has no element to select. The release follows so that
    // the pointer is not left held down.
    PointerTo({10, 10}, true);
    PointerTo({10, 10}, false);
    EXPECT_EQ(eventSystem->currentSelectedGameObject(), nullptr);
}

TEST_F(EventSystemTest, AThrowingListenerIsLoggedAndTheFrameGoesOn) {
    int before = 0, after = 0;
    Button* button = MakeButton("Button", nullptr, &before);
    // The throwing listener stands between the button's counter and the one that raises after.
    // Seeing after reach 1 shows that an exception ends only its own listener and not the rest of
    // the list.
    button->onClick.AddListener([] { throw std::runtime_error("listener broke"); });
    button->onClick.AddListener([&] { ++after; });
    auto* trigger = Panel("Trap", nullptr, {500, 0})->gameObject()->AddComponent<EventTrigger>();
    // Throws a different exception type through an EventTrigger, so both kinds of listener are
    // covered and each message can be found in the log separately.
    trigger->AddListener(EventTriggerType::PointerDown, [](BaseEventData&) { throw std::logic_error("trigger broke"); });

    Click(button);
    Click(trigger);
    EXPECT_EQ(before, 1);
    EXPECT_EQ(after, 1);
    EXPECT_TRUE(world.log().Contains(LogType::Exception, "listener broke"));
    EXPECT_TRUE(world.log().Contains(LogType::Exception, "trigger broke"));
    Click(button);  // the event system keeps working
    EXPECT_EQ(after, 2);
}
