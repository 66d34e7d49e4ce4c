/*
 * Exercises small display components: UIMove, UIAnimation, FanRotator and CameraShakeObj. Most of
 * them act when their object is enabled, so tests that need settings add the component to an
 * inactive object, fill in its fields and then activate it. Time passes through the world's
 * RunFor, and delays are checked just before and just after they should end. The tests share
 * engine::Time::timeScale as global state and change it to tell game time from elapsed time.
 */
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/anim/Sequence.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraShake.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/shell/CameraShakeObj.h"
#include "game/shell/FanRotator.h"
#include "game/shell/UIAnimation.h"
#include "game/shell/UIMove.h"
#include "tests/support/World.h"

using engine::GameObject;
using engine::Vector2;

namespace {

// A UI element whose UIMove is set up before its first activation.
struct Element {
    GameObject* go;
    engine::RectTransform* rect;
    UIMove* move;
};

// The object is deactivated before UIMove is added, so its enable code cannot run until the test
// has set the fields and calls SetActive(true). The rest position is set earlier still, because
// UIMove keeps it in ori as the end of the slide.
Element MakeElement(Vector2 rest) {
    GameObject* go = GameObject::Create("Element");
    auto* rect = go->AddComponent<engine::RectTransform>();
    rect->anchoredPosition = rest;
    go->SetActive(false);
    auto* move = go->AddComponent<UIMove>();
    return {go, rect, move};
}

}  // namespace

TEST(UIMoveTest, SlidesInFromItsOffsetEachTimeItIsEnabledAndHidesAfterDisableTime) {
    engine::testing::World world(1, 0.05f);
    Element e = MakeElement({10.0f, 20.0f});
    e.move->time = 0.5f;
    e.move->movePos = {0.0f, -200.0f};
    e.move->disableTime = 2.0f;
    e.move->uiSound = engine::AudioClip::Get("Whoosh");  // no audio manager: silent
    e.go->SetActive(true);
    EXPECT_EQ(Vector2(10.0f, 20.0f), e.move->ori);
    // The slide starts at the rest position plus movePos: 20 - 200 = -180 on the y axis.
    EXPECT_EQ(Vector2(10.0f, -180.0f), e.rect->anchoredPosition);
    world.RunFor(0.25f);
    // Half of 0.5 s has passed, so out-cubic gives 1 - 0.5^3 = 0.875 of the 200 units: -180 + 175
    // = -5.
    EXPECT_NEAR(-5.0f, e.rect->anchoredPosition.y, 1e-3f);  // out-cubic: 87.5 % at half time
    world.RunFor(0.25f);
    EXPECT_EQ(Vector2(10.0f, 20.0f), e.rect->anchoredPosition);
    // This brings the total to 1.95 s since enabling, just short of disableTime; the next run
    // reaches 2.05 s. The slide's own 0.5 s is therefore included in the 2 s.
    world.RunFor(1.45f);
    EXPECT_TRUE(e.go->activeSelf());
    world.RunFor(0.1f);
    EXPECT_FALSE(e.go->activeSelf());

    e.go->SetActive(true);  // again from the offset
    EXPECT_EQ(Vector2(10.0f, -180.0f), e.rect->anchoredPosition);
    world.RunFor(0.5f);
    EXPECT_EQ(Vector2(10.0f, 20.0f), e.rect->anchoredPosition);
    EXPECT_EQ(0, world.log().Failures());
}

TEST(UIMoveTest, HidingMoveStaysFourSecondsOfGameTime) {
    engine::testing::World world(1, 0.05f);
    Element e = MakeElement({0.0f, 0.0f});
    e.move->time = 0.3f;
    e.move->movePos = {-800.0f, 0.0f};
    e.move->isHide = true;
    e.go->SetActive(true);
    EXPECT_EQ(Vector2(-800.0f, 0.0f), e.rect->anchoredPosition);
    world.RunFor(0.3f);
    EXPECT_EQ(Vector2(0.0f, 0.0f), e.rect->anchoredPosition);
    // With the scale at 0 the next five seconds add no game time, so they must not count towards
    // the four-second stay.
    engine::Time::timeScale = 0.0f;
    world.RunFor(5.0f);
    EXPECT_TRUE(e.go->activeSelf());
    engine::Time::timeScale = 1.0f;
    // Game time since enabling is now 0.3 + 3.6 = 3.9 s, and the last run takes it to 4.05 s, past
    // the four seconds.
    world.RunFor(3.6f);
    EXPECT_TRUE(e.go->activeSelf());
    world.RunFor(0.15f);
    EXPECT_FALSE(e.go->activeSelf());
}

TEST(UIMoveTest, FadeInOutSequenceIsKeptAndRewindingShowsTheElementAgain) {
    engine::testing::World world(1, 0.05f);
    Element e = MakeElement({0.0f, 0.0f});
    auto* image = e.go->AddComponent<engine::Image>();
    // The image starts transparent, so reaching alpha 1 after 0.2 s can only come from the
    // fade-in; the fade-out then takes another 0.3 s.
    image->color.a = 0.0f;
    e.move->fadeIntime = 0.2f;
    e.move->fadeOuttime = 0.3f;
    e.go->SetActive(true);
    world.RunFor(0.2f);
    EXPECT_EQ(1.0f, image->color.a);
    world.RunFor(0.3f);
    EXPECT_EQ(0.0f, image->color.a);
    EXPECT_FALSE(e.go->activeSelf());  // its completion hides the element
    // The sequence is a static member of UIMove and stays usable after it completes. Rewinding it
    // returns to the state before the fade: element shown, alpha 0.
    ASSERT_TRUE(UIMove::sequenceFadeInOut.IsActive());
    UIMove::sequenceFadeInOut.Rewind();
    EXPECT_TRUE(e.go->activeSelf());
    EXPECT_EQ(0.0f, image->color.a);
}

