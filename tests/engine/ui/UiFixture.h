#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Input.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/World.h"

namespace engine::testing {

// A headless world with an event system and one full-screen canvas, and helpers that
// place elements in it and work them through the pointer as a player would.
class UiTest : public ::testing::Test {
protected:
    void SetUp() override {
        savedWidth_ = Screen::width;
        savedHeight_ = Screen::height;
        Screen::width = 1920;
        Screen::height = 1080;
        eventSystem = EventSystem::FindOrCreate();
        canvas = MakeCanvas("Canvas", 0);
    }

    void TearDown() override {
        Screen::width = savedWidth_;
        Screen::height = savedHeight_;
    }

    Canvas* MakeCanvas(const std::string& name, int sortingOrder) {
        GameObject* go = GameObject::Create(name);
        go->AddComponent<RectTransform>();
        auto* c = go->AddComponent<Canvas>();
        c->sortingOrder = sortingOrder;
        return c;
    }

    // A centred element at `position` (reference pixels from the canvas centre).
    RectTransform* Element(const std::string& name, Component* parent, Vector2 position = {0, 0},
                           Vector2 size = {200, 100}) {
        GameObject* go = GameObject::Create(name, parent ? &parent->transform() : &canvas->transform());
        auto* rt = go->AddComponent<RectTransform>();
        rt->anchoredPosition = position;
        rt->sizeDelta = size;
        return rt;
    }

    Image* Panel(const std::string& name, Component* parent, Vector2 position = {0, 0}, Vector2 size = {200, 100}) {
        return Element(name, parent, position, size)->gameObject()->AddComponent<Image>();
    }

    // A button with an image that counts its clicks.
    Button* MakeButton(const std::string& name, Component* parent, int* clicks, Vector2 position = {0, 0},
                       Vector2 size = {200, 100}) {
        Image* image = Panel(name, parent, position, size);
        auto* b = image->gameObject()->AddComponent<Button>();
        if (clicks) b->onClick.AddListener([clicks] { ++*clicks; });
        return b;
    }

    static Vector2 CentreOf(const Component* c) {
        auto centre = RectTransform::ScreenCenterOf(c->gameObject());
        EXPECT_TRUE(centre.has_value()) << c->gameObject()->name << " has no screen rect";
        return centre.value_or(Vector2{-1000.0f, -1000.0f});
    }

    // Press and release at the element's centre, then run the frame.
    void Click(const Component* c) {
        Input::SimulateClick(CentreOf(c));
        world.Step();
    }

    void PointerTo(const Vector2& position, bool pressed) {
        Input::SimulatePointer(position, pressed);
        world.Step();
    }

    World world;
    EventSystem* eventSystem = nullptr;
    Canvas* canvas = nullptr;

private:
    int savedWidth_ = 1920;
    int savedHeight_ = 1080;
};

}  // namespace engine::testing
