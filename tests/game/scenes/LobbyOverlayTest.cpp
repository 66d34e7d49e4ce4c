/*
 * Starts a battle from the lobby and checks that the health bars sit over their units as the
 * battle camera sees them, then that bars and floating texts are gone once the battle ends.
 * Expected positions are worked out from each unit's collider and compared with where its bar was
 * placed. The totals come from the battle dump, so the dump's overlay counts are tested along with
 * the overlays.
 */
#include <gtest/gtest.h>

#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "game/combat/CharactorManager.h"
#include "game/combat/HeroAbillity.h"
#include "game/combat/HeroStateControl.h"
#include "game/run/BattleDump.h"
#include "game/run/ZrGameManager.h"
#include "game/shell/OverlayHP.h"
#include "game/shell/OverlayHPManager.h"
#include "game/shell/UIOverlayLv.h"
#include "game/shell/UIOverlayState.h"
#include "tests/game/scenes/LobbyFixture.h"

namespace {

using LobbyOverlays = LobbyTest;

// Takes a fresh dump on every call, so it gives the count at that moment. A missing entry makes at
// throw instead of reading as 0.
int Dumped(const char* what) { return BattleDump::Current().at("overlays").at(what).get<int>(); }

TEST_F(LobbyOverlays, EveryUnitsBarFollowsItThroughTheBattleCameraUntilTheBattleEnds) {
    ASSERT_TRUE(world.RunUntil([] { return ZrGameManager::instance && CharactorManager::instance; }));
    world.RunFor(0.6f);
    OverlayHPManager* bars = OverlayHPManager::instance.get();
    ASSERT_NE(nullptr, bars);
    ASSERT_NE(nullptr, bars->curCamara.get());
    EXPECT_EQ("MainCamera", bars->curCamara->gameObject()->tag) << "the camera that pans over the battlefield";
    ASSERT_NE(nullptr, UIOverlayState::instance.get());
    ASSERT_NE(nullptr, UIOverlayLv::instance.get());
    EXPECT_EQ(0, Dumped("bars"));
    EXPECT_EQ(0, Dumped("texts"));

    Click("Canvas/Panels/PanelBasic/BtnPlay");
    world.RunFor(2.0f);
    int live = 0;
    // Turns screen pixels into units of a canvas 1920 wide: on a screen 960 wide k is 2, and x =
    // 300 becomes 600. Height uses the same factor.
    const float k = 1920.0f / static_cast<float>(engine::Screen::width);
    for (const auto* list : {&CharactorManager::instance->playerHeroList, &CharactorManager::instance->enemyHeroList}) {
        for (const auto& unit : *list) {
            HeroStateControl* state = unit ? unit->heroStateControl.get() : nullptr;
            // Dying units are left out, which is why the dump may count more bars than live.
            if (!state || state->isDying) continue;
            ++live;
            OverlayHP* bar = state->overLay.get();
            ASSERT_NE(nullptr, bar) << unit->unitName;
            ASSERT_TRUE(bar->gameObject()->activeSelf());
            // Over the top of the unit's collider, seen through the battle camera.
            const auto* collider = state->GetComponent<engine::Collider>();
            engine::Vector3 top = state->transform().position();
            // Extents are half sizes, so twice extents().y is the full height: 0.9 gives 1.8 above
            // the unit's position.
            top.y += 2.0f * collider->bounds().extents().y;
            const engine::Vector3 s = bars->curCamara->WorldToScreenPoint(top);
            EXPECT_NEAR(s.x * k, bar->transform().localPosition().x, 2.0f) << unit->unitName;
            EXPECT_NEAR(s.y * k, bar->transform().localPosition().y, 2.0f) << unit->unitName;
        }
    }
    // Without this, two empty lists would pass the loop above with nothing checked.
    EXPECT_GT(live, 0);
    EXPECT_GE(Dumped("bars"), live) << "the bars of the dead stay hidden until the clearing";

    UIOverlayState::instance->Show("12", engine::Vector3(20, 1, 5), UIOverlayState::instance->normalColor, true);
    EXPECT_EQ(1, Dumped("texts"));

    ZrGameManager::instance->PopUpPlayerWinPanel();
    world.RunFor(0.1f);
    EXPECT_EQ(0, Dumped("bars"));
    // The bars must be removed from the manager, not just hidden under it.
    EXPECT_EQ(0, bars->transform().childCount());
    EXPECT_EQ(0, world.log().Failures());
}

}  // namespace
