/*
 * Checks how a panel slides in when opened: Open places it at movePos and tweens x to 0, leaving y
 * at the value from movePos. A movePos of zero skips both the placement and the tween.
 */
#include <gtest/gtest.h>

#include "engine/anim/Tween.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "game/shell/PanelBase.h"
#include "tests/support/World.h"

namespace {

class PanelBaseSlideTest : public ::testing::Test {
protected:
    engine::testing::World world{1, 0.05f};
    engine::RectTransform* rect = nullptr;
    PanelBase* panel = nullptr;

    void SetUp() override {
        auto* go = engine::GameObject::Create("Panel");
        rect = go->AddComponent<engine::RectTransform>();
        go->SetActive(false);
        panel = go->AddComponent<PanelBase>();
        panel->isBackBtn = false;
    }
};

}  // namespace

TEST_F(PanelBaseSlideTest, APanelSlidesInAlongXOverThreeTenthsOfASecond) {
    panel->movePos = {-800, 0};
    panel->Open();
    EXPECT_TRUE(panel->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(rect->anchoredPosition.x, -800.0f) << "shown at the start position";
    // Half of the slide time. The bounds ask just for a place between start and end, so they hold
    // for different easing curves.
    world.RunFor(0.15f);
    EXPECT_GT(rect->anchoredPosition.x, -800.0f);
    EXPECT_LT(rect->anchoredPosition.x, 0.0f);
    // 0.35 seconds in all, past the end of the slide.
    world.RunFor(0.2f);
    EXPECT_FLOAT_EQ(rect->anchoredPosition.x, 0.0f);
}

TEST_F(PanelBaseSlideTest, OnlyXMovesAndAZeroOffsetLeavesThePanelAlone) {
    panel->movePos = {0, 50};
    // Open overwrites this position with movePos.
    rect->anchoredPosition = {30, 0};
    panel->Open();
    world.RunFor(0.5f);
    EXPECT_FLOAT_EQ(rect->anchoredPosition.x, 0.0f);
    EXPECT_FLOAT_EQ(rect->anchoredPosition.y, 50.0f) << "y stays at the start position's";

    panel->Close();
    rect->anchoredPosition = {100, 10};
    // A tween on y that is still running when Open is called. If Open cleared the panel's tweens
    // even for a zero offset, IsTweening would be false below.
    engine::Tween::DOAnchorPosY(rect, 200.0f, 1.0f);
    panel->movePos = {0, 0};
    panel->Open();
    EXPECT_FLOAT_EQ(rect->anchoredPosition.x, 100.0f) << "a zero offset does not move the panel";
    EXPECT_TRUE(engine::Tween::IsTweening(rect)) << "nor kill its running tweens";
}
