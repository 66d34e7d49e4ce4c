/*
 * Builds a small UI scene and runs scripts against it, so that tests can check what a script did
 * from counters, recorded texts and printed lines. SetUp fixes the screen size, registers Build as
 * the scene's builder and loads that scene, which is what fills `watcher` and makes the element
 * paths findable. Run hands a script to the driver, which advances the world through the step
 * callback given at construction. Clicks, ended edits and kills end up in members of the fixture,
 * written by small listeners.
 */
#pragma once

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/render/Screen.h"
#include "engine/script/ScriptDriver.h"
#include "engine/script/ScriptPath.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Input.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "tests/support/World.h"

namespace engine::testing {

// Counts the frames in which Escape went down and was held.
class KeyWatcher : public Behaviour {
public:
    int downFrames = 0;
    int heldFrames = 0;

protected:
    void Update() override {
        // The two checks are independent, so a frame in which both hold raises both counters.
        if (Input::GetKeyDown(KeyCode::Escape)) ++downFrames;
        if (Input::GetKey(KeyCode::Escape)) ++heldFrames;
    }
};

// Shows its target once the game clock reaches `at`.
class Revealer : public Behaviour {
public:
    Ref<GameObject> target;
    float at = 1.0f;

protected:
    void Update() override {
        // A frame landing past `at` counts too: with 1.0, a step from 0.99 to 1.01 shows the
        // target. The test stays true afterwards, so a target hidden again later is shown at the
        // next update.
        if (target && Time::time >= at) target->SetActive(true);
    }
};

// A small scene the script drives: buttons (one covered by a panel, one not
// interactable), input fields, a slider, repeated rows, a hidden popup and an element that
// appears after a second of game time. The canvas fills a 1920 x 1080 screen at scale 1,
// so an element at (x, y) from the centre has its centre at screen (960 + x, 540 + y).
class ScriptTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The screen size is global, so it is saved before the change and TearDown puts it back
        // for other tests.
        savedWidth_ = Screen::width;
        savedHeight_ = Screen::height;
        Screen::width = 1920;
        Screen::height = 1080;
        // The builder captures this fixture, so each test registers it anew, and before Load asks
        // for the scene by name.
        SceneManager::RegisterScene("ScriptScene", [this] { Build(); });
        world.Load("ScriptScene");
        driver.SetOutput(out);
        // A kill is only counted here, so the test goes on and can check the number after Run.
        driver.SetKillHandler([this] { ++kills; });
    }

    void TearDown() override {
        Screen::width = savedWidth_;
        Screen::height = savedHeight_;
    }

    ScriptDriver::Result Run(std::string_view script) { return driver.RunText(script, "test.txt"); }

    // The dump lines printed so far.
    std::vector<std::string> OutputLines() const {
        std::vector<std::string> lines;
        // str() returns a copy, so each call starts again at the first line. The text "a\nb\n"
        // gives two lines, and no output gives an empty list.
        std::istringstream in(out.str());
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }

    RectTransform* Element(const std::string& name, Transform* parent, Vector2 position, Vector2 size) {
        GameObject* go = GameObject::Create(name, parent);
        auto* rt = go->AddComponent<RectTransform>();
        rt->anchoredPosition = position;
        rt->sizeDelta = size;
        return rt;
    }

    Text* Label(Transform* parent, const std::string& text) {
        RectTransform* rt = Element("Label", parent, {0, 0}, {0, 0});
        // Anchors in opposite corners with a zero sizeDelta stretch the label over its parent: in
        // a 200 x 100 button it is 200 x 100.
        rt->anchorMin = {0, 0};
        rt->anchorMax = {1, 1};
        auto* label = rt->gameObject()->AddComponent<Text>();
        label->text = text;
        return label;
    }

    Button* MakeButton(const std::string& name, Transform* parent, Vector2 position, int* clicks) {
        RectTransform* rt = Element(name, parent, position, {200, 100});
        rt->gameObject()->AddComponent<Image>();
        auto* b = rt->gameObject()->AddComponent<Button>();
        // Only the pointer is kept, so the counter must outlive the button; Build passes members
        // of the fixture.
        b->onClick.AddListener([clicks] { ++*clicks; });
        Label(rt, name);
        return b;
    }

    InputField* MakeField(const std::string& name, Transform* parent, Vector2 position, const std::string& text) {
        RectTransform* rt = Element(name, parent, position, {600, 80});
        rt->gameObject()->AddComponent<Image>();
        auto* field = rt->gameObject()->AddComponent<InputField>();
        field->textComponent = Label(rt, "");
        field->SetTextWithoutNotify(text);
        return field;
    }

    void Build() {
        GameObject::Create("EventSystem")->AddComponent<EventSystem>();
        GameObject* canvasObject = GameObject::Create("Canvas");
        canvasObject->AddComponent<RectTransform>();
        canvasObject->AddComponent<Canvas>();
        Transform* canvas = &canvasObject->transform();

        MakeButton("Start", canvas, {-500, 300}, &startClicks);
        MakeButton("Covered", canvas, {0, 300}, &coveredClicks);
        // Shares its centre with Covered and follows it among the siblings. At 300 x 150 over 200
        // x 100 it reaches 50 past the button left and right and 25 above and below, leaving no
        // part of it free.
        Element("Cover", canvas, {0, 300}, {300, 150})->gameObject()->AddComponent<Image>();
        MakeButton("Disabled", canvas, {500, 300}, &disabledClicks)->interactable = false;

        InputField* name = MakeField("Name", canvas, {0, 100}, "Guest");
        name->onEndEdit.AddListener([this](const std::string& text) { nameEnds.push_back(text); });
        MakeField("Locked", canvas, {0, -40}, "fixed")->readOnly = true;

        RectTransform* volume = Element("Volume", canvas, {0, -200}, {400, 40});
        volume->gameObject()->AddComponent<Image>()->sprite = Sprite::Get("bar");
        volume->gameObject()->AddComponent<Slider>();

        RectTransform* list = Element("List", canvas, {600, -350}, {300, 300});
        // The offsets are 100, 0 and -100, so rows of height 90 leave gaps of 10; the first has
        // its centre at screen (1560, 290). All share the name Row, so paths need an index to tell
        // them apart.
        for (int i = 0; i < 3; ++i) Label(Element("Row", list, {0, 100.0f - 100.0f * i}, {300, 90}), "Row " + std::to_string(i));

        RectTransform* popup = Element("Popup", canvas, {0, 0}, {800, 600});
        MakeButton("Close", popup, {0, 0}, &closeClicks);
        popup->gameObject()->SetActive(false);

        RectTransform* later = Element("Later", canvas, {-600, -350}, {100, 100});
        later->gameObject()->SetActive(false);
        // Sits on the canvas object rather than on the hidden element, so showing it does not
        // depend on an inactive object being updated.
        auto* revealer = canvasObject->AddComponent<Revealer>();
        revealer->target = later->gameObject();

        watcher = GameObject::Create("Watcher")->AddComponent<KeyWatcher>();
    }

    template <class T>
    T* Get(std::string_view path) {
        // Null when the path finds nothing, so tests should check the result before using it.
        GameObject* go = ScriptPath::Find(path);
        return go ? go->GetComponent<T>() : nullptr;
    }

    // Members are destroyed in reverse order, so the world and the output stream must stay
    // declared before the driver that uses them.
    World world;
    std::ostringstream out;
    ScriptDriver driver{[this] { world.Step(); }};
    int kills = 0;
    int startClicks = 0;
    int coveredClicks = 0;
    int disabledClicks = 0;
    int closeClicks = 0;
    std::vector<std::string> nameEnds;
    Ref<KeyWatcher> watcher;

private:
    int savedWidth_ = 1920;
    int savedHeight_ = 1080;
};

}  // namespace engine::testing
