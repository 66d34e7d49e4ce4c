/*
 * Exercises Toggle in a ToggleGroup and alone, using clicks, direct calls and changes of
 * membership. In the group test the toggles share one list of events, written as index and sign,
 * which shows both which toggles changed and in what order. The list is cleared before the clicks
 * whose events are compared.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "tests/engine/ui/UiFixture.h"

using namespace engine;

using ToggleTest = engine::testing::UiTest;

TEST_F(ToggleTest, AGroupKeepsExactlyOneOn) {
    auto* group = Element("Group", nullptr)->gameObject()->AddComponent<ToggleGroup>();
    std::vector<Toggle*> toggles;
    std::vector<std::string> seen;
    for (int i = 0; i < 3; ++i) {
        Image* box = Panel(fmt::format("T{}", i), nullptr, {-400.0f + 400.0f * static_cast<float>(i), 0});
        auto* t = box->gameObject()->AddComponent<Toggle>();
        t->graphic = Panel("Check", box, {0, 0}, {50, 50});
        // i is copied because the loop variable is gone by the time a listener runs; seen outlives
        // the loop and is shared.
        t->onValueChanged.AddListener([&seen, i](bool on) { seen.push_back(fmt::format("{}{}", i, on ? '+' : '-')); });
        t->SetGroup(group);
        toggles.push_back(t);
    }
    world.Step();  // the group starts with none on: the first is switched on
    EXPECT_TRUE(toggles[0]->isOn());
    EXPECT_TRUE(toggles[0]->graphic->enabled());
    EXPECT_FALSE(toggles[1]->graphic->enabled());

    seen.clear();
    Click(toggles[2]);
    // The toggle that was on reports first, then the clicked one.
    EXPECT_EQ(seen, (std::vector<std::string>{"0-", "2+"}));
    EXPECT_EQ(group->ActiveToggles(), (std::vector<Toggle*>{toggles[2]}));

    // Clicking the one that is on leaves it on and announces nothing.
    seen.clear();
    Click(toggles[2]);
    EXPECT_TRUE(toggles[2]->isOn());
    EXPECT_TRUE(seen.empty());

    group->allowSwitchOff = true;
    Click(toggles[2]);
    EXPECT_FALSE(group->AnyTogglesOn());

    // A member that leaves the group no longer switches the others off.
    toggles[1]->SetIsOn(true);
    toggles[0]->SetGroup(nullptr);
    toggles[0]->SetIsOn(true);
    EXPECT_TRUE(toggles[1]->isOn());
    toggles[2]->gameObject()->SetActive(false);  // inactive members are out too
    // Toggle 0 has left and toggle 2 is inactive, so toggle 1 alone counts.
    EXPECT_EQ(group->toggles().size(), 1u);
}

TEST_F(ToggleTest, ALoneToggleFlipsOnEachClickWhenInteractable) {
    auto* t = Panel("Auto", nullptr)->gameObject()->AddComponent<Toggle>();
    int changes = 0;
    t->onValueChanged.AddListener([&](bool) { ++changes; });
    Click(t);
    Click(t);
    t->interactable = false;
    Click(t);
    // On, off, then an ignored click: had it counted, the toggle would be on after three changes.
    EXPECT_FALSE(t->isOn());
    EXPECT_EQ(changes, 2);
    t->SetIsOnWithoutNotify(true);
    EXPECT_TRUE(t->isOn());
    EXPECT_EQ(changes, 2);
}
