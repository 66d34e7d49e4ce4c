/*
 * Runs the message UI in a simulated world and checks toasts, the two banners and the info panel
 * by stepping frames and reading the scene objects back. The fixture builds a canvas and a
 * UIMessage with three toast slots, then steps once, because the slot list is filled on the first
 * start; from then on the static Display calls reach that same object through UIMessage::instance.
 * Timing checks read the real-time clock and bracket an expected moment from both sides. The last
 * two tests do without the fixture, to cover a missing instance and a scene with fewer slots than
 * asked for.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/text/Localize.h"
#include "engine/ui/Canvas.h"
#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "game/run/ZrGameManager.h"
#include "game/shell/UIMessage.h"
#include "game/shell/UIMessageBuilder.h"
#include "tests/support/World.h"

using engine::GameObject;
using engine::Time;

namespace {

class Messages : public ::testing::Test {
protected:
    void SetUp() override {
        GameObject* canvas = GameObject::Create("Canvas");
        canvas->AddComponent<engine::RectTransform>();
        canvas->AddComponent<engine::Canvas>();
        ui = UIMessageBuilder::Build(&canvas->transform(), 3);
        world.Step();  // first start builds the toast slots
        // A fatal failure in SetUp keeps the test body from running, so the tests may index slots
        // 0 to 2 without checking.
        ASSERT_EQ(3u, ui->msgList.size());
        ASSERT_EQ(ui, UIMessage::instance.get());
    }

    int ActiveToasts() const {
        int n = 0;
        for (const auto& slot : ui->msgList) n += slot.rootObj->activeInHierarchy() ? 1 : 0;
        return n;
    }
    float Now() const { return Time::realtimeSinceStartup; }
    void RunUntilTime(float t) {
        // The small tolerance accepts a frame whose summed float time lands a rounding error short
        // of t; without it the run would go one frame too far.
        world.RunUntil([&] { return Now() >= t - 1e-4f; }, 20.0f);
    }
    // Finds the icon by its place: child 2 of the banner's first child, beside the text at child
    // 1. Reordering the children in the builder breaks this lookup.
    engine::GameObject* SmallIcon() const {
        return ui->MainTextSmall->transform().GetChild(0)->GetChild(2)->gameObject();
    }

    engine::testing::World world;
    UIMessage* ui = nullptr;
};

}  // namespace

// The toasts start at about 0, 0.3, 0.6 and 0.9 s, all before the first slot frees at 3.85 s, so
// the fourth finds no slot. It is dropped and not queued: once slot 0 frees, two toasts remain and
// not three.
TEST_F(Messages, FourToastsWithinASecondShowThreeAndTheFirstSlotFreesAfterAbout3_85Seconds) {
    const float start = Now();
    UIMessage::DisplayMessage("one", nullptr, false);
    EXPECT_EQ(1, ActiveToasts());  // the slot is taken at once
    world.RunFor(0.3f);
    UIMessage::DisplayMessage("two", nullptr, false);
    world.RunFor(0.3f);
    UIMessage::DisplayMessageStack("three", nullptr, false);
    world.RunFor(0.3f);
    UIMessage::DisplayMessage("four", nullptr, false);
    world.RunFor(0.1f);
    EXPECT_EQ(3, ActiveToasts());
    for (const auto& slot : ui->msgList) EXPECT_NE("four", slot.label->text);

    ASSERT_TRUE(world.RunUntil([&] { return !ui->msgList[0].rootObj->activeSelf(); }));
    EXPECT_NEAR(3.85f, Now() - start, 0.06f);
    EXPECT_EQ(0.0f, ui->msgList[0].canvasG->alpha);
    EXPECT_EQ(2, ActiveToasts());

    // At 4.0 s the toast begun at 0.3 s is still due to run until about 4.15 s, so slot 0 is the
    // only free one and "five" must land there.
    RunUntilTime(start + 4.0f);
    UIMessage::DisplayMessage("five", nullptr, false);
    EXPECT_TRUE(ui->msgList[0].rootObj->activeSelf());
    EXPECT_EQ("five", ui->msgList[0].label->text);
    EXPECT_EQ(0, world.log().Failures());
}

TEST_F(Messages, ToastColourIconOrderAndPop) {
    const engine::Sprite* gold = engine::Sprite::Get("Gold");
    UIMessage::DisplayMessage("plain", nullptr, false);
    UIMessage::DisplayMessage("important", gold, true);
    const auto& first = ui->msgList[0];
    const auto& second = ui->msgList[1];
    EXPECT_EQ(engine::Color(1.0f, 1.0f, 1.0f, 1.0f), first.label->color);
    EXPECT_EQ(engine::Color(0.9f, 0.9f, 0.2f, 1.0f), second.label->color);
    EXPECT_FALSE(first.image->gameObject()->activeSelf());  // no sprite: no icon
    EXPECT_TRUE(second.image->gameObject()->activeSelf());
    EXPECT_EQ(gold, second.image->sprite);
    EXPECT_EQ("Mat_eng", first.label->GetComponent<engine::Localize>()->SecondaryTerm());
    // The newest toast stands last among its siblings.
    const auto& stack = ui->transform();
    // The place among the siblings decides the place in the column, so a toast has to move to the
    // end whichever slot it uses.
    EXPECT_EQ(second.rootObj->transform().GetSiblingIndex(), stack.childCount() - 1);
    EXPECT_EQ(first.rootObj->transform().GetSiblingIndex(), stack.childCount() - 2);

    // Fades in from 0 while it pops to 1.15 × its scale and settles back.
    EXPECT_EQ(0.0f, first.canvasG->alpha);
    EXPECT_EQ(engine::Vector3(1.0f, 1.0f, 1.0f), first.rootObj->transform().localScale());
    float peak = 0.0f;
    for (int i = 0; i < 30; ++i) {
        world.Step();
        // Keeps the largest scale seen at a frame's end. With a tolerance of 1e-4 the pop must
        // really show 1.15 on some frame; a peak passed between two frames would fail.
        peak = std::max(peak, first.rootObj->transform().localScale().x);
    }
    EXPECT_NEAR(1.15f, peak, 1e-4f);
    EXPECT_EQ(1.0f, first.canvasG->alpha);
    EXPECT_EQ(engine::Vector3(1.0f, 1.0f, 1.0f), first.rootObj->transform().localScale());
    // With both flags off a toast takes no input, so the UI beneath it still gets the clicks.
    EXPECT_FALSE(first.canvasG->interactable);
    EXPECT_FALSE(first.canvasG->blocksRaycasts);
}

// Toasts shown together stand apart, one under the other in the order they came, and
// stay apart through their pop; a later toast in a freed slot goes to the foot.
TEST_F(Messages, ToastsShownTogetherStackApartAndANewOneTakesTheLastPlace) {
    // The screen rectangles of the shown toasts, top to bottom, and their texts.
    auto stack = [&] {
        std::vector<std::pair<engine::Rect, std::string>> shown;
        for (const auto& slot : ui->msgList) {
            if (!slot.rootObj->activeInHierarchy()) continue;
            shown.emplace_back(engine::RectTransform::ScreenRectOf(slot.rootObj.get()).value(), slot.label->text);
        }
        // Screen y grows upward, so descending y lists the toasts from top to bottom.
        std::sort(shown.begin(), shown.end(), [](const auto& a, const auto& b) { return a.first.y > b.first.y; });
        return shown;
    };
    auto expectApart = [&](const std::vector<std::string>& order) {
        auto shown = stack();
        // Leaves only this lambda when the counts differ, and keeps order[i] within range below;
        // the test itself goes on.
        ASSERT_EQ(order.size(), shown.size());
        for (size_t i = 0; i < shown.size(); ++i) {
            EXPECT_EQ(order[i], shown[i].second) << "place " << i;
            if (i == 0) continue;
            EXPECT_FALSE(shown[i].first.Overlaps(shown[i - 1].first)) << order[i] << " lies on " << order[i - 1];
        }
    };

    UIMessage::DisplayMessage("Gem +5", nullptr, false);
    // The head start lets the first toast settle, so the frames checked below mix a toast at rest
    // with two that are popping.
    world.RunFor(0.5f);
    UIMessage::DisplayMessage("Ruby +3", nullptr, false);
    UIMessage::DisplayMessage("Gold +100", nullptr, false);
    for (int i = 0; i < 6; ++i) {  // through the pop, every frame
        world.Step();
        expectApart({"Gem +5", "Ruby +3", "Gold +100"});
    }
    // Settled, each strip has its full size on the column's centre line.
    world.RunFor(0.5f);
    // Only a settled toast passes: at the peak of the pop the strip would be 1100 × 1.15 = 1265
    // wide.
    for (const auto& [rect, text] : stack()) {
        EXPECT_NEAR(1100.0f, rect.width, 1e-3f) << text;
        EXPECT_NEAR(960.0f, rect.center().x, 1e-3f) << text;
    }

    // The other two began 0.5 s later and so are still shown when slot 0 frees.
    ASSERT_TRUE(world.RunUntil([&] { return !ui->msgList[0].rootObj->activeSelf(); }));
    expectApart({"Ruby +3", "Gold +100"});
    UIMessage::DisplayMessage("Exp +40", nullptr, true);
    world.Step();
    expectApart({"Ruby +3", "Gold +100", "Exp +40"});
    // The new toast reuses slot 0 yet stands last in the column: slot index and place are
    // independent.
    EXPECT_EQ("Exp +40", ui->msgList[0].label->text);
}

// A battle's toasts (its gold gains come all through it) start lower than the lobby's,
// below the board; the column follows the game's state at each new toast.
TEST_F(Messages, ABattlesToastsStandLowerThanTheLobbys) {
    auto* game = GameObject::Create("game")->AddComponent<ZrGameManager>();
    // Shows a toast, lets its pop settle and returns its top edge in screen pixels. The toast is
    // found by its text, so each call needs a text that no other shown toast has.
    auto topOfNewest = [&](const std::string& text) {
        UIMessage::DisplayMessage(text, nullptr, false);
        world.RunFor(0.5f);
        for (const auto& slot : ui->msgList) {
            if (slot.rootObj->activeInHierarchy() && slot.label->text == text) {
                return engine::RectTransform::ScreenRectOf(slot.rootObj.get()).value().yMax();
            }
        }
        // ASSERT macros need a function returning void, so the lambda records the failure and
        // returns a dummy height.
        ADD_FAILURE() << text << " is not shown";
        return 0.0f;
    };
    const float lobby = topOfNewest("Gem +5");
    game->gameState = ZrGameManager::GAME_STATE::GAME_STATE_PLAY;
    // With the 0.5 s already run this makes 5 s, past the 3.85 s of a toast. Were the first still
    // shown, the new one would stand in second place and the heights could not be compared.
    world.RunFor(4.5f);  // the lobby's toast has gone
    const float battle = topOfNewest("1");
    // The two offsets are in units of a 1080-high layout and grow downward; the factor turns them
    // into pixels. On a 540-high screen, for example, 100 units are 50 pixels.
    EXPECT_NEAR(lobby - (ui->toastTopBattle - ui->toastTopLobby) * engine::Screen::height / 1080.0f, battle, 1.0f);
    EXPECT_LT(battle, 0.5f * engine::Screen::height - 150.0f * engine::Screen::height / 1080.0f)
        << "a battle's toast starts below the board's near edge, 135 units below the middle";
}

TEST_F(Messages, ToastsAndBannersKeepRealTimeWhileTheInfoPanelHoldsOnGameTime) {
    const engine::Sprite* boss = engine::Sprite::Get("Boss");
    // Stops game time, so whatever still ends below must be counting real time.
    Time::timeScale = 0.0f;
    const float start = Now();
    UIMessage::DisplayMessage("paused", nullptr, false);
    ui->StartMainText("main", 3.0f, nullptr, 5);
    ui->StartMainTextSmall("small", 2.0f, boss);
    UIMessage::DisplayPanel("Name", "Description", boss, true);
    EXPECT_TRUE(ui->panel->activeSelf());
    EXPECT_EQ(boss, ui->panelImg->sprite);
    EXPECT_EQ("Name", ui->panelName->text);
    EXPECT_EQ("Description", ui->panelDesc->text);

    RunUntilTime(start + 1.95f);
    EXPECT_TRUE(ui->MainTextSmall->activeSelf());
    RunUntilTime(start + 2.05f);
    EXPECT_FALSE(ui->MainTextSmall->activeSelf());
    EXPECT_TRUE(ui->MainText->activeSelf());
    RunUntilTime(start + 3.05f);
    EXPECT_FALSE(ui->MainText->activeSelf());
    // Just past the 3.85 s a toast lasts.
    RunUntilTime(start + 3.95f);
    EXPECT_EQ(0, ActiveToasts());

    world.RunFor(6.0f);
    EXPECT_TRUE(ui->panel->activeSelf());  // the hold has not moved
    EXPECT_EQ(1.0f, ui->panel->GetComponent<engine::CanvasGroup>()->alpha);

    Time::timeScale = 1.0f;
    // The 3 s hold starts counting only now, so this lands 0.05 s into the 1 s fade-out; the next
    // second takes it past the end.
    world.RunFor(3.05f);
    EXPECT_TRUE(ui->panel->activeSelf());
    EXPECT_LT(ui->panel->GetComponent<engine::CanvasGroup>()->alpha, 1.0f);  // fading out
    world.RunFor(1.0f);
    EXPECT_FALSE(ui->panel->activeSelf());
    EXPECT_EQ(0.0f, ui->panel->GetComponent<engine::CanvasGroup>()->alpha);
}

TEST_F(Messages, AnInfoPanelShownWhileOneFadesOutHoldsForItsFullTime) {
    auto* group = ui->panel->GetComponent<engine::CanvasGroup>();
    UIMessage::DisplayPanel("first", "one", nullptr, false);
    world.RunFor(3.5f);  // half way through its fade-out
    // Both conditions must hold before the second call, or the test would not meet a fade in
    // progress.
    ASSERT_TRUE(ui->panel->activeSelf());
    ASSERT_LT(group->alpha, 1.0f);

    UIMessage::DisplayPanel("second", "two", nullptr, false);
    EXPECT_EQ("second", ui->panelName->text);
    EXPECT_EQ("two", ui->panelDesc->text);
    world.RunFor(2.8f);  // the cancelled fade-out would have ended long ago
    EXPECT_TRUE(ui->panel->activeSelf());
    // At 2.8 s the new hold of 3 s is still running. A leftover fade-out would have lowered the
    // alpha and switched the panel off.
    EXPECT_EQ(1.0f, group->alpha);
    world.RunFor(1.3f);  // 3 s hold and 1 s fade-out after the second call
    EXPECT_FALSE(ui->panel->activeSelf());
    EXPECT_EQ(0.0f, group->alpha);
}

TEST_F(Messages, ABannerStartedWhileOneRunsShowsForItsFullTime) {
    const engine::Sprite* gem = engine::Sprite::Get("Gem");
    const float start = Now();
    ui->StartMainText("first", 3.0f, gem, 1);
    RunUntilTime(start + 2.0f);
    // Restarts the banner at 2 s, which moves its end to 5 s. The null sprite shows that the first
    // banner's gem does not linger.
    ui->StartMainText("second", 3.0f, nullptr, 250);
    auto* text = ui->MainText->transform().GetChild(1)->GetChild(0)->gameObject()->GetComponent<engine::Text>();
    auto* icon = ui->MainTextRewardSlot->transform().GetChild(1)->gameObject()->GetComponent<engine::Image>();
    auto* count = ui->MainTextRewardSlot->transform().GetChild(2)->gameObject()->GetComponent<engine::Text>();
    EXPECT_EQ("second", text->text);
    EXPECT_EQ(nullptr, icon->sprite);  // set also when none is given
    EXPECT_EQ("250", count->text);
    RunUntilTime(start + 4.9f);
    EXPECT_TRUE(ui->MainText->activeSelf());  // the first banner's hide at 3 s no longer happens
    RunUntilTime(start + 5.05f);
    EXPECT_FALSE(ui->MainText->activeSelf());

    ui->StartMainText("third", 3.0f, gem, 2);
    // Hides the banner at once, with no frame in between and long before its 3 s are up.
    ui->OffMainText();
    EXPECT_FALSE(ui->MainText->activeSelf());
}

TEST_F(Messages, TheSmallBannerShowsItsIconOnlyWithASprite) {
    ui->StartMainTextSmall("Wave 2", 2.0f, nullptr);
    EXPECT_TRUE(ui->MainTextSmall->activeSelf());
    EXPECT_FALSE(SmallIcon()->activeSelf());
    auto* text = ui->MainTextSmall->transform().GetChild(0)->GetChild(1)->gameObject()->GetComponent<engine::Text>();
    EXPECT_EQ("Wave 2", text->text);

    const engine::Sprite* boss = engine::Sprite::Get("BossFace");
    ui->StartMainTextSmall("Boss", 3.0f, boss);
    EXPECT_TRUE(SmallIcon()->activeSelf());
    EXPECT_EQ(boss, SmallIcon()->GetComponent<engine::Image>()->sprite);
    // 2.5 s lies past the first banner's 2 s and short of the second's 3 s, so the banner is still
    // up only if the first hide was cancelled.
    world.RunFor(2.5f);
    EXPECT_TRUE(ui->MainTextSmall->activeSelf());
    ui->OffMainTextSmall();
    EXPECT_FALSE(ui->MainTextSmall->activeSelf());
}

TEST(MessagesWithoutService, StaticCallsDoNothingWithoutAnInstance) {
    engine::testing::World world;
    // Also shows that no instance from an earlier test's world is left behind.
    EXPECT_EQ(nullptr, UIMessage::instance.get());
    UIMessage::DisplayMessage("lost", nullptr, true);
    UIMessage::DisplayMessageStack("lost", nullptr, false);
    UIMessage::DisplayPanel("a", "b", nullptr, false);
    // Runs some frames so that an error raised later than the calls would reach the log too.
    world.RunFor(0.5f);
    EXPECT_EQ(0, world.log().Failures());
}

TEST(MessagesWithoutService, MissingSlotsAreReportedAndTheRestServe) {
    engine::testing::World world;
    UIMessage* ui = UIMessageBuilder::Build(nullptr, 2);
    // Must be set before the first step, which is when the slots are collected: indices 0 and 1
    // are found, and 2 is reported.
    ui->maxMessageCount = 4;  // the scene holds only two slots
    world.Step();
    EXPECT_EQ(2u, ui->msgList.size());
    EXPECT_TRUE(world.log().Contains(engine::LogType::Warning, "toast slot 2 is missing"));
    // One toast more than there are slots; the third must do no harm.
    for (int i = 0; i < 3; ++i) UIMessage::DisplayMessage("x", nullptr, false);
    EXPECT_TRUE(ui->msgList[0].rootObj->activeSelf());
    EXPECT_TRUE(ui->msgList[1].rootObj->activeSelf());
}
