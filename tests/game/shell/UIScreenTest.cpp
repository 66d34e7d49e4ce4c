/*
 * Checks the fades and the show and hide calls of UIScreen frame by frame, in a world with 0.1 s
 * frames. A probe on the same object records the alpha and the active flag that each frame ends
 * with, so a test can compare whole sequences and not just the final state. The fixture steps once
 * to wake the screen and then empties the probe, which makes index 0 the first frame a test runs
 * itself.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/shell/UIScreen.h"
#include "tests/support/World.h"

using engine::GameObject;

namespace {

// Records, at the end of each frame, what a fade has shown.
class FadeProbe : public engine::Behaviour {
public:
    engine::Ref<engine::CanvasGroup> group;
    engine::Ref<engine::GameObject> target;
    // Both lists grow by one entry a frame, so equal indices belong to the same frame; clear them
    // together.
    std::vector<float> alphas;
    std::vector<bool> active;

protected:
    void LateUpdate() override {
        alphas.push_back(group->alpha);
        active.push_back(target->activeSelf());
    }
};

class Screens : public ::testing::Test {
protected:
    void SetUp() override {
        GameObject* go = GameObject::Create("Screen");
        // Starts off centre so that the centring on wake can be seen.
        go->AddComponent<engine::RectTransform>()->anchoredPosition = {30.0f, 40.0f};
        screen = go->AddComponent<UIScreen>();
        panel = GameObject::Create("Panel", &go->transform());
        group = panel->AddComponent<engine::CanvasGroup>();
        probe = go->AddComponent<FadeProbe>();
        probe->group = group;
        probe->target = panel;
        world.Step();
        probe->alphas.clear();
        probe->active.clear();
    }

    engine::testing::World world{1, 0.1f};
    UIScreen* screen = nullptr;
    GameObject* panel = nullptr;
    engine::CanvasGroup* group = nullptr;
    FadeProbe* probe = nullptr;
};

}  // namespace

TEST_F(Screens, WakeAddsAHiddenCanvasGroupAndCentresTheScreen) {
    // The fixture adds a group only to the panel, so this one comes from the screen itself.
    ASSERT_NE(nullptr, screen->canvasGroup.get());
    EXPECT_EQ(0.0f, screen->canvasGroup->alpha);
    EXPECT_EQ(engine::Vector2(0.0f, 0.0f), screen->rectT->anchoredPosition);
    EXPECT_EQ(screen->gameObject(), screen->thisObj.get());
    EXPECT_TRUE(screen->isExit);
}

TEST_F(Screens, AFadeShowsItsExactStartAndEndValuesOnItsFirstAndLastFrames) {
    panel->SetActive(false);
    // Neither 0 nor 1, so the exact start value below can only come from the fade.
    group->alpha = 0.7f;
    // A coroutine runs up to its first yield inside StartCoroutine, which is why its effects can
    // be checked before any frame.
    screen->StartCoroutine(screen->FadeIn(group, 0.5f, panel));
    EXPECT_TRUE(panel->activeSelf());  // activated at its start
    EXPECT_EQ(0.0f, group->alpha);     // the start value, exactly
    world.RunFrames(8);
    // 0.1 s frames at rate 2: progress grows 0.2 a frame, starting with the frame that
    // began the fade (which showed 0); the frame after it reaches 1 shows 1.
    const std::vector<float> expected = {0.2f, 0.4f, 0.6f, 0.8f, 1.0f, 1.0f};
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(expected[i], probe->alphas[i], 1e-5f) << i;
    EXPECT_EQ(1.0f, probe->alphas.back());

    probe->alphas.clear();
    probe->active.clear();
    // At 0.1 s a frame, progress grows by a third each time, so the alpha falls through about 0.67
    // and 0.33 to 0.
    screen->StartCoroutine(screen->FadeOut(group, 0.3f, panel));
    EXPECT_EQ(1.0f, group->alpha);
    world.RunFrames(6);
    ASSERT_GE(probe->alphas.size(), 4u);
    // Ends at the first frame on which the panel was inactive.
    size_t last = 0;
    while (last < probe->alphas.size() && probe->active[last]) ++last;
    ASSERT_LT(last, probe->alphas.size());
    EXPECT_EQ(0.0f, probe->alphas[last]);    // deactivated on the frame that shows 0
    EXPECT_GT(probe->alphas[last - 1], 0.0f);
    EXPECT_FALSE(panel->activeSelf());

    // The coroutine runs on the screen's object, so it can fade the group of a panel that is
    // inactive.
    screen->StartCoroutine(screen->Fade(group, 0.2f, 0.25f, 0.75f));
    EXPECT_EQ(0.25f, group->alpha);
    EXPECT_FALSE(panel->activeSelf());  // no object given: none is touched
    world.RunFrames(3);
    EXPECT_EQ(0.75f, group->alpha);
}

TEST_F(Screens, FadesRunOnRealTimeAndEmptyDurationsEndOnTheNextFrame) {
    engine::Time::timeScale = 0.0f;
    screen->StartCoroutine(screen->FadeIn(group, 0.2f, panel));
    // Needs two frames of 0.1 s to reach full progress and one more to show it.
    world.RunFrames(3);
    EXPECT_EQ(1.0f, group->alpha);

    // Neither value gives a usable rate of 1 / duration, yet the fade must still show its start
    // value and finish.
    for (float duration : {0.0f, -1.0f}) {
        screen->StartCoroutine(screen->FadeOut(group, duration, panel));
        EXPECT_EQ(1.0f, group->alpha);
        world.RunFrames(1);
        EXPECT_EQ(0.0f, group->alpha) << duration;
        EXPECT_FALSE(panel->activeSelf());
        // Switched on again so that the next round's deactivation is a real change.
        panel->SetActive(true);
    }
}

TEST_F(Screens, ShowAndHideTakeOneFrameAndToggleInput) {
    screen->canvasGroup->interactable = false;
    screen->canvasGroup->blocksRaycasts = false;
    screen->_Show(0.5f);
    EXPECT_TRUE(screen->canvasGroup->interactable);
    EXPECT_TRUE(screen->canvasGroup->blocksRaycasts);
    EXPECT_EQ(0.0f, screen->canvasGroup->alpha);
    // One 0.1 s frame is enough although 0.5 was passed: the argument does not stretch the change.
    world.RunFrames(1);
    EXPECT_EQ(1.0f, screen->canvasGroup->alpha);

    screen->_Hide(0.5f);
    world.RunFrames(1);
    EXPECT_EQ(0.0f, screen->canvasGroup->alpha);
    EXPECT_FALSE(screen->gameObject()->activeSelf());

    // A hidden screen shows again (its object is activated first).
    screen->_Show(0.5f);
    EXPECT_TRUE(screen->gameObject()->activeSelf());
    world.RunFrames(1);
    EXPECT_EQ(1.0f, screen->canvasGroup->alpha);
    // The overload with a leading true and a zero time takes effect within the call, so no frame
    // is run before the checks.
    screen->_Hide(true, 0.0f);
    EXPECT_FALSE(screen->gameObject()->activeSelf());
    screen->_Show(true, 0.0f);
    EXPECT_TRUE(screen->gameObject()->activeSelf());
    EXPECT_EQ(1.0f, screen->canvasGroup->alpha);
    EXPECT_EQ(0, world.log().Failures());
}
