/*
 * Drives a camera shake frame by frame in a test world with 0.01 s steps. Settings on the
 * component feed one form of Shake and arguments feed the other; both are read back through
 * lastRequest(). The shake shows up in offset(), while the transform stays where it was put.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraShake.h"
#include "tests/support/World.h"

using engine::CameraShake;
using engine::GameObject;
using engine::Vector3;

TEST(CameraShake, RecordsEachRequestAndShakesWithoutMovingTheCamera) {
    engine::testing::World world(1, 0.01f);
    GameObject* go = GameObject::Create("Main Camera");
    go->tag = "MainCamera";
    go->AddComponent<engine::Camera>();
    go->AddComponent<CameraShake>();
    go->transform().SetPosition({1.0f, 2.0f, 3.0f});

    auto* shaker = engine::Camera::main()->GetComponent<CameraShake>();
    ASSERT_NE(nullptr, shaker);
    EXPECT_EQ(0, shaker->shakeCount());
    shaker->numberOfShakes = 2;
    shaker->shakeAmount = {0.1f, 0.1f, 0.1f};
    shaker->rotationAmount = {0.1f, 0.1f, 0.1f};
    shaker->distance = 0.1f;
    shaker->speed = 50.0f;
    shaker->decay = 0.2f;
    shaker->Shake();
    EXPECT_EQ(1, shaker->shakeCount());
    EXPECT_EQ(2, shaker->lastRequest().numberOfShakes);
    EXPECT_EQ(Vector3(0.1f, 0.1f, 0.1f), shaker->lastRequest().rotationAmount);
    EXPECT_EQ(50.0f, shaker->lastRequest().speed);
    EXPECT_TRUE(shaker->isShaking());

    world.RunFrames(3);
    EXPECT_GT(shaker->offset().magnitude(), 0.0f);
    // The ceiling is 0.02. A vector with 0.1 * 0.1 on each of three axes has a length of about
    // 0.0173, which fits under it.
    EXPECT_LE(shaker->offset().magnitude(), 0.1f * 0.1f * 2.0f);
    EXPECT_EQ(Vector3(1.0f, 2.0f, 3.0f), go->transform().position());
    world.RunFrames(30);  // two swings at 50 rad/s take about 0.25 s
    EXPECT_FALSE(shaker->isShaking());
    EXPECT_EQ(Vector3::zero(), shaker->offset());

    shaker->Shake(0.5f, {1.0f, 0.5f, 0.0f}, 12);
    EXPECT_EQ(2, shaker->shakeCount());
    EXPECT_EQ(0.5f, shaker->lastRequest().duration);
    // 12 shakes a second over 0.5 s make 6.
    EXPECT_EQ(6, shaker->lastRequest().numberOfShakes);
    // 49 frames reach 0.49 s and two more 0.51 s, so rounding at exactly 0.5 s cannot decide the
    // result.
    world.RunFrames(49);
    EXPECT_TRUE(shaker->isShaking());
    world.RunFrames(2);
    EXPECT_FALSE(shaker->isShaking());
}