TEST(UIAnimationTest, OpenTriggerOnEnableAndCloseHidesAfterOneSecond) {
    engine::testing::World world(1, 0.05f);
    GameObject* go = GameObject::Create("Popup");
    go->SetActive(false);
    auto* anim = go->AddComponent<engine::Animator>();
    auto* ui = go->AddComponent<UIAnimation>();
    go->SetActive(true);
    EXPECT_TRUE(anim->IsTriggerSet("Open"));
    // The trigger is still set at 2.9 s and gone at 3.05 s, so it is cleared about three seconds
    // after enabling.
    world.RunFor(2.9f);
    EXPECT_TRUE(anim->IsTriggerSet("Open"));
    world.RunFor(0.15f);
    EXPECT_FALSE(anim->IsTriggerSet("Open"));

    // Open has already been cleared by the delay, so it is set again by hand to show that
    // CloseAnim clears it itself.
    anim->SetTrigger("Open");
    ui->CloseAnim();
    EXPECT_FALSE(anim->IsTriggerSet("Open"));
    EXPECT_TRUE(anim->IsTriggerSet("Close"));
    world.RunFor(0.95f);
    EXPECT_TRUE(go->activeSelf());
    world.RunFor(0.1f);
    EXPECT_FALSE(anim->IsTriggerSet("Close"));
    EXPECT_FALSE(go->activeSelf());

    GameObject* plain = GameObject::Create("Plain");
    // This object has no Animator: enabling and closing must work without one, and the object must
    // still hide after the second.
    auto* plainUi = plain->AddComponent<UIAnimation>();
    plainUi->CloseAnim();
    world.RunFor(1.05f);
    EXPECT_FALSE(plain->activeSelf());
    EXPECT_EQ(0, world.log().Failures());
}

TEST(FanRotatorTest, TurnsNinetyDegreesPerSecondOfGameTime) {
    engine::testing::World world(1, 0.02f);
    GameObject* fan = GameObject::Create("Fan");
    fan->AddComponent<FanRotator>();
    world.RunFor(1.0f);
    // One second is a quarter turn, which brings the forward axis onto the x axis.
    EXPECT_NEAR(0.0f, engine::Vector3::Distance({1.0f, 0.0f, 0.0f}, fan->transform().forward()), 1e-3f);

    GameObject* slow = GameObject::Create("Slow");
    slow->AddComponent<FanRotator>();
    // At half speed one elapsed second is 0.5 s of game time, so the turn is 45 degrees instead of
    // 90.
    engine::Time::timeScale = 0.5f;
    world.RunFor(1.0f);
    EXPECT_NEAR(45.0f, slow->transform().localEulerAngles().y, 0.05f);
}

TEST(CameraShakeObjTest, ShakesTheMainCameraWithItsSettingsWhenEnabled) {
    engine::testing::World world;
    // Without a main camera, or without a shaker on it, nothing happens.
    GameObject* early = GameObject::Create("Early");
    // The object is active, so the component is enabled as soon as it is added, at a moment when
    // no camera exists.
    early->AddComponent<CameraShakeObj>();
    GameObject* cam = GameObject::Create("Main Camera");
    cam->tag = "MainCamera";
    cam->AddComponent<engine::Camera>();
    GameObject* noShaker = GameObject::Create("NoShaker");
    noShaker->AddComponent<CameraShakeObj>();
    // The shaker is added after both objects were enabled. A count of 0 shows that neither request
    // was held back and delivered later.
    auto* shaker = cam->AddComponent<engine::CameraShake>();
    EXPECT_EQ(0, shaker->shakeCount());

    GameObject* go = GameObject::Create("Shake");
    go->SetActive(false);
    auto* obj = go->AddComponent<CameraShakeObj>();
    obj->numberOfShakes = 3;
    obj->shakeAmount = {0.5f, 0.25f, 0.0f};
    obj->rotationAmount = {1.0f, 2.0f, 3.0f};
    obj->distance = 0.4f;
    obj->speed = 30.0f;
    obj->decay = 0.1f;
    obj->uiShakeModifier = 0.5f;
    go->SetActive(true);
    EXPECT_EQ(1, shaker->shakeCount());
    const auto& r = shaker->lastRequest();
    EXPECT_EQ(3, r.numberOfShakes);
    EXPECT_EQ(engine::Vector3(0.5f, 0.25f, 0.0f), r.shakeAmount);
    EXPECT_EQ(engine::Vector3(1.0f, 2.0f, 3.0f), r.rotationAmount);
    // Exact float comparison works here because the settings are expected to arrive unchanged,
    // without any arithmetic.
    EXPECT_EQ(0.4f, r.distance);
    EXPECT_EQ(30.0f, r.speed);
    EXPECT_EQ(0.1f, r.decay);
    EXPECT_EQ(0.5f, r.uiShakeModifier);
    // Disabling requests nothing and each enabling requests one shake, so the count goes from 1 to
    // 2.
    go->SetActive(false);
    go->SetActive(true);
    EXPECT_EQ(2, shaker->shakeCount());
    EXPECT_EQ(0, world.log().Failures());
}
