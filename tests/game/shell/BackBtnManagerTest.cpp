/*
 * Checks that Escape closes open panels from the top down and that opening and closing panels sets
 * the status bar. Opening a panel puts a node on BackBtnManager's stack unless isBackBtn is off;
 * Press sends the key and runs a frame, in which the manager takes nodes off the top until one of
 * them acts. Nodes whose panel is already hidden or destroyed are dropped on the way. Open, Close
 * and ClosePopup also change the StatusBar entries, so SetUp wires a controller, a bar and a home
 * panel first.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Input.h"
#include "engine/ui/KeyCode.h"
#include "engine/ui/RectTransform.h"
#include "game/shell/BackBtnManager.h"
#include "game/shell/PanelBase.h"
#include "game/shell/PanelController.h"
#include "game/shell/StatusBar.h"
#include "tests/support/World.h"

namespace {

// A panel whose own Close is counted.
class CountingPanel : public PanelBase {
public:
    int closes = 0;
    // Passes on to the base so that the panel is really hidden; counting alone would leave it
    // active.
    void Close() override {
        ++closes;
        PanelBase::Close();
    }
};

class BackBtnManagerTest : public ::testing::Test {
protected:
    engine::testing::World world;
    // Created by a member initialiser, so world must stay declared above it.
    BackBtnManager* back = engine::GameObject::Create("Back")->AddComponent<BackBtnManager>();
    PanelController* controller = nullptr;
    StatusBar* bar = nullptr;

    void SetUp() override {
        auto* barObject = engine::GameObject::Create("StatusBar");
        bar = barObject->AddComponent<StatusBar>();
        // Pointers to member let one loop give each of the seven entries its own object.
        for (auto entry : {&StatusBar::statusGem, &StatusBar::statusDiamond, &StatusBar::statusGold,
                           &StatusBar::statusStone, &StatusBar::statusScroll, &StatusBar::statusWeapon,
                           &StatusBar::statusHeroExp}) {
            bar->*entry = engine::GameObject::Create("Entry", &barObject->transform());
        }
        controller = engine::GameObject::Create("Controller")->AddComponent<PanelController>();
        controller->statusBar = bar;
        PanelBase* home = MakePanel("Home");
        home->isBackBtn = false;
        controller->panelBase.emplace_back(home);
    }

    // The object is switched off before the component is added, so a new panel counts as closed
    // and showing it is left to Open.
    template <class T = PanelBase>
    static T* MakePanel(const char* name) {
        auto* go = engine::GameObject::Create(name);
        go->AddComponent<engine::RectTransform>();
        go->SetActive(false);
        return go->AddComponent<T>();
    }

    void Press() {
        engine::Input::SimulateKeyPress(engine::KeyCode::Escape);
        world.Step();
    }
};

}  // namespace

TEST_F(BackBtnManagerTest, EachPressClosesTheTopmostOpenPanel) {
    PanelBase* a = MakePanel("A");
    PanelBase* b = MakePanel("B");
    Press();  // an empty stack: nothing happens
    a->Open();
    b->Open();
    EXPECT_TRUE(a->gameObject()->activeSelf());
    EXPECT_TRUE(b->gameObject()->activeSelf());
    Press();
    EXPECT_FALSE(b->gameObject()->activeSelf());
    EXPECT_TRUE(a->gameObject()->activeSelf());
    Press();
    EXPECT_FALSE(a->gameObject()->activeSelf());
    Press();
    EXPECT_TRUE(back->panelStatck.empty());

    a->Open();
    b->Open();
    b->Close();  // its own button: the node stays until a press drops it
    EXPECT_EQ(back->panelStatck.size(), 2u);
    // One press does two things here: it drops the leftover node of b, which is already hidden,
    // and goes on to close a.
    Press();
    EXPECT_FALSE(a->gameObject()->activeSelf());
    EXPECT_TRUE(back->panelStatck.empty());
}

// The stack holds below, twice, twice. The first press closes the panel through the top node; the
// second finds the panel of the next node hidden, drops that node and closes below.
TEST_F(BackBtnManagerTest, APanelOpenedTwiceLeavesTwoNodes) {
    PanelBase* below = MakePanel("Below");
    auto* twice = MakePanel<CountingPanel>("Twice");
    below->Open();
    twice->Open();
    twice->Open();
    EXPECT_EQ(back->panelStatck.size(), 3u);
    Press();
    EXPECT_EQ(twice->closes, 1) << "the subclass's Close runs";
    EXPECT_TRUE(below->gameObject()->activeSelf());
    Press();
    EXPECT_EQ(twice->closes, 1) << "the second node is dropped, not closed again";
    EXPECT_FALSE(below->gameObject()->activeSelf());
}

// Nodes come off in reverse order of AddPanel. A callback wins if there is one, then the Close of
// a PanelBase on the object; a plain object is just deactivated.
TEST_F(BackBtnManagerTest, NodesWithoutACallbackCloseThroughThePanelOrAreHidden) {
    auto* plain = engine::GameObject::Create("Plain");
    auto* panel = MakePanel<CountingPanel>("Panel");
    panel->gameObject()->SetActive(true);
    int calls = 0;
    auto* withCallback = engine::GameObject::Create("WithCallback");
    back->AddPanel(plain);
    back->AddPanel(panel->gameObject());
    back->AddPanel(withCallback, [&] { ++calls; });
    Press();
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(withCallback->activeSelf()) << "a callback replaces every other action";
    Press();
    EXPECT_EQ(panel->closes, 1);
    Press();
    EXPECT_FALSE(plain->activeSelf());

    auto* gone = engine::GameObject::Create("Gone");
    back->AddPanel(gone, [&] { ++calls; });
    engine::Destroy(gone);
    // The step lets the destruction take effect before the key press.
    world.Step();
    Press();
    EXPECT_EQ(calls, 1) << "a destroyed panel's node is dropped";
}

TEST_F(BackBtnManagerTest, APanelWithoutTheBackFlagIsNeverClosedByIt) {
    PanelBase* fixed = MakePanel("Fixed");
    fixed->isBackBtn = false;
    fixed->Open();
    EXPECT_TRUE(back->panelStatck.empty());
    Press();
    EXPECT_TRUE(fixed->gameObject()->activeSelf());
}

TEST_F(BackBtnManagerTest, OpenAndCloseSetTheStatusBar) {
    // One digit per entry in the order gem, diamond, gold, stone, scroll, weapon, hero exp, so
    // "0110000" is diamond and gold only.
    auto shown = [&] {
        std::string s;
        for (auto entry : {&StatusBar::statusGem, &StatusBar::statusDiamond, &StatusBar::statusGold,
                           &StatusBar::statusStone, &StatusBar::statusScroll, &StatusBar::statusWeapon,
                           &StatusBar::statusHeroExp}) {
            s += (bar->*entry)->activeSelf() ? "1" : "0";
        }
        return s;
    };
    // The first four arguments appear as 1010; the three trues after them still leave scroll,
    // weapon and hero exp hidden.
    controller->SetStatusPanel(true, false, true, false, true, true, true);
    EXPECT_EQ(shown(), "1010000");
    PanelBase* panel = MakePanel("P");
    panel->isGemStatus = false;
    panel->isSteelStatus = false;
    // Switched on by hand to tell the two calls apart: Open hides it, while Close further down
    // leaves it on.
    bar->statusScroll->SetActive(true);
    panel->Open();
    EXPECT_EQ(shown(), "0110000") << "the panel's own entries; stat points and the rest hidden";
    bar->statusScroll->SetActive(true);
    panel->Close();
    EXPECT_EQ(shown(), "1010100") << "the default bar; the other three are left as they are";
    // In the lobby the default bar is diamond and stone instead of gem and gold. The scroll digit
    // is still the 1 set by hand above.
    controller->isLobby = true;
    panel->ClosePopup();
    EXPECT_EQ(shown(), "0101100");
}

TEST_F(BackBtnManagerTest, ClosePopupRunsTheBaseCloseEvenWhenAPanelOverridesClose) {
    auto* panel = MakePanel<CountingPanel>("Result");
    panel->isBackBtn = false;
    panel->Open();
    // Hidden by hand so that its return can only come from ClosePopup.
    bar->statusGem->SetActive(false);
    panel->ClosePopup();
    EXPECT_EQ(panel->closes, 0) << "the panel's own Close is not what closes a result popup";
    EXPECT_FALSE(panel->gameObject()->activeSelf());
    EXPECT_TRUE(bar->statusGem->activeSelf()) << "the default bar is back";
}
